/*
 * Turns script words into touches on the current board, and lets a bot play it through the same
 * path. Cells become screen points through the piece they hold, and TouchMove makes the gesture.
 * PlayBoardMove and Autoplay wait for the board before they touch it, while TryBoardMove acts in
 * the state it finds. They share the globals QuorlUtils::cgm, the board, and QuorlUtils::gwc, the
 * level's state. Either can be null between scenes, so the tests below check for null before they
 * read more.
 */
#include "playtest/BoardSteps.h"

#include "board/BrizzGameManager.h"
#include "board/FreePlay.h"
#include "engine/base/Time.h"
#include "engine/base/TypeName.h"
#include "engine/input/EventSystem.h"
#include "playtest/Player.h"
#include "playtest/Screen.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

using Words = const StepArguments&;

constexpr double kSwipeSeconds = 0.08;
// The longest that a chain of powers may take.
constexpr double kLongestCascade = 120;
// Longer than a reshuffle, a skill or a counter-attack keeps a settled board shut.
constexpr double kLongestLull = 8;

BrizzGameManager& CurrentBoard() {
    if (!QuorlUtils::cgm) {
        throw PlayError("there is no board");
    }
    return *QuorlUtils::cgm;
}

// A null board counts as not at rest, so this can be polled while a scene loads. Settled pieces
// are not enough: the search for possible moves must also have run and finished.
bool IsAtRest() {
    const Ref<BrizzGameManager> manager = QuorlUtils::cgm;
    return manager && manager->checkedPossibleMove && !manager->isCheckingPossibleMoves && manager->IsSettled();
}

// A level whose state object is gone counts as ended. Callers rely on that: after a false answer
// they may read gwc without a null check of their own.
bool HasLevelEnded() {
    return !QuorlUtils::gwc || QuorlUtils::gwc->LevelStatus() >= AllEnum::GameStatus::GS_Settlement;
}

CellPos CellAt(Words words, int index) {
    return {words.Integer(index), words.Integer(index + 1)};
}

// The point comes from the piece's skin and not from the grid, so a cell without a piece has no
// point and throws a PlayError.
Vec2 PointOf(CellPos cell) {
    const Ref<SceneObject> skin = CurrentBoard().iBoard(cell).PieceSkin();
    if (!skin) {
        throw PlayError(fmt::format("the cell {} {} holds no piece", cell.x, cell.y));
    }
    return screen::CentreOf(*skin).value();
}

// Both ends must be free of widgets, since one lying over either end would stand between the touch
// and the board.
bool IsUncovered(const BoardMove& move) {
    return EventSystem::WidgetsAt(PointOf(move.from)).empty() && EventSystem::WidgetsAt(PointOf(move.to)).empty();
}

// A move whose two ends are the same cell stands for a double tap. With {2 3, 2 3} the point is
// tapped twice; with {2 3, 2 4} the finger drags from the first cell to the second.
void TouchMove(Player& player, const BoardMove& move) {
    const Vec2 from = PointOf(move.from);
    if (move.from == move.to) {
        player.TapAt(from);
        player.TapAt(from);
    } else {
        player.Drag(from, PointOf(move.to), kSwipeSeconds);
    }
}

// Empty when the level ends or the board stays shut.
std::optional<BoardMove> WaitForBestMove(Player& player) {
    std::optional<BoardMove> move;
    double lull = 0;
    const auto isDecided = [&] {
        // Must stay the first test: it ends the wait when gwc is null, before anything reads the
        // board. The result is then empty, because a move found by an earlier check would already
        // have ended the wait.
        if (HasLevelEnded() || QuorlUtils::gwc->LevelStatus() == AllEnum::GameStatus::GS_ProSettlement) {
            return true;
        }
        // Counts only unbroken settled time. A cascade sets it back to zero, so a long chain is
        // bounded by kLongestCascade and not by the lull.
        lull = CurrentBoard().IsSettled() ? lull + Time::kFrameSeconds : 0;
        move = BoardTakesMoves() ? ChooseBestMove(player.Dice()) : std::nullopt;
        // A covered move is dropped but the wait goes on. If the popup closes before the lull runs
        // out, a later check chooses again.
        if (move && !IsUncovered(*move)) {
            move.reset();
        }
        return move || lull > kLongestLull;
    };
    player.WaitFor(isDecided, "the board to settle", kLongestCascade);
    return move;
}

// The running game is quit first, and the scene is set before GetGame asks for a game again. Play
// begins only if the board accepts the level number.
void OpenBoard(Player& player, Words words) {
    player.Quit();
    player.Options().scene = "BoardSandbox";
    player.GetGame();
    if (CurrentBoard().OnInit(words.Integer(0))) {
        QuorlUtils::gwc.As<FreePlay>()->Begin();
    }
    player.WaitFor(BoardTakesMoves, "the board to open");
}

