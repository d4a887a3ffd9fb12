/*
 * Lets the player choose an amount of fodder for one fish, or advance it, and sends the choice to
 * the server. The fish comes from a stored record on enabling, and its state then decides which of
 * the two panels is used. The chosen count lives in the view: the step handlers read it, change it
 * by one and hand it back through SetLevelInfo. Feeding leaves the screen open and the update
 * messages refresh it, whereas a successful advance closes it.
 */
#include "tankscreens/levelup/FishTankFishLevelUpViewControl.h"

#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "data/tables/FodderData.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

constexpr ResultToast kAdvanceResults[] = {
    {1, "进阶成功"},           {2, "进阶失败，玩家不存在该鱼"}, {3, "进阶失败，该鱼已达到最高等级"},
    {4, "进阶失败，不可进阶"}, {5, "进阶失败，碎片数量不足"},
};

}  // namespace

struct FishTankFishLevelUpViewControl::BindProcesser : Receiver<FishTankFishLevelUpViewControl> {
    HandlerTable Handlers() override {
        using namespace GameMessageDefine;
        return {
            BIND_TO_MESSAGE(Update_User_One_Fish_Info_Over_Msg, ReceiveMessageUpdateUserOneFishInfoOverMsg),
            BIND_TO_MESSAGE(Update_User_Prop_Info_Over_Msg, ReceiveMessageUpdateUserPropInfoOverMsg),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_FishAdvenced, ReceiveMessageFishAdvensed),
        };
    }

    // After a feeding this redraws the panel from the fish's record and puts the count back to 1.
    void ReceiveMessageUpdateUserOneFishInfoOverMsg(const Message&) { owner->UpdatePanel(); }
    void ReceiveMessageUpdateUserPropInfoOverMsg(const Message&) { owner->ShowFodderOwned(); }
    void ReceiveMessageFishAdvensed(const Message& msg) {
        // A refusal leaves the screen open, so the player can read the reason and still see what
        // is needed.
        if (ToastResult(msg, kAdvanceResults, "")) {
            owner->CloseScreen();
        }
    }
};

void FishTankFishLevelUpViewControl::onViewControlAwake() {
    View().ButtonAddAction("Level", [this] { LevelClick(); });
    View().ButtonAddAction("Advenced", [this] { AdvencedClick(); });
    // The two step actions go through the view's hold handling, so each may run many times in one
    // press and has to check its limit every time.
    View().EventTriggerAddAction("Left", [this] { LeftClick(); });
    View().EventTriggerAddAction("Right", [this] { RightClick(); });
}

void FishTankFishLevelUpViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    userFishInfo = PlayerprefsMg::Require(PlayerprefsStr::FISH_LEVEL_ADVANCED_INFO).UserFishInfo;
    // Decided once per showing, after the fish is known; UpdatePanel relies on both.
    isLevel = !userFishInfo->IsNeedAdvenced();
    UpdatePanel();
}

void FishTankFishLevelUpViewControl::onViewControlDisable() {
    SendAnalyticsEvent("Levelupfeed_Close");
}

void FishTankFishLevelUpViewControl::UpdatePanel() {
    if (isLevel) {
        ShowFodderOwned();
        View().SetLevelInfo(1, *userFishInfo);
    } else {
        View().SetAdvencedInfo(*userFishInfo);
    }
}

void FishTankFishLevelUpViewControl::ShowFodderOwned() {
    userPropInfo = lookup::Prop(kFodderPropId);
    View().SetFodderNum(userPropInfo->PropNum);
}

void FishTankFishLevelUpViewControl::LeftClick() {
    // The count can go down to 0, at which LevelClick sends nothing.
    if (View().GetPropNum() > 0) {
        View().SetLevelInfo(View().GetPropNum() - 1, *userFishInfo);
    }
}

void FishTankFishLevelUpViewControl::RightClick() {
    // This is the fixed upper limit. The view may stop earlier, at the end of a block of levels,
    // and then GetPropNum keeps its old value.
    if (View().GetPropNum() < FodderBaseInfo::kMostPortions) {
        View().SetLevelInfo(View().GetPropNum() + 1, *userFishInfo);
    }
}

void FishTankFishLevelUpViewControl::LevelClick() {
    SendAnalyticsEvent("Goldcoinsobtainicon_Click");
    const int count = View().GetPropNum();
    // Fodder bought since the panel was filled counts too.
    userPropInfo = lookup::Prop(kFodderPropId);
    // A count above the stock leads to the purchase offer and sends no request: 5 chosen with 3
    // owned offers fodder, while 3 chosen with 3 owned feeds.
    if (count > userPropInfo->PropNum) {
        OfferProp(kFodderPropId);
    } else if (count > 0) {
        // The request names the fish, its tank and the fodder by their sole ids, which is why the
        // prop record is needed here and not just its number.
        const ActionParam request{{"Fishid", userFishInfo->FishSoleId},
                                  {"FishbowlId", userFishInfo->FishTankSoleId},
                                  {"PropId", userPropInfo->PropSoleId},
                                  {"PropNumber", count}};
        SendToBranchServer(ProtocolMessageDefine::BS_FeedingFish, request, Waiting::Shown);
    }
}

void FishTankFishLevelUpViewControl::AdvencedClick() {
    // After a successful advance the screen may still be closing; a tap in that time would ask for
    // a second advance.
    if (!IsClosing()) {
        SendToBranchServer(ProtocolMessageDefine::BS_FishAdvenced, {{"UserFishId", userFishInfo->FishSoleId}},
                           Waiting::Shown);
    }
}

}  // namespace marlune
