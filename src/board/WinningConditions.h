// A self-contained goal checker for a board that is played outside the game's levels. It sits beside the board manager
// and offers six kinds of game, which can be mixed: against the clock, in limited moves, for a score, to clear shaded
// panels, to collect colours, and to bring treasures down.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/BrizzGameManager.h"
#include "engine/render/TextMesh.h"

namespace marlune {

class Prefab;

class WinningConditions : public Component {
public:
    using Pieces = std::vector<std::shared_ptr<GamePiece>>;

    void StartGame();
    // Starts the clock, when StartGame does not.
    void startThisGame();
    // Each begins the end of the game when its goal is reached or its limit used up.
    void checkTime() { EndIf(TimeGiven <= timeKeeper); }
    void checkMoves() { EndIf(gm->moves >= allowedMoves); }
    void checkScore() { EndIf(gm->score > scoreToReach); }
    void checkShaded() { EndIf(shadesLeft == 0); }
    void checkNumsOfType() { EndIf(collectedAll); }
    void checkTreasures() { EndIf(treasuresCollected == numOfTreasures); }
    // Shows the result.
    void validateWinLose() const;
    // For a scene's button to call where no result is to be shown.
    void NewValidateWinLose() const {}

    // Each spends some of what is left over on one special piece, and answers false when nothing is left.
    bool convertTime();
    bool convertMoves();
    void randomSpecialABoard() const;
    // A cell with a normal piece, or else any piece that is not special, or else null.
    Board* getRandomBoard() const;
    bool hasRemainingSpecials();
    void popASpecialPiece();
    void setUpTypes();

    // The pieces that come and go (WinningConditionsPieces.cpp).
    bool canSpawnTreasure() const;
    bool canSpawnHermibCrab();
    static bool CheckPosUse(Vec2) { return true; }
    void AddHermibCrab(std::shared_ptr<GamePiece> gp) { hermibCrabList.push_back(std::move(gp)); }
    void RemoveHermibCrab(const std::shared_ptr<GamePiece>& gp);
    void BirthHermibCrab();
    // Each crab climbs one cell, and leaves at the top.
    void HermibCrabMove();

    void ListFields(FieldList& fields) override;

    bool startGameImmediately = true;
    float checkSpeed = 1;
    bool specialTheLeftovers = true;
    float secondsPerSpecial = 5;
    int movesPerSpecial = 5;
    bool popSpecialsBeforeEnd = true;
    std::shared_ptr<Prefab> GameOverMessage;

    bool isTimerGame = false;
    Ref<TextMesh> timeLabel;
    Ref<TextMesh> timeText;
    float TimeGiven = 120;

    bool isMaxMovesGame = false;
    Ref<TextMesh> movesLabel;
    Ref<TextMesh> movesText;
    int allowedMoves = 40;

    bool isScoreGame = true;
    bool scoreRequiredWin = true;
    bool scoreEndsGame = false;
    // For one, two and three stars.
    int scoreToReach = 10000;
    int scoreMilestone2 = 20000;
    int scoreMilestone3 = 30000;

    bool isClearShadedGame = false;
    bool shadesRequiredWin = true;
    bool shadesEndsGame = true;
    int shadesLeft = 1;

    bool isGetTypesGame = false;
    bool typesRequiredWin = true;
    bool typeEndsGame = true;
    // By colour slot.
    std::vector<int> numToGet = std::vector<int>(BrizzGameManager::kColourSlots);
    Ref<SceneObject> placeholderPanel;
    Ref<SceneObject> textHolder;
    // The goal texts; made from textHolder when it is set.
    std::array<Ref<TextMesh>, BrizzGameManager::kColourSlots> desc;
    bool collectedAll = false;

    bool isTreasureGame = false;
    bool treasureRequiredWin = true;
    bool treasureEndsGame = true;
    Ref<TextMesh> treasureLabel;
    Ref<TextMesh> treasureText;
    int numOfTreasures = 3;
    int maxOnScreen = 2;
    // In percent.
    int chanceToSpawn = 10;
    std::vector<Vec2> treasureGoal;
    Pieces treasureList;
    int treasuresCollected = 0;
    int treasuresSpawned = 0;

    int maxHermibCrabOnScreen = 2;
    int chanceToHermibCrabSpawn = 10;
    Pieces hermibCrabList;
    // The last roll for a new crab, and the chance that it was measured against.
    int HermibCrabResult = 0;
    int curChanceToHermibCrabSpawn = 0;

    float timeKeeper = 0;
    bool isGameOver = false;

protected:
    void OnCreated() override { gm = Object().GetComponent<BrizzGameManager>(); }

private:
    Routine timer();
    Routine routineCheck();
    Routine updateStatus();
    Routine gameOver();
    Routine WaitForSettledBoard(float step) const;
    Routine PopSpecials();
    void EndIf(bool isOver);
    bool HasWon() const;

    // The colour slots that have a goal.
    std::vector<int> WantedColours() const;
    void CountShades();
    void CountColours();
    void CollectTreasures();

    Ref<BrizzGameManager> gm;
    BoardList specialLeftOvers;
    std::shared_ptr<GamePiece> popPiece;
    CellPos curHermibCrabBirthPos;
    // Nothing fills it yet.
    std::vector<Vec2> haveUseBirthPos;
};

}  // namespace marlune
