/*
 * Fills the screen with the result of the lost level, plays its music and sends two analytics
 * events; the two buttons then lead to the map or to the start popup, with the same level.
 */
#include "levelmeta/results/LevelFailInfoViewControl.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "levelmeta/results/ReturnToMap.h"

namespace marlune {

void LevelFailInfoViewControl::onViewControlAwake() {
    View().ButtonAddAciton("Level", [this] { HomeClick(); });
    View().ButtonAddAciton("Back", [this] { BackClick(); });
}

void LevelFailInfoViewControl::onViewControlEnable() {
    SetInfo();
    AudioManager::Instance().PlayBGMAudio(AudioBgmResType::ABRT_GS_GAMEFAULT, 1);
    SendAnalyticsEvent("FailWindow_Appear");
}

void LevelFailInfoViewControl::SetInfo() {
    const GameSettlementRecord& result = PlayerprefsMg::Require(PlayerprefsStr::GAME_SETTLEMENT_INFO);
    // Kept in the member because HomeClick and BackClick need it later, after SetInfo has
    // returned.
    levelId = result.LevelID;
    // Losing level 12 is reported as Level_12FailEnd.
    SendAnalyticsEvent(fmt::format("Level_{}FailEnd", levelId));
    View().SetScore(result.GameScores, result.RewardEnergyCount);
}

void LevelFailInfoViewControl::HomeClick() const {
    QXDebug::Log("首页...");
    ReturnToMap(levelId, levelId);
}

void LevelFailInfoViewControl::BackClick() const {
    QXDebug::Log("重新开始...");
    ReturnToStartPopup(levelId, levelId);
}

}  // namespace marlune
