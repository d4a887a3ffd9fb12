/*
 * Copies the place and slot number of cleared cells into groups and turns those groups into text.
 * Making a record raises a flag on the cell, and that shared flag makes any later record of the
 * same cell come out empty. Groups are held by shared pointer, so whoever receives one can add to
 * it or mark it as dealt with, and the emptiness checks see the change. Clearing the lists drops
 * the records but leaves the flags on the cells as they are.
 */
#include "board/ClearRecords.h"

#include "board/BrizzGameManager.h"

namespace marlune {
namespace {

// Names a list by pointer to member, so that one table serves any BrizzPieceInfo.
struct KindList {
    const char* label;
    BrizzGroups BrizzPieceInfo::*groups;
};

// The order here is the order in the text. IsNotEmpty() and ToString() see only the lists named
// here, so a new kind needs an entry, and _All_BrizzList stays out of both.
constexpr std::array<KindList, 6> kKindLists{{
    {"<_3_BrizzList>", &BrizzPieceInfo::_3_BrizzList},
    {"<_2x2_BrizzList>", &BrizzPieceInfo::_2x2_BrizzList},
    {"<_4_VH_BrizzList>", &BrizzPieceInfo::_4_VH_BrizzList},
    {"<_TL_BrizzList>", &BrizzPieceInfo::_TL_BrizzList},
    {"<_5_Above_BrizzList>", &BrizzPieceInfo::_5_Above_BrizzList},
    {"<_Eff_BrizzList>", &BrizzPieceInfo::_Eff_BrizzList},
}};

// Rounds to one decimal, so 2.46 is written as 2.5.
std::string TextOf(Vec3 vector) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

std::string TextOf(std::string label, const BrizzGroups& groups) {
    for (const std::shared_ptr<BrizzPieces>& group : groups) {
        label += group->ToString();
    }
    return label;
}

}  // namespace

// isEmpty is worked out before the body raises the flag; the other way round, every record would
// count as empty.
BrizzPiece::BrizzPiece(Board& cell) : isEmpty(!cell.isFilled() || cell.isFlagBrizzAdd) {
    if (isEmpty) {
        return;
    }
    cell.isFlagBrizzAdd = true;
    X = cell.arrayRef.x;
    Y = cell.arrayRef.y;
    slotNum = cell.piece()->slotNum;
    position = cell.position;
    localPos = cell.localPos;
}

std::string BrizzPiece::ToString() const {
    return fmt::format("<piece> x={},y={},slotNum{},pos={},locPos={}.", X, Y, slotNum, TextOf(position),
                       TextOf(localPos));
}

std::string BrizzPieces::ToString() const {
    std::string text = "<BrizzPieces>";
    for (const BrizzPiece& record : brizzPiecesList) {
        text += record.ToString();
    }
    return text;
}

BrizzPanel::BrizzPanel(const BoardPanel& stack)
    : X(stack.master->arrayRef.x),
      Y(stack.master->arrayRef.y),
      position(stack.master->position),
      localPos(stack.master->localPos) {}

std::shared_ptr<BrizzPieces> BrizzDataInfo::addPiece(int xPos, int yPos, const MatchRuns& runs) {
    const std::shared_ptr<BrizzPieces> group = addPiece(QuorlUtils::cgm->board(xPos, yPos));
    // These cells are marked with isFlagAdd so that the loop below skips them when a run holds
    // them too. The starting cell gets no such mark: if a run holds it, a second record with
    // isEmpty set joins the group, so readers must look at isEmpty.
    for (Board* cell : runs.linkedCubesXY) {
        group->addPiece(*cell);
        cell->isFlagAdd = true;
    }
    for (const BoardList* run :
         {&runs.linkedCubesX, &runs.linkedCubesY, &runs.linkedCubesTRBL, &runs.linkedCubesTLBR}) {
        for (Board* cell : *run) {
            if (!cell->isFlagAdd) {
                group->addPiece(*cell);
            }
        }
    }
    return group;
}

std::shared_ptr<BrizzPieces> BrizzDataInfo::addPiece(std::vector<BrizzPiece> records) {
    // The caller gets the same group that is stored, which is how the overload for runs can go on
    // filling it.
    return BrizzData.emplace_back(std::make_shared<BrizzPieces>(BrizzPieces{.brizzPiecesList = std::move(records)}));
}

std::vector<BrizzPiece> BrizzDataInfo::ChangeBrizzPieces(const BoardList& cells) {
    std::vector<BrizzPiece> records;
    for (Board* cell : cells) {
        // Making a record raises the flag, so a filled cell listed twice is recorded once. An
        // empty cell without the flag still yields a record with isEmpty set.
        if (!cell->isFlagBrizzAdd) {
            records.emplace_back(*cell);
        }
    }
    return records;
}

bool BrizzDataInfo::PieceDataIsNotEmpty() const {
    // With no groups at all, all_of is true and the answer is false.
    return !std::ranges::all_of(BrizzData, &BrizzPieces::isDealWith);
}

bool BrizzDataInfo::PanelDataIsNotEmpty() const {
    return !std::ranges::all_of(BrizzPanelData, &BrizzPanel::isDealWith);
}

void BrizzDataInfo::Clear() {
    BrizzData.clear();
    BrizzPanelData.clear();
}

std::string BrizzDataInfo::ToString() const {
    return TextOf("<BrizzDataInfo>", BrizzData);
}

// Assigns a fresh value that carries over only _All_BrizzList, so a list added to the struct later
// is emptied here without further change.
void BrizzPieceInfo::clear() {
    *this = {._All_BrizzList = _All_BrizzList};
}

bool BrizzPieceInfo::IsNotEmpty() const {
    return std::ranges::any_of(kKindLists, [this](const KindList& kind) { return !(this->*kind.groups).empty(); });
}

std::string BrizzPieceInfo::ToString() const {
    std::string text;
    for (const KindList& kind : kKindLists) {
        text += TextOf(kind.label, this->*kind.groups);
    }
    return text;
}

std::string BrizzPieceInfo::ToStringAll() const {
    return TextOf("<_All_BrizzList>", _All_BrizzList);
}

}  // namespace marlune
