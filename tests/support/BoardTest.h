// A test with the level scenes' board, played without a level. Layouts are written as the rows of a level source.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/BrizzGameManager.h"
#include "board/FreePlay.h"
#include "support/GameRootTest.h"

namespace marlune {

std::ostream& operator<<(std::ostream& stream, CellPos cell);

class BoardTest : public GameRootTest {
protected:
    struct Destruction {
        CellPos cell;
        PieceDefinition* type;
        int colour;
        // Since the last call of StartWatch.
        double seconds;
    };

    // An open square, with some cells replaced.
    static std::string Rows(int side, const std::vector<std::pair<CellPos, std::string>>& cells = {});

    // `settings` are fields of the board manager, as JSON members. Any earlier board is destroyed.
    void Create(const std::string& settings = "", const std::string& components = "");
    // Builds the board from a level source, hidden.
    void Load(const std::string& source, const std::string& settings = "");
    // Builds a board of six colours in a pattern without runs, and starts it. A cell's number is its colour slot plus
    // one. The board is never reshuffled, unless the settings say so.
    void Play(const std::string& rows, const std::string& settings = R"("noMoreMoveResetTime": 1000)");
    void Start();
    // Makes new pieces the harmless kind that matches nothing, so that no cascade follows a move.
    void StopCascades();

    // Real touches.
    Vec2 PointOf(CellPos cell) const;
    void Swipe(CellPos from, CellPos to);
    void Tap(CellPos cell);

    // Runs until the board has been settled, with no work pending, for half a second.
    [[nodiscard]] bool RunUntilQuiet();
    void StartWatch();

    Board& At(int x, int y) const { return gm->board(x, y); }
    int ColourAt(int x, int y) const { return At(x, y).piece()->slotNum; }
    // The active objects of a name, clones included.
    static int CountActive(const std::string& name);

    Ref<BrizzGameManager> gm;
    Ref<FreePlay> rules;
    std::vector<Destruction> destroyed;
    int panelHits = 0;

private:
    double m_WatchStart = 0;
};

}  // namespace marlune
