// The rules of the level being played: an allowance of moves or seconds against a target, which is either the fish's
// health or things to collect. It sits on the board manager's object, hears all that the board destroys, and checks the
// allowance and the target once a second. A check that finds its condition locks the board, and moves the level on
// when the board has next settled.
#pragma once

#include <utility>
#include <vector>

#include "board/LevelRules.h"
#include "core/ui/ScreenSlot.h"
#include "data/tables/LevelConditionInfo.h"
#include "data/tables/LevelGains.h"

namespace marlune {

class FeedbackDefine;
class PanelDefinition;
class PieceDefinition;

class GameWinCondition : public LevelRules {
public:
    // What the settlement pays for one special piece.
    static constexpr int movesPerSpecial = 1;
    static constexpr int secondsPerSpecial = levelgains::kSecondsPerMove;

    // The board's hooks.
    void OnInit(int levelId) override;
    void GamePrepare() override;
    void GameStart() override;
    void GameOver() override;
    AllEnum::GameStatus LevelStatus() const override;
    void SwitchLevelStatus(AllEnum::GameStatus status) override;
    void EndMagicCaneCleansing() override;

    // A positive change spends, and a negative one grants. Each does nothing on a level of the other kind.
    void UpdateMoves(int moveChange) override;
    bool AllowsMoves(int moves) const override;
    void UpdateTime(int timeChange);
    // Unlocks the board after a skill or a counter-attack, unless there is nothing left to play for or with.
    void ResumeBoardInput() const;

    int CurLevelID() const { return m_LevelID; }
    int CurSeaAreaID() const { return m_CruSeaAreaID; }
    bool IsSpecialReward() const { return m_IsSpecialReward; }
    int GetScores() const;

    AllEnum::GameConditionType GetGameConditionType() const { return m_ConditionType; }
    bool IsMovesGame() const { return m_ConditionType == AllEnum::GameConditionType::GCT_MovesGame; }
    // The moves or seconds that are left, never below 0.
    int GetGameCondition() const;
    int UsedMoves() const { return m_UsedMoves; }
    int TimeGiven() const { return m_TimeGiven; }

    AllEnum::GameTargetType GetGameTargetType() const { return m_TargetType; }
    float FishHealth() const { return m_FishHealth; }
    const std::vector<AllEnum::GameCollectElement>& GetCollectElemArr() const { return m_CollectElemArr; }
    // For each of those elements: how many the level asks for, and how many are still missing.
    const std::vector<int>& GetCollectNumArr() const { return m_CollectNumArr; }
    const std::vector<int>& GetCurCollectNumArr() const { return m_CurCollectNumArr; }
    bool IsFishHealthSuccess() const { return m_CurFishHealth <= 0; }
    bool IsCollectElemSuccess() const;
    bool IsTargetMet() const { return IsHealthTarget() ? IsFishHealthSuccess() : IsCollectElemSuccess(); }
    // The share of the target that is still to do.
    float GetCurCollectRate() const;
    // What was cleared, kind by kind, in the order in which the kinds were first cleared; both lists are parallel.
    const std::vector<AllEnum::AchievementEnumType>& ClearedTypes() const { return m_CollectTypeList; }
    const std::vector<int>& ClearedNumbers() const { return m_CollectNumList; }

    // Fodder (GameWinConditionBoard.cpp).
    bool CanSpawnFodden(int x, int y) override;
    void AddFodder(std::shared_ptr<GamePiece> gp) override;
    void RemoveFodder(std::shared_ptr<GamePiece> gp) override;

    // The settlement (GameWinConditionSettlement.cpp), whose flights start where the top bar shows the allowance.
    void GameSettlement() override;
    void StopSettlement();
    void SetMoveOrTimeTxtPos(Vec3 position) { m_MovesOrTimeTxtPos = position; }

    // The moves that were left when the settlement began.
    int RemainMoves = 0;
    // The sum of all finished combos.
    int ComboTolalNum = 0;
    int FisrstStarScore = 0;
    int SecondStarScore = 0;
    int ThirdStarScore = 0;

private:
    bool IsHealthTarget() const { return m_TargetType == AllEnum::GameTargetType::GTT_FishHealth; }
    void ReadRecord(const LevelConditionInfo& record);
    void AnnounceCondition() const;
    void OnBoardStabilize(bool isPlayerMoved);

    Routine CheckMoves();
    Routine CheckTime();
    Routine CheckTarget();
    void OfferContinue();

    void OnPieceDestroyed(PieceDefinition* type, int slotNum, int x, int y);
    void OnPanelDestroyed(PanelDefinition* type, int x, int y);
    void DeductTarget(AllEnum::GameCollectElement element, CellPos cell);
    void DeductHealth();
    void DeductCollected(AllEnum::GameCollectElement element, CellPos cell);
    void CountCleared(AllEnum::GameCollectElement element);

    void SetUpFodder();
    void ChooseFish(Ref<SceneObject> fishGo, int fishId);
    AllEnum::FishFeedbackType JudgeFishFeedback();
    void FishFeedbackEffect(AllEnum::FishFeedbackType feedbackType);
    FeedbackDefine* RandomFeedbackEffect(int seaAreaId) const;

    Routine SettlementHandler();
    Routine SpendLeftovers();
    Routine PopSpecials();
    void randomSpecialABoard() const;
    bool hasRemainingSpecials();

    // The hand-over between the checks and the board's settling.
    bool m_IsIntoProSettlement = false;
    bool m_IsIntoSettlement = false;
    bool m_IsIntoSettlementWaitBoardStabilize = false;

    int m_LevelID = 0;
    int m_CruSeaAreaID = 0;
    bool m_IsSpecialReward = false;
    bool m_IsBoosLevel = false;

    AllEnum::GameConditionType m_ConditionType{};
    int m_AllowedMoves = 0;
    int m_UsedMoves = 0;
    int m_TimeGiven = 0;
    int m_TimeKeeper = 0;

    AllEnum::GameTargetType m_TargetType{};
    float m_FishHealth = 0;
    float m_CurFishHealth = 0;
    std::vector<AllEnum::GameCollectElement> m_CollectElemArr;
    std::vector<int> m_CollectNumArr;
    std::vector<int> m_CurCollectNumArr;
    std::vector<AllEnum::AchievementEnumType> m_CollectTypeList;
    std::vector<int> m_CollectNumList;

    bool m_IsSpawnFodder = false;
    std::size_t m_FodderIndex = 0;
    // The fodder that is on the board now.
    std::vector<std::shared_ptr<GamePiece>> m_FodderGpList;
    int m_FodderOnScreenMax = 0;
    // Only the columns count.
    std::vector<Vector2IntSerializer> CollectSpawnPosList;
    // Fodder has left the board since it last settled.
    bool m_LastCollectFodder = false;

    int m_RareRatioLevel = 0;
    AllEnum::FishFeedbackType m_LastFeedbackRate = AllEnum::FishFeedbackType::None;
    // A boss takes no more damage in the cascade that brings it to half.
    bool m_IsLockFishHealth = false;
    // The kinds of obstacle that have been thrown; each is thrown once at most.
    std::vector<FeedbackDefine*> m_CurFeedbackOverList;

    Vec3 m_MovesOrTimeTxtPos{0};
    BoardList specialLeftOvers;

    ScreenSlot m_GameInfoView{ScreenFolder::kGame, UIViewName::UIVN_GAME_GAME_INFO_VIEW};
    ScreenSlot m_FishHealthView{ScreenFolder::kGame, UIViewName::UIVN_GAME_FISH_HEALTH_VIEW};
};

}  // namespace marlune
