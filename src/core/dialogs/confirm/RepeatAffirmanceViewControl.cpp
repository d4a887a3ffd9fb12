/*
 * Passes a request from its opener to the dialog by way of the blackboard. Enabling reads the
 * record, fills the view and keeps the OK action until an answer comes.
 */
#include "core/dialogs/confirm/RepeatAffirmanceViewControl.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/ui/ScreenSlot.h"

namespace marlune {

void RepeatAffirmanceViewControl::onViewControlAwake() {
    View().ButtonAddAction("Ok", [this] { Answer(true); });
    View().ButtonAddAction("Cancel", [this] { Answer(false); });
}

void RepeatAffirmanceViewControl::onViewControlEnable() {
    const RepeatAffirmanceRecord& record = PlayerprefsMg::Require(PlayerprefsStr::REPEAT_AFFIRMANCE_INFO);
    action = record.OkEvent;
    // The first flag that is set wins, so a record with both SellFish and DeleteMail shows the
    // fish. With none set, the view is left as it was.
    if (record.SellFish) {
        View().SetGridInfo(record.ShowItemInfoList, record.Price, record.IsCall);
    } else if (record.CurrContainFish) {
        View().SetTipText("默认鱼缸容量已满，\n是否继续玩关？");
    } else if (record.DeleteMail) {
        View().SetTipText("是否删除所有已读邮件？");
    }
}

void RepeatAffirmanceViewControl::Answer(bool isConfirmed) {
    // Without this, a second press during closing would run the action again.
    if (IsClosing()) {
        return;
    }
    PlayClickSound();
    // A copy, because the action may switch scenes, which deactivates the dialog and clears the field.
    if (const Action confirmed = action; isConfirmed && confirmed) {
        confirmed();
    }
    // Both answers are counted under this one name.
    SendAnalyticsEvent("Fishrelease_Cancel");
    CloseScreen();
}

void AskForConfirmation(const RepeatAffirmanceRecord& record) {
    // Has to come before Show, because the dialog reads the record when it is enabled.
    PlayerprefsMg::Set(PlayerprefsStr::REPEAT_AFFIRMANCE_INFO, record);
    ScreenSlot(ScreenFolder::kCommon, UIViewName::UIVN_COMMON_RepeatAffirmanceView).Show();
}

}  // namespace marlune
