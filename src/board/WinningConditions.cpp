/*
 * Runs a game's goals from the first count to the final message. StartGame launches two polling
 * routines: updateStatus refreshes the counts and texts, and routineCheck tests the limits and
 * goals that can end the game. A passed test goes through EndIf to gameOver, which stops the
 * player's moves, turns leftovers into special pieces, fires the specials and has validateWinLose
 * report. The routines share isGameOver, which stops the clock and the checks but not
 * updateStatus, so the counts go on following the board during the ending.
 */
#include "board/WinningConditions.h"

#include "board/types/PanelTypes.h"
#include "engine/base/Log.h"
#include "engine/base/PickOne.h"
#include "engine/base/Strings.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "pieces/BombPieces.h"
#include "pieces/LinePieces.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

constexpr float kEndingStep = 0.5f;
// Long enough for the board to notice that a piece has gone.
constexpr float kUpdatesAfterPop = 1.5f;

constexpr float kIconSize = 2.5f;
constexpr float kSmallestExtent = 0.0000001f;
constexpr float kIconColumn = 1;
constexpr float kTextColumn = 5;
constexpr float kRowHeight = 3;

// Only ever hides: a text whose game is in use keeps whatever state the scene gave it, and an
// unset text is skipped.
void HideUnless(bool isUsed, std::initializer_list<Ref<TextMesh>> texts) {
    for (const Ref<TextMesh>& text : texts) {
        if (text && !isUsed) {
            text->Object().SetActive(false);
        }
    }
}

void ShowRemaining(Ref<TextMesh> text, float remaining, const char* suffix = "") {
    if (text) {
        text->text = FormatNumber(std::max(remaining, 0.0f)) + suffix;
    }
}

Board* PickAny(const BoardList& cells) {
    return cells.empty() ? nullptr : PickOne(cells);
}

// The isFilled test must stay in front, because pd() is dereferenced right after it.
BoardList CellsWhere(const BrizzGameManager& manager, bool (*accepts)(const PieceDefinition& type)) {
    BoardList cells = manager.board.All();
    std::erase_if(cells, [accepts](const Board* cell) { return !cell->isFilled() || !accepts(*cell->pd()); });
    return cells;
}

}  // namespace

void WinningConditions::ListFields(FieldList& fields) {
    fields.Add("startGameImmediately", startGameImmediately);
    fields.Add("checkSpeed", checkSpeed);
    fields.Add("specialTheLeftovers", specialTheLeftovers);
    fields.Add("secondsPerSpecial", secondsPerSpecial);
    fields.Add("movesPerSpecial", movesPerSpecial);
    fields.Add("popSpecialsBeforeEnd", popSpecialsBeforeEnd);
    fields.Add("GameOverMessage", GameOverMessage);
    fields.Add("isTimerGame", isTimerGame);
    fields.Add("timeLabel", timeLabel);
    fields.Add("timeText", timeText);
    fields.Add("TimeGiven", TimeGiven);
    fields.Add("isMaxMovesGame", isMaxMovesGame);
    fields.Add("movesLabel", movesLabel);
    fields.Add("movesText", movesText);
    fields.Add("allowedMoves", allowedMoves);
    fields.Add("isScoreGame", isScoreGame);
    fields.Add("scoreRequiredWin", scoreRequiredWin);
    fields.Add("scoreEndsGame", scoreEndsGame);
    fields.Add("scoreToReach", scoreToReach);
    fields.Add("scoreMilestone2", scoreMilestone2);
    fields.Add("scoreMilestone3", scoreMilestone3);
    fields.Add("isClearShadedGame", isClearShadedGame);
    fields.Add("shadesRequiredWin", shadesRequiredWin);
    fields.Add("shadesEndsGame", shadesEndsGame);
    fields.Add("isGetTypesGame", isGetTypesGame);
    fields.Add("typesRequiredWin", typesRequiredWin);
    fields.Add("typeEndsGame", typeEndsGame);
    fields.Add("numToGet", numToGet);
    fields.Add("placeholderPanel", placeholderPanel);
    fields.Add("textHolder", textHolder);
    fields.Add("isTreasureGame", isTreasureGame);
    fields.Add("treasureRequiredWin", treasureRequiredWin);
    fields.Add("treasureEndsGame", treasureEndsGame);
    fields.Add("treasureLabel", treasureLabel);
    fields.Add("treasureText", treasureText);
    fields.Add("numOfTreasures", numOfTreasures);
    fields.Add("maxOnScreen", maxOnScreen);
    fields.Add("chanceToSpawn", chanceToSpawn);
    fields.Add("treasureGoal", treasureGoal);
    fields.Add("maxHermibCrabOnScreen", maxHermibCrabOnScreen);
    fields.Add("chanceToHermibCrabSpawn", chanceToHermibCrabSpawn);
}

