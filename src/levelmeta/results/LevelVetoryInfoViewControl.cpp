/*
 * Fills the result screen of a won level from the settlement record and turns its buttons into map
 * loads, the tank picker or a release request. An exit button only sets a flag; TakeChosenExits
 * acts on the flags, either at once or when the server reports that a held fish has been placed.
 * Which of the two happens depends on fishId, on fishWaits and on whether the view's buttons are
 * still active. Server replies come in through BindProcesser, which is bound whenever the screen
 * is enabled.
 */
#include "levelmeta/results/LevelVetoryInfoViewControl.h"

#include <fmt/format.h>

#include <map>

#include "core/AudioManager.h"
#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/dialogs/confirm/RepeatAffirmanceViewControl.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Saturating.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/map/SeaAreas.h"
#include "levelmeta/results/ReturnToMap.h"
#include "levelmeta/tankslots/TankRequests.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

// Maps a won level to the guide that is judged once the screen is fully shown. A level without an
// entry, such as 4, starts none.
const std::map<int, int> kGuideAfterLevel{
    {1, GuideIDDefine::LEVEL_1_SUCCESS_GUIDE},
    {2, GuideIDDefine::LEVEL_2_SUCCESS_GUIDE},
    {3, GuideIDDefine::LEVEL_3_SUCCESS_GUIDE},
    {5, GuideIDDefine::LEVEL_5_SUCCESS_GUIDE},
};

constexpr ResultToast kSellResults[] = {{kResultSuccess, "放生成功"}};

}  // namespace

struct LevelVetoryInfoViewControl::BindProcesser : Receiver<LevelVetoryInfoViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_SpecialRewards, ReceiveMessageSpecialRewards),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_SellUserFishInLevel, ReceiveMessageSellUserFishInLevel),
        };
    }
    void ReceiveMessageSpecialRewards(const Message& msg) { owner->OnFishPlacement(msg); }
    void ReceiveMessageSellUserFishInLevel(const Message& msg) {
        // LeaveUnlessFishWaits asks for the button state, so switching the buttons off here also
        // ends the hold on the exits, although fishWaits itself is left as it was.
        if (ToastResult(msg, kSellResults)) {
            owner->View().SetButtonActive(false);
        }
    }
};

void LevelVetoryInfoViewControl::onViewControlAwake() {
    View().ButtonAddAction("FishTank", [this] { FishTankClick(); });
    View().ButtonAddAction("Sell", [this] { SellFishClick(); });
    View().ButtonAddAction("Main", [this] { MainSceneClick(); });
    View().ButtonAddAction("Back", [this] { BackClick(); });
    View().ButtonAddAction("Go", [this] { NextClick(); });
}

void LevelVetoryInfoViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // Read first, because SetInfo uses levelId for its event and for the view.
    levelId = PlayerprefsMg::Require(PlayerprefsStr::GAME_SETTLEMENT_INFO).LevelID;
    // The start popup takes its level from this record.
    PlayerprefsMg::Set(PlayerprefsStr::START_LEVEL_INFO, {.LevelId = levelId});
    ScreenSlot(ScreenFolder::kCommon, UIViewName::UIVN_COMMON_LevelRankView).Show();
    SetInfo();
    AudioManager::Instance().PlayBGMAudio(AudioBgmResType::ABRT_GS_GAMESUCESS, 1);
    SendAnalyticsEvent("WinWindow_Appear");
}

void LevelVetoryInfoViewControl::onViewShowComplete() {
    if (const auto guide = kGuideAfterLevel.find(levelId); guide != kGuideAfterLevel.end()) {
        GameGuideManager::Instance().GuideJudge(guide->second);
    }
}

void LevelVetoryInfoViewControl::SetInfo() {
    const GameSettlementRecord& result = PlayerprefsMg::Require(PlayerprefsStr::GAME_SETTLEMENT_INFO);
    SendAnalyticsEvent(fmt::format("Level_{}VitoryEnd", levelId));
    QXDebug::Log(fmt::format("获得鱼：{}数量：{}", result.RewardFlakesPropID, result.RewardFlakesPropCount));
    PropData& props = ModelDataRoot::Instance().GetPropData();
    // A prop id of 0 means that there is no such reward: the table is not asked and the view gets
    // null. The row is held here by the local scales, which ends with this method.
    const auto scales = result.RewardFlakesPropID == 0 ? nullptr : props.GetPropBaseInfo(result.RewardFlakesPropID);
    View().SetValue(levelId, scales.get(), result.GameScores, result.GameStarLevel, result.RewardGoldCount,
                    result.RewardDiamondCount, result.RewardEnergyCount, result.RewardFlakesPropCount);
    fishId = result.AwardFishID;
    // Until a reply reports a full tank, the fish does not hold the exits.
    fishWaits = false;
    View().ShowFishButtons(fishId != 0);
}

void LevelVetoryInfoViewControl::NextClick() {
    SendAnalyticsEvent("Next_Click");
    // Set before the check, so that a choice made while the fish waits is still there when
    // OnFishPlacement calls TakeChosenExits.
    next = true;
    LeaveUnlessFishWaits();
}

