// Runs a level scene. It plays the level that SELECT_LEVEL_INFO names, with the managers that are its children:
//
//     LoadData > ChooseFish > Prepare > Start > Playing > Settlement > Over
//                                               Playing <> ProSettlement > Settlement      (the continue offer, once)
//
// The settlement, or the exit dialog at any time, sends the result; the server's reply ends the level. GS_Over is
// final.
#pragma once

#include "board/BoardEnums.h"
#include "core/SingletonComponent.h"
#include "core/bus/Receiver.h"
#include "core/ui/ScreenSlot.h"

namespace marlune {

class ActionResult;
class BrizzGameManager;
class FishManager;
class FishSkillManager;
class GameBgManager;
class GameCameraManager;
class GamePropManager;
class MagicCaneManager;
class SmallFishManager;

class GameSceneManager : public SingletonComponent<GameSceneManager> {
public:
    int CurLevelNo() const { return m_CurLevelNo; }
    FishManager& G_FishManager() const;
    // The target fish's object.
    SceneObject& FishSelectGo() const;
    AllEnum::GameStatus GameStatus() const { return m_GameStatus; }

    // Runs the state's entry step, even when the level is in that state already.
    void SwitchGameStatus(AllEnum::GameStatus gameStatus);
    // The player's answer to the continue offer; ignored when none is awaited.
    void GameContinueHandler(bool gameContinue);

    // Ends the level at once, cutting a settlement short.
    void GameOverHandler(bool result);
    // Stores the result and sends it.
    void ReportResult(bool result);
    // What was cleared in this level, as the JSON that goes with the result.
    std::string GetCollectPamas() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override { m_Binding.Unbind(); }

private:
    struct BindProcesser;

    bool IsOver() const { return m_GameStatus == AllEnum::GameStatus::GS_Over; }
    void FindManagers();
    void OnInitManager(int levelId);
    void ChooseFish();
    Routine GamePrepare();
    Routine GameStart();
    Routine GamePlaying();
    void GameStartGuideJudge() const;
    void GameProSettlement();
    void CloseContinueOffer() const;
    void GameSettlement();
    Routine GameOver();

    void SendResultToService() const;
    void OnResultReply(const Message& msg);
    void KeepRewards(const ActionResult& reply);
    void ShowGameOverView(bool result);

    int m_CurLevelNo = 0;
    Ref<GameCameraManager> m_GameCameraManager;
    Ref<GameBgManager> m_GameBgManager;
    Ref<FishManager> m_FishManager;
    Ref<SmallFishManager> m_SamllFishManager;
    Ref<MagicCaneManager> m_MagicCaneManager;
    Ref<BrizzGameManager> m_BrizzGameManager;
    Ref<GamePropManager> m_GamePropManager;
    Ref<FishSkillManager> m_FishSkillManager;

    AllEnum::GameStatus m_GameStatus = AllEnum::GameStatus::GS_LoadData;
    bool GameResult = false;
    bool m_IsUseContinue = false;
    ScreenSlot m_MovesOverView{ScreenFolder::kGame, UIViewName::UIVN_GAME_MOVES_OVER_VIEW};

    // From the server's reply.
    int m_RewardFishId = 0;
    int m_RewardGoldCount = 0;
    int m_RewardDiamondCount = 0;
    int m_RewardEnergyCount = 0;
    int m_RewardFlakesPropID = 0;
    int m_RewardFlakesPropCount = 0;
    int m_GameScore = 0;
    int m_GameStarLevel = 0;
    ScreenSlot m_GameWinView{ScreenFolder::kGame, UIViewName::UIVN_GAME_LEVEL_VETORY_INFO_VIEW};
    ScreenSlot m_GameFailureView{ScreenFolder::kGame, UIViewName::UIVN_GAME_LEVEL_FAIL_INFO_VIEW};

    MessageBinding m_Binding;
};

}  // namespace marlune
