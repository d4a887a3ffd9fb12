// How a level's result goes to the server, and its reply to the result screens.
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonFields.h"
#include "level/CurrentLevel.h"
#include "level/GameEventDelegate.h"
#include "level/GameSceneManager.h"
#include "level/fish/FishManager.h"
#include "level/props/GamePropManager.h"
#include "level/rules/GameWinCondition.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

// A win is 0 and a loss is 1, the reverse of the bool GameResult, so the bool can't be sent as it
// is.
constexpr int kStageWon = 0;
constexpr int kStageLost = 1;

// Codes 1, 2 and 3 bring rewards. With another code, such as 0 or 4, the reward fields keep the
// values they had.
bool CarriesRewards(int resultCode) {
    return resultCode >= 1 && resultCode <= 3;
}

}  // namespace

void GameSceneManager::GameOverHandler(bool result) {
    // The settlement is stopped before the result goes out. The level does not enter GS_Over here;
    // that happens when the reply arrives.
    CurrentGoals().StopSettlement();
    ReportResult(result);
}

void GameSceneManager::ReportResult(bool result) {
    if (!IsOver()) {
        // Stored before sending, because the request takes its stageFlag from this field.
        // OnResultReply and the result screen read it again later.
        GameResult = result;
        SendResultToService();
    }
}

void GameSceneManager::SendResultToService() const {
    const GameWinCondition& goals = CurrentGoals();
    const ActionParam request{
        {"stageNum", m_CurLevelNo},
        {"stageFlag", GameResult ? kStageWon : kStageLost},
        {"stepsUsed", goals.UsedMoves()},
        {"scoreWin", goals.GetScores()},
        {"timeUsed", goals.TimeGiven()},
        {"targetsRemainder", goals.RemainMoves},
        {"props1Used", m_GamePropManager->Prop1Used()},
        {"props2Used", m_GamePropManager->Prop2Used()},
        {"seaArea", goals.CurSeaAreaID()},
        {"totalCombo", goals.ComboTolalNum},
        {"selectFishTypeId", m_FishManager->ChooseFish()->FishInfo().FishID},
        {"jsonCustomsClearance", GetCollectPamas()},
    };
    SendToBranchServer(ProtocolMessageDefine::BS_GameLevelResultInfoMessage, request, Waiting::Shown);
}

std::string GameSceneManager::GetCollectPamas() const {
    std::vector<Action38201::CustomsClearance> cleared;
    const GameWinCondition& goals = CurrentGoals();
    for (std::size_t i = 0; i < goals.ClearedTypes().size(); ++i) {
        // The two lists run in parallel: entry i of one belongs to entry i of the other. Types 2
        // and 5 with numbers 30 and 12 give the pairs (2, 30) and (5, 12). The at() throws if the
        // numbers are fewer than the types.
        cleared.push_back({.Type = static_cast<int>(goals.ClearedTypes()[i]), .Number = goals.ClearedNumbers().at(i)});
    }
    const std::string json = WriteJson(cleared);
    QXDebug::Log("成就消除json：" + json);
    return json;
}

// A result that the server refuses still ends the level, with no rewards.
void GameSceneManager::OnResultReply(const Message& msg) {
    // A further reply after the end is dropped; otherwise the game-over event would be raised a
    // second time.
    if (IsOver()) {
        return;
    }
    // This test has to come before msg.Reply() is read.
    if (!msg.obj) {
        Console::Error("38201 服务器消息接受 接收错误");
        return;
    }
    if (CarriesRewards(msg.Reply().Get<int>("_result"))) {
        KeepRewards(msg.Reply());
    }
    // Comes after KeepRewards, because it sets off GameOver, which a second later builds the
    // result record from the kept fields. The outcome shown is the one stored by ReportResult, not
    // one taken from the reply.
    GameEventDelegate::OnGameOver(GameResult);
}

// The server calls coins "Silver" and diamonds "Gold".
void GameSceneManager::KeepRewards(const ActionResult& reply) {
    m_RewardFishId = reply.Get<int>("FishTypeId");
    m_RewardGoldCount = reply.Get<int>("Silver");
    m_RewardDiamondCount = reply.Get<int>("Gold");
    m_RewardEnergyCount = reply.Get<int>("EnergyNum");
    m_GameScore = reply.Get<int>("ScoreWin");
    m_GameStarLevel = reply.Get<int>("StarWin");
    m_RewardFlakesPropID = reply.Get<int>("_fishFragmentPropId");
    m_RewardFlakesPropCount = reply.Get<int>("_fishFragment");
}

void GameSceneManager::ShowGameOverView(bool result) {
    GameSettlementRecord record{
        .GameScores = m_GameScore, .LevelID = m_CurLevelNo, .RewardEnergyCount = m_RewardEnergyCount};
    // A lost level still records its score and energy. Stars, fish, coins, diamonds and flakes are
    // filled in for a win alone, so after a loss they keep the record's defaults even if the reply
    // brought some.
    if (result) {
        record.GameStarLevel = m_GameStarLevel;
        record.AwardFishID = m_RewardFishId;
        record.RewardGoldCount = m_RewardGoldCount;
        record.RewardDiamondCount = m_RewardDiamondCount;
        record.RewardFlakesPropID = m_RewardFlakesPropID;
        record.RewardFlakesPropCount = m_RewardFlakesPropCount;
    }
    // The record is stored before either screen is shown, so that it is in place when the screen
    // opens.
    PlayerprefsMg::Set(PlayerprefsStr::GAME_SETTLEMENT_INFO, record);
    (result ? m_GameWinView : m_GameFailureView).Show();
}

}  // namespace marlune