void Swap(Player& player, Words words) {
    PlayBoardMove(player, {CellAt(words, 0), CellAt(words, 2)});
}

// Passing one cell as both ends is what makes TouchMove double-tap.
void Fire(Player& player, Words words) {
    PlayBoardMove(player, {CellAt(words, 0), CellAt(words, 0)});
}

// Unlike the fire step, this is a single tap that does not wait for the board to rest.
void TapCell(Player& player, Words words) {
    player.TapAt(PointOf(CellAt(words, 0)));
}

// Without a number, any count of moves passes. With "autoplay 10", stopping after 6 moves fails
// while the level is still on, but passes if the level has ended.
void RunAutoplay(Player& player, Words words) {
    if (words.Count() == 0) {
        Autoplay(player);
    } else if (const int made = Autoplay(player, words.Integer(0)); made < words.Integer(0) && !HasLevelEnded()) {
        throw PlayError(fmt::format("the board took only {} moves", made));
    }
}

// Asks for less than BoardTakesMoves: a board that refuses swipes or is using a prop can still
// count as settled here.
void Settle(Player& player, Words) {
    player.WaitFor(IsAtRest, "the board to settle", kLongestCascade);
}

// KIND is compared with the runtime type name of each of this board's own piece definitions, so a
// kind that the board does not list throws.
void PutPiece(Player&, Words words) {
    for (const Ref<PieceDefinition>& type : CurrentBoard().pieceTypes) {
        if (TypeName(typeid(*type)) == words.Word(2)) {
            CurrentBoard().iBoard(CellAt(words, 0)).convertToSpecialNoDestroy(*type, 0);
            return;
        }
    }
    throw PlayError(words.Word(2) + " is no kind of piece");
}

void ExpectScore(Player&, Words words) {
    if (CurrentBoard().score < words.Integer(0)) {
        throw PlayError(fmt::format("the score is only {}", CurrentBoard().score));
    }
}

}  // namespace

// IsAtRest has to come first, because it turns a missing board into false where CurrentBoard would
// throw.
bool BoardTakesMoves() {
    return IsAtRest() && CurrentBoard().AcceptsSwipes() && !CurrentBoard().IsUsingProp;
}

void PlayBoardMove(Player& player, const BoardMove& move) {
    player.WaitFor(BoardTakesMoves, "the board to take a move", kLongestCascade);
    TouchMove(player, move);
}

// Open means from GS_Start up to, but not including, GS_Settlement. The move is chosen only then,
// so a closed level uses no dice.
bool TryBoardMove(Player& player) {
    const bool isOpen = !HasLevelEnded() && QuorlUtils::gwc->LevelStatus() >= AllEnum::GameStatus::GS_Start;
    const std::optional<BoardMove> move = isOpen ? ChooseBestMove(player.Dice()) : std::nullopt;
    if (!move || !IsUncovered(*move)) {
        return false;
    }
    TouchMove(player, *move);
    return true;
}

int Autoplay(Player& player, std::optional<int> moveLimit) {
    const auto hasStarted = [] {
        return QuorlUtils::gwc && QuorlUtils::gwc->LevelStatus() >= AllEnum::GameStatus::GS_Playing;
    };
    player.WaitFor(hasStarted, "play to start");
    int made = 0;
    // An empty limit equals no int, so the loop then runs until no move is found. A limit of 0
    // makes no move.
    for (; made != moveLimit; ++made) {
        const std::optional<BoardMove> move = WaitForBestMove(player);
        if (!move) {
            break;
        }
        PlayBoardMove(player, *move);
    }
    return made;
}

std::vector<ScriptStep> BoardSteps() {
    return {
        {"board", "LEVEL", "play a level's board by itself, with no goal and no end", OpenBoard},
        {"swap", "X Y X Y", "once the board is at rest, swipe from a cell to another; 0 0 is the bottom left", Swap},
        {"fire", "X Y", "once the board is at rest, double-tap a cell", Fire},
        {"cell", "X Y", "tap a cell", TapCell},
        {"autoplay", "[MOVES]", "play towards the level's goals, until it ends or a popup stops the board",
         RunAutoplay},
        {"settle", "", "wait until the board is at rest", Settle},
        {"piece", "X Y KIND", "put a piece, such as BombPiece, into a cell", PutPiece},
        {"score", "POINTS", "check that the board has scored at least this", ExpectScore},
    };
}

}  // namespace marlune