// The goal rows are built before updateStatus starts, since CountColours writes into the texts
// that setUpTypes puts in desc.
void WinningConditions::StartGame() {
    HideUnless(isTimerGame, {timeLabel, timeText});
    HideUnless(isMaxMovesGame, {movesLabel, movesText});
    HideUnless(isTreasureGame, {treasureLabel, treasureText});
    if (isGetTypesGame) {
        setUpTypes();
    }
    // A check that came before the first count would not end the game by mistake, as shadesLeft
    // starts at 1 and collectedAll at false.
    StartRoutine(updateStatus());
    StartRoutine(routineCheck());
    if (startGameImmediately) {
        startThisGame();
    }
}

void WinningConditions::startThisGame() {
    StartRoutine(timer());
}

// Stops with isGameOver, which leaves timeKeeper to convertTime while the leftover seconds are
// being spent.
Routine WinningConditions::timer() {
    while (!isGameOver) {
        timeKeeper += 1;
        co_await WaitSeconds(1);
    }
}

// The table is filled once, when the routine begins, so switching a kind of game on or off later
// has no effect on the checks. Score, shades, colours and treasures are entered only if they may
// also end the game; otherwise they count just towards the verdict in HasWon.
Routine WinningConditions::routineCheck() {
    const std::array<std::pair<bool, void (WinningConditions::*)()>, 6> checks{{
        {isTimerGame, &WinningConditions::checkTime},
        {isMaxMovesGame, &WinningConditions::checkMoves},
        {isScoreGame && scoreEndsGame, &WinningConditions::checkScore},
        {isClearShadedGame && shadesEndsGame, &WinningConditions::checkShaded},
        {isGetTypesGame && typeEndsGame, &WinningConditions::checkNumsOfType},
        {isTreasureGame && treasureEndsGame, &WinningConditions::checkTreasures},
    }};
    while (!isGameOver) {
        for (const auto& [applies, check] : checks) {
            if (applies) {
                (this->*check)();
            }
        }
        co_await WaitSeconds(checkSpeed);
    }
}

// Has no end condition on purpose of the verdict: specials fired after the game is over can still
// clear shades or match colours, and HasWon reads these counts. They may lag behind the board by
// up to checkSpeed seconds.
Routine WinningConditions::updateStatus() {
    while (true) {
        ShowRemaining(timeText, TimeGiven - timeKeeper);
        ShowRemaining(movesText, allowedMoves - gm->moves);
        if (isClearShadedGame) {
            CountShades();
        }
        if (isGetTypesGame) {
            CountColours();
        }
        if (isTreasureGame) {
            CollectTreasures();
            ShowRemaining(treasureText, numOfTreasures - treasuresCollected);
        }
        co_await WaitSeconds(checkSpeed);
    }
}

// Adds up durability rather than panels, so shaded layers of 2 and 1 leave 3 to clear, wherever
// they lie.
void WinningConditions::CountShades() {
    shadesLeft = 0;
    for (const Board* cell : gm->board) {
        for (const std::shared_ptr<PanelInfo>& layer : cell->panel.pi) {
            shadesLeft += layer->pnd.As<ShadedPanel>() ? layer->durability : 0;
        }
    }
}

// A slot is used as an index into the skins, numToGet and desc, so the shortest of them sets the
// bound, and colours not in play are left out. With four active types, goals of {0, 12, 0, 5} give
// slots 1 and 3.
std::vector<int> WinningConditions::WantedColours() const {
    const std::ptrdiff_t slots =
        std::min({std::ssize(gm->pieceTypes.at(0)->skin), std::ssize(numToGet), std::ssize(desc)});
    std::vector<int> colours;
    for (int slot = 0; slot < slots && slot < gm->NumOfActiveType; ++slot) {
        if (numToGet[slot] > 0) {
            colours.push_back(slot);
        }
    }
    return colours;
}

