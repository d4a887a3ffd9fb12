/*
 * The level's state changes in SwitchGameStatus alone, which stores the new state and runs its
 * entry step. Steps that have to wait are routines, and some of them switch to the next state when
 * they wake. OnCreated prepares the managers, OnActivated starts the choice of a fish, and from
 * there the hub, the board, the player's answer to the continue offer and the server's reply drive
 * the level on.
 */
#include "level/GameSceneManager.h"

#include <map>

#include "board/BrizzGameManager.h"
#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
#include "fishworld/behaviour/SmallFishManager.h"
#include "level/CurrentLevel.h"
#include "level/GameBgManager.h"
#include "level/GameCameraManager.h"
#include "level/GameEventDelegate.h"
#include "level/LevelWiring.h"
#include "level/cane/MagicCaneManager.h"
#include "level/fish/FishManager.h"
#include "level/props/GamePropManager.h"
#include "level/skillbar/FishSkillManager.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using enum AllEnum::GameStatus;

constexpr int kMusicTracks = 7;
constexpr float kPrepareSeconds = 3;

// By level.
const std::map<int, int> kStartGuides = {
    {2, 103}, {3, 253}, {4, 10041}, {5, 10051}, {7, 10071}, {8, 10081}, {9, 10091}, {10, 10101},
};

}  // namespace

struct GameSceneManager::BindProcesser : Receiver<GameSceneManager> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Game_Continue_Result_Msg, Receive_Game_Continue_Result_Message),
            BIND_TO_MESSAGE(ProtocolMessageDefine::BS_GameLevelResultInfoMessage,
                            Receive_Game_Level_Result_Info_Message),
        };
    }
    void Receive_Game_Continue_Result_Message(const Message& msg) {
        LogLevelMessage(msg);
        owner->GameContinueHandler(msg.bvalue);
    }
    void Receive_Game_Level_Result_Info_Message(const Message& msg) {
        LogLevelMessage(msg);
        owner->OnResultReply(msg);
    }
};

FishManager& GameSceneManager::G_FishManager() const {
    return *m_FishManager;
}

SceneObject& GameSceneManager::FishSelectGo() const {
    return m_FishManager->ChooseFish()->Object();
}

void GameSceneManager::OnCreated() {
    // Read first, because the managers' OnInit and the start guide both depend on the level's
    // number.
    m_CurLevelNo = PlayerprefsMg::Require(PlayerprefsStr::SELECT_LEVEL_INFO).LevelNo;
    FindManagers();
    // The hub is emptied before GS_LoadData, whose entry step lets the managers subscribe. The
    // other way round, their subscriptions would be lost.
    GameEventDelegate::Init();
    SwitchGameStatus(GS_LoadData);
    AudioManager::Instance().PlayBGMAudio(AudioBgmResType::ABRT_GS_GAMESCENE, 1 + Random::Range(0, kMusicTracks));
}

void GameSceneManager::OnActivated() {
    m_Binding.Bind<BindProcesser>(*this);
    SwitchGameStatus(GS_ChooseFish);
}

void GameSceneManager::OnStarted() {
    PostToClient(GameMessageDefine::Close_Loading_Process_View_Msg);
}

void GameSceneManager::FindManagers() {
    const SceneObject& root = Object();
    m_GameCameraManager = root.Require<GameCameraManager>("GameCameraManager");
    m_GameBgManager = root.Require<GameBgManager>("GameBgManager");
    m_FishManager = root.Require<FishManager>("FishManager");
    // The string is the child's name and differs from the type's by a letter. Correcting it here
    // alone would break the lookup.
    m_MagicCaneManager = root.Require<MagicCaneManager>("MagiCaneManager");
    m_BrizzGameManager = root.Require<BrizzGameManager>("BrizzGameManager");
    m_GamePropManager = root.Require<GamePropManager>("GamePropManager");
    m_FishSkillManager = root.Require<FishSkillManager>("FishSkillManager");
    m_SamllFishManager = root.Require<SmallFishManager>("SmallFishManager");
}

void GameSceneManager::SwitchGameStatus(AllEnum::GameStatus gameStatus) {
    // The first switch to GS_Over passes, since the old state is still stored; later switches do
    // nothing. This also stops routines that wake late: if the level ends during the three seconds
    // of GamePrepare, its switch to GS_Start has no effect.
    if (IsOver()) {
        return;
    }
    m_GameStatus = gameStatus;
    switch (gameStatus) {
        case GS_LoadData:
            OnInitManager(m_CurLevelNo);
            break;
        case GS_ChooseFish:
            ChooseFish();
            break;
        case GS_Prepare:
            StartRoutine(GamePrepare(), "GamePrepare");
            break;
        case GS_Start:
            StartRoutine(GameStart(), "GameStart");
            break;
        case GS_Playing:
            StartRoutine(GamePlaying(), "GamePlaying");
            break;
        case GS_Pause:
            break;
        case GS_ProSettlement:
            GameProSettlement();
            break;
        case GS_Settlement:
            GameSettlement();
            break;
        case GS_Over:
            StartRoutine(GameOver(), "GameOver");
            break;
    }
}

