/*
 * Lists the layout's fields for storage, sizes a blank board and checks a record before it is laid
 * out. Resize and FindFault share one rule: a cell array holds width x height values and an edge
 * array (width + 1) x (height + 1). A change to either size must be made in both, and in the index
 * functions of the header.
 */
#include "data/tables/LevelLayoutInfo.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "data/storage/RecordFields.h"

namespace marlune {
namespace {

// The first `count` values are there, and none is negative.
bool HoldsCounts(std::span<const int> values, std::size_t count, int most = std::numeric_limits<int>::max()) {
    // The size is tested first because first(count) is undefined on a shorter span. Values after
    // the first `count` are not looked at.
    return values.size() >= count &&
           std::ranges::all_of(values.first(count), [most](int value) { return value >= 0 && value <= most; });
}

}  // namespace

void PanelLimit::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, name, randomLimit);
}

void MultiPanelArray::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, panelArray, pStrength);
}

void WeightedLayout::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, name, useWeights, weights);
}

void LevelLayoutInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, SeaAreaID, LevelID, NumOfActiveType, BoardWidth, BoardHeight, randomPanelLimit,
                   randomPanelCount, PanelArray, PStrength, multiPanelArray, subPanelTBArray, spTBStrength,
                   subPanelLRArray, spLRStrength, subPanelLRAltArray, spLRAltStrength, PieceArray, ColorArray,
                   ColorWeight);
}

// Discards whatever the board's arrays held; nothing is carried over to the new size. The ids, the
// number of colours and the random panel lists stay as they are.
void LevelLayoutInfo::Resize(int width, int height) {
    BoardWidth = width;
    BoardHeight = height;
    const int cells = width * height;
    for (Array<int>* array : {&PanelArray, &PStrength, &PieceArray, &ColorArray}) {
        array->assign(cells, 0);
    }
    multiPanelArray.assign(cells, {});
    ColorWeight.assign(cells, {});
    // Edges lie on both sides of every cell, hence one more each way: an 8 x 8 board has 64 cells
    // and 9 x 9 = 81 edges.
    for (Array<int>* array : {&subPanelTBArray, &spTBStrength, &subPanelLRArray, &spLRStrength}) {
        array->assign((width + 1) * (height + 1), 0);
    }
    // Empty means that the board has no second set of edges, which FindFault accepts. A hexagon
    // board has to have them filled in afterwards.
    subPanelLRAltArray.clear();
    spLRAltStrength.clear();
}

}  // namespace marlune

namespace marlune {

std::optional<std::string> LevelLayoutInfo::FindFault() const {
    const auto isSide = [](int side) { return side >= 1 && side <= kMostBoardSide; };
    // The sides come first since every count below is worked out from them. Within this bound
    // there are at most 32 x 32 = 1024 cells and 33 x 33 = 1089 edges.
    if (!isSide(BoardWidth) || !isSide(BoardHeight)) {
        return fmt::format("the board is not from 1 to {} cells each way", kMostBoardSide);
    }
    if (NumOfActiveType < 1 || NumOfActiveType > kMostColours) {
        return fmt::format("the number of colours is not from 1 to {}", kMostColours);
    }
    const std::size_t cells = static_cast<std::size_t>(BoardWidth) * BoardHeight;
    // Each panel in a stack needs a strength; spare strengths are ignored, and an empty stack
    // passes.
    const auto isStack = [](const MultiPanelArray& stack) {
        return HoldsCounts(stack.panelArray, stack.panelArray.size()) &&
               HoldsCounts(stack.pStrength, stack.panelArray.size());
    };
    // The length of multiPanelArray must be tested before begin() + cells is formed, which would
    // otherwise run past its end.
    if (!HoldsCounts(PanelArray, cells) || !HoldsCounts(PStrength, cells) || multiPanelArray.size() < cells ||
        !std::all_of(multiPanelArray.begin(), multiPanelArray.begin() + cells, isStack)) {
        return "a panel is missing or negative";
    }
    if (!HoldsCounts(PieceArray, cells)) {
        return "a piece is missing or negative";
    }
    // Checks the weights that are there, not how many there are or whether useWeights is set. Six
    // colours at the bound add up to 6,000,000, well within an int.
    const auto isWeighting = [](const WeightedLayout& cell) {
        return HoldsCounts(cell.weights, cell.weights.size(), kMostColourWeight);
    };
    if (!HoldsCounts(ColorArray, cells) || ColorWeight.size() < cells ||
        !std::all_of(ColorWeight.begin(), ColorWeight.begin() + cells, isWeighting)) {
        return fmt::format("a colour is missing, negative, or weighs more than {}", kMostColourWeight);
    }
    const std::size_t edges = static_cast<std::size_t>(BoardWidth + 1) * (BoardHeight + 1);
    const auto areEdges = [edges](const Array<int>& types, const Array<int>& strengths) {
        return HoldsCounts(types, edges) && HoldsCounts(strengths, edges);
    };
    // The second set of edges is for hexagon boards only.
    if (!areEdges(subPanelTBArray, spTBStrength) || !areEdges(subPanelLRArray, spLRStrength) ||
        (!subPanelLRAltArray.empty() && !areEdges(subPanelLRAltArray, spLRAltStrength))) {
        return "an edge is missing or negative";
    }
    return std::nullopt;
}

}  // namespace marlune