// Starts from true and lets any unfinished colour turn it false, so with no colour wanted the goal
// counts as met. For a goal of 12 and 15 matched, remaining is -3, which is shown as "0 left" and
// counts as done.
void WinningConditions::CountColours() {
    collectedAll = true;
    for (const int slot : WantedColours()) {
        const int remaining = numToGet[slot] - gm->matchCount[slot];
        ShowRemaining(desc[slot], remaining, " left");
        collectedAll = collectedAll && remaining <= 0;
    }
}

// Each wanted colour gets a row of icon and text, the first at height -3 and the next at -6.
// Without a placeholder no rows are made, but the colours are still counted.
void WinningConditions::setUpTypes() {
    if (!placeholderPanel) {
        Console::Error(
            "Placeholder panel missing for types... unable to create.Check winning conditions script again!");
        return;
    }
    float height = 0;
    for (const int slot : WantedColours()) {
        height -= kRowHeight;
        SceneObject& icon = gm->pieceTypes[0]->getSkin(slot).Clone(placeholderPanel);
        // An icon is no cell's content: the board's spacing does not shrink it, and its collider stays as it is.
        icon.SetLocalScale(Vec3(1));
        const Vec3 measured = QuorlUtils::findObjectBounds(icon).size;
        // Fits the longer side to kIconSize: an icon measuring 5 by 4 is scaled by 0.5. The
        // measurement is taken at scale 1, and the smallest extent keeps an icon without size from
        // causing a division by zero.
        icon.SetLocalScale(Vec3(kIconSize / std::max({measured.x, measured.y, kSmallestExtent})));
        icon.SetLocalPosition({kIconColumn, height, 0});
        if (textHolder) {
            desc[slot] = textHolder->Clone(placeholderPanel).Require<TextMesh>();
        }
        if (desc[slot]) {
            desc[slot]->Object().SetParent(placeholderPanel, KeepPose::Local);
            desc[slot]->Object().SetLocalPosition({kTextColumn, height, 0});
        }
    }
}

// Several checks may pass in one game, but once gameOver has set the flag, which it does before
// its first wait, no further ending is started.
void WinningConditions::EndIf(bool isOver) {
    if (isOver && !isGameOver) {
        StartRoutine(gameOver());
    }
}

Routine WinningConditions::gameOver() {
    gm->canMove = false;
    isGameOver = true;
    co_await WaitSeconds(1);
    if (specialTheLeftovers) {
        co_await WaitForSettledBoard(kEndingStep);
        // Makes at most one special piece per step. In a timer game the seconds go first, and
        // moves are touched only once convertTime answers false.
        while ((isTimerGame && convertTime()) || ((isTimerGame || isMaxMovesGame) && convertMoves())) {
            co_await WaitSeconds(kEndingStep);
        }
    }
    if (popSpecialsBeforeEnd) {
        co_await PopSpecials();
    } else {
        co_await WaitForSettledBoard(1);
    }
    co_await WaitSeconds(kEndingStep);
    co_await NextFrame();
    validateWinLose();
}

// Polls the manager's checkedPossibleMove as the sign that the board has come to rest, and returns
// without waiting if it is already set.
Routine WinningConditions::WaitForSettledBoard(float step) const {
    while (!gm->checkedPossibleMove) {
        co_await WaitSeconds(step);
    }
}

Routine WinningConditions::PopSpecials() {
    co_await WaitForSettledBoard(kEndingStep);
    // This call also refills specialLeftOvers, from which popASpecialPiece draws. It has to be
    // repeated each round, because one special can set off or move others.
    while (hasRemainingSpecials()) {
        popASpecialPiece();
        // One that its panel keeps on the board is fired again, until the panel is worn away.
        while (popPiece->pd && popPiece->markedForDestroy) {
            co_await WaitSeconds(kEndingStep);
        }
        const float gravityDelay = gm->delayedGravity ? gm->gravityDelayTime : 0;
        // With an update speed of 0.2 and a gravity delay of 0.3 this waits 0.75 seconds. Without
        // it, the settled flag could still be the one from before the piece went.
        co_await WaitSeconds(kUpdatesAfterPop * (gm->gameUpdateSpeed + gravityDelay));
        co_await WaitForSettledBoard(kEndingStep);
    }
}