// Managers subscribe to the hub here, so this is also the order in which they hear its events.
void GameSceneManager::OnInitManager(int levelId) {
    m_GameCameraManager->OnInit(levelId);
    m_GameBgManager->OnInit(levelId);
    m_FishManager->OnInit(levelId);
    m_MagicCaneManager->OnInit(levelId);
    m_BrizzGameManager->OnInit(levelId);
    m_GamePropManager->OnInit();
    m_FishSkillManager->OnInit(levelId);
    m_SamllFishManager->OnInit(levelId);
}

void GameSceneManager::ChooseFish() {
    m_FishManager->StartChooseFish();
}

Routine GameSceneManager::GamePrepare() {
    m_BrizzGameManager->GamePrepare();
    m_GamePropManager->GamePrepare();
    m_FishSkillManager->GamePrepare();
    co_await WaitSeconds(kPrepareSeconds);
    SwitchGameStatus(GS_Start);
}

// The board switches to GS_Playing by itself, so that state is entered twice.
Routine GameSceneManager::GameStart() {
    m_BrizzGameManager->GameStart();
    GameStartGuideJudge();
    co_await WaitSeconds(1);
    // Play can end during the wait. Without this test a level that is settling would be put back
    // into GS_Playing.
    if (!HasPlayEnded()) {
        SwitchGameStatus(GS_Playing);
    }
}

Routine GameSceneManager::GamePlaying() {
    co_await WaitSeconds(1);
    // Tested again after the wait, so that a board that has been settled is not opened for moves.
    // An accepted continue offer comes through here too, so the board opens a second after the
    // answer.
    if (!HasPlayEnded()) {
        m_BrizzGameManager->SetBoardMoveAble(true);
    }
}

void GameSceneManager::GameStartGuideJudge() const {
    // Levels that are not in the table, such as 1 and 6, start without a guide; level 3 asks for
    // guide 253.
    if (const auto guide = kStartGuides.find(m_CurLevelNo); guide != kStartGuides.end()) {
        LevelWiring::guideJudge(guide->second);
    }
}

void GameSceneManager::GameProSettlement() {
    // The flag is set once the player has accepted an offer. The next time the level gets here it
    // goes straight on to the settlement, which is what limits the offer to one.
    if (m_IsUseContinue) {
        SwitchGameStatus(GS_Settlement);
    } else {
        m_MovesOverView.Show();
    }
}

void GameSceneManager::GameContinueHandler(bool gameContinue) {
    // An answer that comes late or twice finds another state and is dropped, so it can't restart a
    // level that has moved on.
    if (m_GameStatus != GS_ProSettlement) {
        return;
    }
    m_IsUseContinue = gameContinue;
    SwitchGameStatus(gameContinue ? GS_Playing : GS_Settlement);
    // Needed for an accepted offer, since GS_Playing does not close the screen. After a refusal
    // GameSettlement has already asked for the closing, and the test in CloseContinueOffer keeps
    // this from doing it again.
    CloseContinueOffer();
}

void GameSceneManager::CloseContinueOffer() const {
    // IsShown comes first, because Get is dereferenced right after it. A screen that is already
    // closing is left alone, which lets several steps call this without knowing of each other.
    if (m_MovesOverView.IsShown() && !UIManager::Instance().IsClosing(*m_MovesOverView.Get())) {
        m_MovesOverView.Close();
    }
}

void GameSceneManager::GameSettlement() {
    // The settlement may also be reached by a path other than the player's answer, with the offer
    // still open.
    CloseContinueOffer();
    m_FishSkillManager->GameSettlement();
    m_BrizzGameManager->GameSettlement();
    m_MagicCaneManager->GameSettlement();
    m_FishManager->GameSettlement();
}

Routine GameSceneManager::GameOver() {
    // The level can end from any state, so the offer may still be up here.
    CloseContinueOffer();
    m_MagicCaneManager->GameOver();
    m_BrizzGameManager->GameOver();
    m_FishSkillManager->GameOver();
    m_GamePropManager->GameOver();
    co_await WaitSeconds(1);
    // The state switch carries no result, so the one that ReportResult stored is used. The
    // managers get a second to finish before the result screen opens.
    ShowGameOverView(GameResult);
}

}  // namespace marlune
