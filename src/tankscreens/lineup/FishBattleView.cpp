/*
 * Draws the line-up's positions, the look of the battle button, the total value and a typed-out
 * tip. The controller's actions are only stored here; taps and drops run them later through
 * closures that read the members at that moment. A refresh goes through SetFishBattleInfo, which
 * resets a position's drag and tap before it wires what the new state needs. Nothing here changes
 * the line-up itself: a drop just reports two position numbers.
 */
#include "tankscreens/lineup/FishBattleView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/log/QXDebug.h"
#include "data/player/UserAllBattleFishData.h"
#include "data/tables/SkillSummary.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tankscreens/common/TankWidgets.h"
#include "tankscreens/lineup/FishBattleViewControl.h"

namespace marlune {
namespace {

// An object under a dropped fish counts as a target only if it carries this tag.
constexpr const char* kDropTag = "UI_FISH_BATTLE";
constexpr float kTypingSeconds = 1;

// The tips, one after another, each ending at a "#". The text is kept whole, as it is written.
// clang-format off
constexpr const char* kTips = "魔力不足时，小鱼的能量很难获取哟。#小鱼升级时会增加自身的魔力。#小鱼到达10的倍数级时，需要进阶才能继续升级。#进阶需要消耗小鱼自身的鳞片和万能鳞片。#用不到的鳞片可以拿去升级成万能鳞片哦。#进阶之后小鱼的技能会变得更强哦。#进阶会使小鱼的魔力大幅度增长。#当魔力值显示红色的时候，快去升级小鱼吧，不然关卡难度会很大哦。#没有和你同行的鱼儿也会给你提供10%的魔力哟。#魔力值充足时还是打不过关卡的话，可以换一批鱼试试哟，不同的技能搭配能碰撞出不一样的火花。#放生鱼儿时，会返还70%的升级费用哦。#召唤鱼儿时，双方稀有度越高，越容易出更稀有的鱼儿哦。";
// clang-format on

}  // namespace

// A refresh can arrive during a drag, so the drag's copy goes before the positions change under
// it. A slot whose position has no colour name is skipped and its widget left alone.
void FishBattleView::SetFishBattleInfo(const std::vector<std::shared_ptr<UserBattleFishInfo>>& slots) {
    m_Drag.DestroyCopy();
    for (const auto& slot : slots) {
        if (const char* colour = BattleColourName(slot->BattlePosType)) {
            ShowPosition(*slot, colour);
        }
    }
}

void FishBattleView::SetBattleButton(bool isHave) {
    const SceneObject& button = Child("Mask/BG/Button");
    CopyButtonLook(button.Child(isHave ? "Normal" : "None"), button);
}

void FishBattleView::SetFishAllBattle(int value) {
    Require<Text>("Mask/BG/Battle/Text").SetNumber(value);
}

void FishBattleView::onViewAwake() {
    SetViewControl<FishBattleViewControl>();
    // No "#" follows the last tip, so the split leaves no blank tip at the end for the random
    // choice to hit.
    m_Tips = Split(kTips, '#');
    NameButton("Exit", "Mask/BG/Exit").onClick.Add(PlayClickSound);
    SetClickAction(NameButton("Battle", "Mask/BG/Button"), this, [this] { m_BattleAction(std::nullopt); });
    Child("Mask/BG/Button/None").SetActive(false);
    Child("Mask/BG/Button/Normal").SetActive(false);
    m_NextTip = Require<Button>("Mask/Tip/Text/NextTip");
    SetClickAction(*m_NextTip, this, [this] { ShowNextTip(); });
}

void FishBattleView::onViewEnable() {
    // Goes through the button's own click, so the first tip takes the same path as a tapped one,
    // its analytics event included.
    m_NextTip->onClick.Raise();
}

void FishBattleView::ShowPosition(const UserBattleFishInfo& slot, const char* colour) {
    const int position = static_cast<int>(slot.BattlePosType);
    const SceneObject& widget = Child("Mask/BG/Grid/" + std::to_string(position));
    SceneObject& fish = widget.Child("Fish");
    Text& info = widget.Require<Text>("Text/Info");
    // Both are undone first because the last refresh may have left them: a position that was empty
    // and is now filled would otherwise still react to a tap as an empty one.
    m_Drag.Disable(fish);
    fish.Require<Button>().onClick.Clear();
    fish.Child("Lock").SetActive(!slot.IsUnLockFlag);
    fish.Child("Add").SetActive(slot.IsUnLockFlag && !slot.IsBattleFlag);
    fish.Child("Icon").SetActive(false);

    if (!slot.IsUnLockFlag) {
        QXDebug::Log(fmt::format("未解锁无{}位置上阵", colour));
        info.SetText(fmt::format("通关第{0}关解锁", slot.UnLockLevelNo));
    } else if (slot.IsBattleFlag) {
        QXDebug::Log(fmt::format("设置{}位置上阵信息", colour));
        ShowPicture(fish, "Icon", FishIcon(slot.FishID));
        info.SetText(SkillSummary(slot.ActiveSkillType));
        // The closure keeps the position number and not the slot, since it runs long after this
        // call.
        m_Drag.Enable(fish, fish, [this, position](Ref<SceneObject> under) { Drop(position, under); });
    } else {
        QXDebug::Log(fmt::format("已解锁无{}位置上阵", colour));
        info.SetText("");
        SetClickAction(fish.Require<Button>(), this, [this, position] { m_BattleAction(position); });
    }
}

// The widgets in the grid are named by position number, so the target's parent tells where the
// fish landed: from 1 onto the fish under "3" runs the swap with 1 and 3. A tagged object under a
// parent without a number for a name would make value() throw.
void FishBattleView::Drop(int startPos, Ref<SceneObject> under) const {
    if (under && under->Tag() == kDropTag) {
        m_SwapAction(startPos, ParseInt(under->Parent()->Name()).value());
    }
}

void FishBattleView::ShowNextTip() {
    SendAnalyticsEvent("PetshipRemind_Click");
    Text& text = Require<Text>("Mask/Tip/Text");
    // Stops a tip that is still being typed, so that two tweens never write to the same text. The
    // button stays off until the new tip is complete.
    Tween::KillAllOf(text);
    text.SetText("");
    m_NextTip->SetInteractable(false);
    // This relies on Range leaving out its upper bound, as at() throws for an index equal to the
    // size.
    text.TweenTyping(m_Tips.at(Random::Range(0, static_cast<int>(m_Tips.size()))), kTypingSeconds)
        .OnComplete(this, [this] { m_NextTip->SetInteractable(true); });
}

}  // namespace marlune