// The last special may cost more than is left: 12 seconds at 5 each run 12, 7, 2 and then -3,
// which makes three specials.
bool WinningConditions::convertTime() {
    if (TimeGiven - timeKeeper < 1) {
        return false;
    }
    randomSpecialABoard();
    timeKeeper += secondsPerSpecial;
    return true;
}

bool WinningConditions::convertMoves() {
    if (allowedMoves <= gm->moves) {
        return false;
    }
    // The moves are spent even if no cell could be converted, so the loop in gameOver still ends
    // on a board without candidates. That needs movesPerSpecial to be above zero, as convertTime
    // needs of secondsPerSpecial.
    randomSpecialABoard();
    allowedMoves -= movesPerSpecial;
    return true;
}

void WinningConditions::randomSpecialABoard() const {
    const std::array<PieceDefinition*, 3> kinds{&gm->PieceType<HorizontalPiece>(), &gm->PieceType<VerticalPiece>(),
                                                &gm->PieceType<BombPiece>()};
    if (Board* cell = getRandomBoard()) {
        PieceDefinition& kind = *PickOne(kinds);
        // It keeps its colour where the kind has a skin for that.
        const int colour = cell->piece()->slotNum;
        // Slot 4 on a kind with four skins falls back to slot 0, as the valid slots are 0 to 3.
        cell->convertToSpecialNoDestroy(kind, colour < std::ssize(kind.skin) ? colour : 0);
    }
}

Board* WinningConditions::getRandomBoard() const {
    Board* normal = PickAny(CellsWhere(*gm, [](const PieceDefinition& type) { return IsExactly<NormalPiece>(&type); }));
    return normal != nullptr ? normal
                             : PickAny(CellsWhere(*gm, [](const PieceDefinition& type) { return !type.isSpecial; }));
}

// Goes by type and not by isSpecial, so other destructible pieces are fired too. Indestructible
// ones must stay out, or PopSpecials would keep finding them and never finish.
bool WinningConditions::hasRemainingSpecials() {
    specialLeftOvers = CellsWhere(*gm, [](const PieceDefinition& type) {
        return !IsExactly<NormalPiece>(&type) && type.isDestructible && !type.ignorePopSpecial;
    });
    return !specialLeftOvers.empty();
}

void WinningConditions::popASpecialPiece() {
    if (Board* cell = PickAny(specialLeftOvers)) {
        // Held by shared pointer before the hit, so that PopSpecials can go on watching the piece
        // after its cell has let go of it.
        popPiece = cell->piece();
        cell->forceDestroyBox();
    }
}

// A goal counts only if its game is on and it is required, so with none required the player has
// won. The score must exceed its target: exactly 10000 against 10000 is not enough.
bool WinningConditions::HasWon() const {
    return (!isScoreGame || !scoreRequiredWin || gm->score > scoreToReach) &&
           (!isClearShadedGame || !shadesRequiredWin || shadesLeft <= 0) &&
           (!isGetTypesGame || !typesRequiredWin || collectedAll) &&
           (!isTreasureGame || !treasureRequiredWin || treasuresCollected >= numOfTreasures);
}

void WinningConditions::validateWinLose() const {
    if (!GameOverMessage) {
        return;
    }
    GameOverMessage->Instantiate();
    std::string& text = World::Find("GameOverMsg")->Require<TextMesh>().text;
    // Losing is tested before the stars, so a high score does not hide a missed goal. The stars
    // then go from the highest down: with the default milestones, 25000 fails the test for three
    // and earns two.
    if (!HasWon()) {
        text = "~GAME OVER~\nYou failed to achieve\nthe required goals.";
    } else if (gm->score > scoreMilestone3) {
        text = "~You Won~\nCongrats on 3 stars~!!";
    } else if (gm->score > scoreMilestone2) {
        text = "~You Won~\nObtained 2 stars~!";
    } else if (gm->score > scoreToReach) {
        text = "~You Won~\nYou earned 1 star!";
    } else {
        text = "~You Won~\nBut didn't earn any star...";
    }
}

}  // namespace marlune
