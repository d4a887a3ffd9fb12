// Records of what a clear took from the board. They copy what they need, and a cell is recorded once for each piece.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "engine/base/Math.h"

namespace marlune {

class BoardPanel;

namespace AllEnum {
enum class BrizzType { ThreeBrizz, TwoTwoBrizz, FourVHBrizz, TLBrizz, FiveAboveBrizz, Eff_Brizz, AllBrizz };
}  // namespace AllEnum

// One cleared cell.
struct BrizzPiece {
    BrizzPiece() = default;
    // Only isEmpty is set for a cell that is empty or already recorded.
    explicit BrizzPiece(Board& cell);
    std::string ToString() const;

    int X = 0;
    int Y = 0;
    AllEnum::GamePieceColor pieceColor = AllEnum::GamePieceColor::GPC_Blue;
    int slotNum = 0;
    Vec3 position{0};
    Vec3 localPos{0};
    bool isEmpty = false;
};

// The cells of one clear.
struct BrizzPieces {
    void addPiece(Board& cell) { brizzPiecesList.emplace_back(cell); }
    std::string ToString() const;

    bool isDealWith = false;
    bool isLoadShell = false;
    std::vector<BrizzPiece> brizzPiecesList;
};

using BrizzGroups = std::vector<std::shared_ptr<BrizzPieces>>;

// One cleared panel.
struct BrizzPanel {
    explicit BrizzPanel(const BoardPanel& stack);

    bool isDealWith = false;
    bool isLoadShell = false;
    int X;
    int Y;
    Vec3 position;
    Vec3 localPos;
    bool isEmpty = false;
};

struct BrizzDataInfo {
    // Each of these three appends a new group.
    std::shared_ptr<BrizzPieces> addPiece(int xPos, int yPos, const MatchRuns& runs);
    std::shared_ptr<BrizzPieces> addPiece(std::vector<BrizzPiece> records);
    std::shared_ptr<BrizzPieces> addPiece(Board& cell) { return addPiece({BrizzPiece(cell)}); }
    // Records for the cells that have none yet; nothing is stored.
    static std::vector<BrizzPiece> ChangeBrizzPieces(const BoardList& cells);
    void AddPanel(const BoardPanel& stack) { BrizzPanelData.emplace_back(stack); }
    void addConvertBrizzInfo(AllEnum::BrizzType kind, int num) { ConvertBrizzList[kind] += num; }

    // Whether something has not been dealt with.
    bool PieceDataIsNotEmpty() const;
    bool PanelDataIsNotEmpty() const;
    // Keeps the counts.
    void Clear();
    std::string ToString() const;

    BrizzGroups BrizzData;
    std::vector<BrizzPanel> BrizzPanelData;
    // How many special pieces of each kind were made.
    std::map<AllEnum::BrizzType, int> ConvertBrizzList;
};

// Groups by kind of clear. Only clearAll and ToStringAll touch the last list.
struct BrizzPieceInfo {
    void clear();
    void clearAll() { *this = {}; }
    bool IsNotEmpty() const;
    std::string ToString() const;
    std::string ToStringAll() const;

    BrizzGroups _3_BrizzList;
    BrizzGroups _2x2_BrizzList;
    BrizzGroups _4_VH_BrizzList;
    BrizzGroups _TL_BrizzList;
    BrizzGroups _5_Above_BrizzList;
    BrizzGroups _Eff_BrizzList;
    BrizzGroups _All_BrizzList;
};

}  // namespace marlune