void LevelVetoryInfoViewControl::MainSceneClick() {
    SendAnalyticsEvent("Index_Click");
    mainScene = true;
    LeaveUnlessFishWaits();
}

void LevelVetoryInfoViewControl::BackClick() {
    SendAnalyticsEvent("Back_Click");
    back = true;
    LeaveUnlessFishWaits();
}

// The exits are held only for a fish that has no tank yet. One that the default tank took is home already, as the
// tutorial tells the player, and it may still be moved or released before the player leaves.
void LevelVetoryInfoViewControl::LeaveUnlessFishWaits() {
    // With a fishId of 7, fishWaits true and the buttons active, nothing happens and the flags
    // stay set. If any one of these three differs, the exits are taken at once.
    if (fishId == 0 || !fishWaits || !View().GetButtonActive()) {
        TakeChosenExits();
    }
}

// Each flag is cleared before its exit runs, so a choice is taken once and a later placement reply
// does not load the map for it again.
void LevelVetoryInfoViewControl::TakeChosenExits() {
    if (std::exchange(mainScene, false)) {
        MainSceneFunction();
    }
    if (std::exchange(back, false)) {
        BackFunction();
    }
    if (std::exchange(next, false)) {
        NextFunction();
    }
}

// After a sea area's last level the player goes on through the map's gate.
void LevelVetoryInfoViewControl::NextFunction() {
    QXDebug::Log("下一关...");
    // A place equal to kLevelsPerSeaArea marks the last level of an area. If level 7 is not the
    // last, the map of its area loads and the start popup of level 8 opens.
    if (MapPlaceOfLevel(levelId) == kLevelsPerSeaArea) {
        ReturnToMap(levelId, levelId);
    } else {
        ReturnToStartPopup(levelId, levelId + 1);
    }
}

void LevelVetoryInfoViewControl::MainSceneFunction() {
    QXDebug::Log("首页...");
    // The first argument picks the area's map and the second the level shown on it, so after level
    // 7 the camera goes to level 8, without a popup.
    ReturnToMap(levelId, levelId + 1);
}

void LevelVetoryInfoViewControl::BackFunction() {
    QXDebug::Log("重新开始...");
    // Both arguments are the played level, so its own start popup opens for another try.
    ReturnToStartPopup(levelId, levelId);
}

// The picker puts the fish where the player chooses, also when the default tank has taken it already.
void LevelVetoryInfoViewControl::FishTankClick() const {
    if (fishId != 0) {
        SwitchFishTank();
    }
}

// A fish that a level has just given is in no fish call.
void LevelVetoryInfoViewControl::SellFishClick() {
    if (fishId == 0) {
        return;
    }
    QXDebug::Log("放生...");
    RepeatAffirmanceRecord question{
        .SellFish = true, .Price = SaturatingCast<int>(lookup::FishKind(fishId)->SellOut.at(0)), .IsCall = false};
    // Nothing is sent until the player agrees. That is after this method has returned, and
    // SellEvent reads fishId only then.
    question.OkEvent = [control = Ref(this)] { control->SellEvent(); };
    question.ShowItemInfoList.AssetsType = AllEnum::AssetsType::Fish;
    question.ShowItemInfoList.ImageId = fishId;
    question.ShowItemInfoList.Number = 1;
    AskForConfirmation(question);
}

void LevelVetoryInfoViewControl::SellEvent() const {
    // The request takes a list, which here holds the one reward fish. The answer arrives in
    // ReceiveMessageSellUserFishInLevel.
    const std::vector<Action23022::JsonPassRewardSell> rewards{
        {.JsonPassRewardType = "Fish", .JsonPassRewardTypeId = fishId, .JsonPassRewardNumber = 1}};
    SendLoggedRequest(ProtocolMessageDefine::BS_SellUserFishInLevel, {{"JsonPassReward", WriteJson(rewards)}});
}

// A full tank starts the hold and opens the picker at once, while a placed fish ends the hold. Any
// other outcome changes nothing here.
void LevelVetoryInfoViewControl::OnFishPlacement(const Message& msg) {
    const FishPlacement placement = ReadFishPlacement(msg);
    if (placement == FishPlacement::TankIsFull) {
        QXDebug::Log("鱼缸鱼儿已满");
        // Set before SwitchFishTank, which copies it into the settlement record.
        fishWaits = true;
        SwitchFishTank();
    } else if (placement == FishPlacement::Placed) {
        QXDebug::Log("过关奖励成功");
        fishWaits = false;
        View().SetButtonActive(false);
        // Takes the exit that was pressed while the fish waited. If none was pressed, all flags
        // are false and the player stays on the screen.
        TakeChosenExits();
    }
}

void LevelVetoryInfoViewControl::SwitchFishTank() const {
    // Written before the picker is shown. It is false when the player opens the picker with the
    // button and no full tank has been reported.
    PlayerprefsMg::Require(PlayerprefsStr::GAME_SETTLEMENT_INFO).FishFoundNoRoom = fishWaits;
    ScreenSlot(ScreenFolder::kGame, UIViewName::UIVN_GAME_SETTLEMENT_SWITCH_FISH_TANK_VIEW).Show();
}

}  // namespace marlune
