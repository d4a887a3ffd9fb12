/*
 * Shows what feeding or advancing a fish would bring, before anything is sent. The controller
 * calls SetLevelInfo for the feeding panel or SetAdvencedInfo for the advancing one, and each
 * switches to its own panel first. The count on display is kept in propNum, which the controller
 * reads back to step it and to build its request. Levels, growth and capacity come from shared
 * growth functions, so the preview computes no rules of its own beyond the cost in scales and the
 * limit of one block of levels.
 */
#include "tankscreens/levelup/FishTankFishLevelUpView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/ui/HoldToRepeat.h"
#include "core/ui/UIManager.h"
#include "data/player/PlayerLookup.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tankscreens/common/FishGrowth.h"
#include "tankscreens/common/TankWidgets.h"
#include "tankscreens/levelup/FishTankFishLevelUpViewControl.h"

namespace marlune {
namespace {

constexpr int kFodderId = 1;
constexpr int kLevelsInABlock = 10;

// Half the level, rounded down, except at the last advance: level 20 needs 10 and level 25 needs
// 12, but level 50 needs 30 instead of 25.
int UniversalScalesNeeded(int level) {
    constexpr int kLastAdvanceLevel = 50;
    constexpr int kLastAdvanceCost = 30;
    return level == kLastAdvanceLevel ? kLastAdvanceCost : level / 2;
}

float GrowPointAfter(const UserFishInfo& fish, int fodderCount) {
    const auto fodder = ModelDataRoot::Instance().GetFodderData().GetFodderBaseInfo(kFodderId);
    // A fish at 100 points given 3 portions of 20 each comes to 160. If the fodder is not in the
    // table nothing is added, and the preview stays at the present growth.
    return fish.GrowPoint + static_cast<float>(fodder ? fodderCount * fodder->AddSatiationTime : 0);
}

std::string CapacityText(int capacity, bool isBetter) {
    return (isBetter ? GreenText(std::to_string(capacity)) : std::to_string(capacity)) + "魔力";
}

void ShowNeed(const SceneObject& panel, std::string_view path, int propTypeId, int needed) {
    const int owned = lookup::Prop(propTypeId)->PropNum;
    // Owning exactly the number needed counts as enough.
    panel.Require<Text>(path).SetText(OwnedOfNeeded(owned, needed, owned >= needed));
}

}  // namespace

void FishTankFishLevelUpView::EventTriggerAddAction(const std::string& name, Action action) {
    // These two step for as long as they are held, so they take their action from HoldToRepeat and
    // not from a click; any other name is ignored.
    if (name == "Left" || name == "Right") {
        Require<HoldToRepeat>("LevelPanel/BG/" + name).onStep.Add(this, std::move(action));
    }
}

void FishTankFishLevelUpView::SetLevelInfo(int count, const UserFishInfo& userFishInfo) {
    const SceneObject& panel = ShowPanel(true);
    const float total = GrowPointAfter(userFishInfo, count);
    const int level = LevelAt(userFishInfo, total);
    // Levels fall into blocks of ten by whole division, so 10 to 19 are one block. For a fish at
    // 18, a count that leads to 19 stays inside, and one that leads to 20 does not.
    const bool staysInBlock = level / kLevelsInABlock == userFishInfo.Level / kLevelsInABlock;
    // The first count that leaves the block is still shown, and it switches the plus button off. A
    // further step up, as from a button still held, returns here before propNum changes, so the
    // count stays at that first one. Stepping back into the block switches the button on again.
    if (!staysInBlock && !m_Plus->IsInteractable()) {
        return;
    }
    m_Plus->SetInteractable(staysInBlock);
    propNum = count;

    const int capacityNow = FightingCapacityAt(userFishInfo, userFishInfo.Level, userFishInfo.AdvancedTime);
    const int capacityThen = FightingCapacityAt(userFishInfo, level, userFishInfo.AdvancedTime);
    // The first bar shows the growth after feeding and the second the growth now, both as shares
    // worked out for the same fish.
    panel.Require<Image>("Value/1").SetFillAmount(GrowthShare(userFishInfo, total));
    panel.Require<Image>("Value/2").SetFillAmount(GrowthShare(userFishInfo, userFishInfo.GrowPoint));
    panel.Require<Text>("StartLevel").SetText(fmt::format("{}级", userFishInfo.Level));
    panel.Require<Text>("EndLevel").SetText(fmt::format("{}级", level));
    panel.Require<Text>("StartValue").SetText(CapacityText(capacityNow, false));
    panel.Require<Text>("EndValue").SetText(CapacityText(capacityThen, capacityThen > capacityNow));
    panel.Require<Text>("Num/Text").SetNumber(count);
}

void FishTankFishLevelUpView::SetFodderNum(int num) {
    Require<Text>("LevelPanel/BG/Frame/Num/Text").SetNumber(num);
}

void FishTankFishLevelUpView::SetAdvencedInfo(const UserFishInfo& userFishInfo) {
    const SceneObject& panel = ShowPanel(false);
    const int level = userFishInfo.Level;
    const int advances = userFishInfo.AdvancedTime;
    const int universalId = UniversalScalePropId(userFishInfo.RareRatioLevel);

    panel.Require<Text>("StartLevel").SetText(CapacityText(FightingCapacityAt(userFishInfo, level, advances), false));
    panel.Require<Text>("EndLevel")
        .SetText(CapacityText(FightingCapacityAt(userFishInfo, level, SaturatingAdd(advances, 1)), true));
    ShowPicture(panel, "Frame/Rare/Normal/Icon", FishIcon(userFishInfo.FishID));
    ShowPicture(panel, "Frame/Rare", ScaleFrame(userFishInfo.RareRatioLevel));
    ShowPicture(panel, "Universal/Icon", PropIcon(universalId));
    // The fish's own scales are needed in the number of its level, the universal ones by the rule
    // above: at level 20 that is 20 and 10, and both must be met.
    ShowNeed(panel, "Frame/Text", FishScalePropId(userFishInfo.FishID), level);
    ShowNeed(panel, "Universal/Text", universalId, UniversalScalesNeeded(level));
    panel.Require<Text>("Info").SetText(fmt::format("进阶第{0}级需要{1}个{2}鳞片，\n和{3}个{4}", level, level,
                                                    userFishInfo.Name, UniversalScalesNeeded(level),
                                                    lookup::PropKind(universalId)->PropName));
}

void FishTankFishLevelUpView::onViewAwake() {
    SetViewControl<FishTankFishLevelUpViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    // Kept as a member because SetLevelInfo both switches this button and reads its state to tell
    // whether the limit was already reached.
    m_Plus = NameButton("Right", "LevelPanel/BG/Right");
    m_Plus->onClick.Add(PlayClickSound);
    NameButton("Left", "LevelPanel/BG/Left").onClick.Add(PlayClickSound);
    NameButton("Level", "LevelPanel/BG/Button").onClick.Add(PlayClickSound);
    NameButton("Advenced", "AdvencedPanel/BG/Button").onClick.Add(PlayClickSound);
    SetClickAction(Require<Button>("Exit"), this, [this] { UIManager::Instance().CloseView(Object()); });

    // Past 1, so that the preview stays solid for a part of each pulse.
    Tween::Fade(Require<Image>("LevelPanel/BG/Value/1"), 2, 1).SetLoops(Tween::kForever, Loop::PingPong);
}

void FishTankFishLevelUpView::onViewEnable() {
    propNum = 0;
    // A button left off by an earlier showing would make SetLevelInfo ignore a first count that
    // leaves the block.
    m_Plus->SetInteractable(true);
}

// Switches both panels on each call, so the two are never left showing together, whichever was
// shown before.
const SceneObject& FishTankFishLevelUpView::ShowPanel(bool isLevel) const {
    Child("LevelPanel").SetActive(isLevel);
    Child("AdvencedPanel").SetActive(!isLevel);
    return Child(isLevel ? "LevelPanel/BG" : "AdvencedPanel/BG");
}

}  // namespace marlune
