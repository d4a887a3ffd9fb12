/*
 * Builds the board from its prefab and a level source written as text, touches it through pointer
 * input and runs frames until it rests. Play goes through Load and Create, sets the colours and
 * then calls Start; after Load alone a test has to call Start itself. Listeners added in Create
 * record what is destroyed, timed from the latest StartWatch.
 */
#include "support/BoardTest.h"

#include "baker/LevelSource.h"
#include "board/QuorlRelay.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "pieces/GoalPieces.h"

namespace marlune {
namespace {

constexpr int kColours = 6;
constexpr int kQuietFrames = 30;
constexpr double kLongestCascade = 120;

class InertPiece : public PieceDefinition {
public:
    // Returning itself, whatever the cell, claims the spawn for this kind.
    PieceDefinition* chanceToSpawnThis(int, int) override { return this; }
};

// The four routine names left out may run on a resting board, so they do not count as work. A
// running routine of any piece type does.
bool HasWorkPending(const BrizzGameManager& manager) {
    const auto isWork = [](const std::string& name) {
        return name != "UpdateLoop" && name != "MatchCheckLoop" && name != "suggestPiece" && name != "resetBoard";
    };
    const auto isFiring = [](const Ref<PieceDefinition>& type) { return !type->RunningRoutineNames().empty(); };
    return std::ranges::any_of(manager.RunningRoutineNames(), isWork) ||
           std::ranges::any_of(manager.pieceTypes, isFiring);
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, CellPos cell) {
    return stream << '(' << cell.x << ", " << cell.y << ')';
}

std::string BoardTest::Rows(int side, const std::vector<std::pair<CellPos, std::string>>& cells) {
    std::string rows;
    // The top row is written first, so y counts down: Rows(2, {{{0, 1}, "3"}}) gives "3 . " and
    // then ". . ".
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const auto cell = std::ranges::find(cells, CellPos{x, y}, &std::pair<CellPos, std::string>::first);
            rows += (cell == cells.end() ? "." : cell->second) + " ";
        }
        rows += "\n";
    }
    return rows;
}

void BoardTest::Create(const std::string& settings, const std::string& components) {
    if (gm) {
        gm->Object().DestroyNow();
    }
    // `components` is followed by another member, so a text given for it has to end with a comma.
    SceneObject& object = Build(fmt::format(
        R"({{"include": "Prefabs/Board/BrizzGameManager", "FreePlay": {{}}, {} "BrizzGameManager": {{{}}}}})",
        components, settings));
    gm = object.Require<BrizzGameManager>();
    rules = object.Require<FreePlay>();
    QuorlRelay::dlgOnPieceDestory.Add(gm.Get(), [this](PieceDefinition* type, int colour, int x, int y) {
        destroyed.push_back({{x, y}, type, colour, Time::Now() - m_WatchStart});
    });
    QuorlRelay::dlgOnPanelDestory.Add(gm.Get(), [this](PanelDefinition*, int, int) { ++panelHits; });
    StartWatch();
}

void BoardTest::Load(const std::string& source, const std::string& settings) {
    Create(settings);
    const LevelSource level = LevelSource::Parse("test", 0, source);
    for (const Vector2IntSerializer& cell : level.conditions.CollectSpawnPosList) {
        rules->fodderColumns.push_back(cell.x);
    }
    ASSERT_TRUE(gm->OnInit(0, std::make_shared<LevelLayoutInfo>(level.layout)));
}

void BoardTest::Play(const std::string& rows, const std::string& settings) {
    const std::string source = "board\n" + rows;
    Load(source, R"("eliminatePreStartMatch": false, )" + settings);
    const LevelLayoutInfo layout = LevelSource::Parse("test", 0, source).layout;
    for (Board* cell : gm->board) {
        const auto [x, y] = cell->arrayRef;
        const int number = layout.ColorArray[layout.CellIndex(x, y)];
        // Without a number the slot is 1 + (x + 2y) % 5, from 1 to 5. Neighbours differ by one
        // step along a row and by two along a column, so no two are alike: (0, 0) gets 1, (1, 0)
        // gets 2 and (0, 1) gets 3. A cell numbered 1 gets slot 0.
        if (cell->isFilled() && !cell->pd()->isSpecial) {
            // The pattern leaves blue to the numbered cells.
            cell->piece()->specialMe(number > 0 ? number - 1 : 1 + (x + 2 * y) % (kColours - 1));
        }
    }
    Start();
}

void BoardTest::Start() {
    gm->Object().SetActive(true);
    gm->GameStart();
    RunSeconds(0.45);
    // Drops whatever was recorded while the board was starting.
    StartWatch();
}

void BoardTest::StopCascades() {
    InertPiece& inert = gm->pieceManager->AddComponent<InertPiece>();
    inert.createdByMatch = false;
    inert.isSpecial = true;
    inert.skin = gm->PieceType<APieceTemplate>().skin;
    gm->pieceTypes.push_back(inert);
}

Vec2 BoardTest::PointOf(CellPos cell) const {
    return World::Find("UICamera")->Require<Camera>().WorldToScreen(gm->getBoardPosition(cell));
}

void BoardTest::Swipe(CellPos from, CellPos to) {
    InputFeed::PressPointer(PointOf(from));
    RunFrames();
    InputFeed::MovePointer(PointOf(to));
    RunFrames();
    // Started just before the release, so the recorded seconds count from there.
    StartWatch();
    InputFeed::ReleasePointer(PointOf(to));
    RunFrames();
}

void BoardTest::Tap(CellPos cell) {
    InputFeed::PressPointer(PointOf(cell));
    RunFrames();
    InputFeed::ReleasePointer(PointOf(cell));
    RunFrames();
}

bool BoardTest::RunUntilQuiet() {
    int quietFrames = 0;
    const auto isQuiet = [&] {
        const bool isAtRest = gm->IsSettled() && (gm->checkedPossibleMove || gm->isCheckingPossibleMoves);
        // One busy frame sets the count back to zero, so the quiet frames have to be consecutive.
        // A false result means that the time limit ran out first.
        quietFrames = isAtRest && !HasWorkPending(*gm) ? quietFrames + 1 : 0;
        return quietFrames > kQuietFrames;
    };
    return RunUntil(isQuiet, kLongestCascade);
}

void BoardTest::StartWatch() {
    m_WatchStart = Time::Now();
    destroyed.clear();
    panelHits = 0;
}

int BoardTest::CountActive(const std::string& name) {
    return static_cast<int>(World::FindAll(name).size() + World::FindAll(name + "(Clone)").size());
}

}  // namespace marlune
