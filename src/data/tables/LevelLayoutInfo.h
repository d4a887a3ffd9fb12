// The board of one level, as its binary file holds it. A cell array has BoardWidth x BoardHeight entries and starts
// with the top row; an edge array has one more each way and starts with the bottom row.
#pragma once

#include <optional>

#include "engine/reflect/FieldList.h"

namespace marlune {

// How many panels of one kind a random draw may place.
struct PanelLimit {
    static constexpr std::string_view kTypeName = "PanelLimit";

    std::string name;
    int randomLimit = 0;

    void ListFields(FieldList& fields);
};

// One cell's stack of panels, bottom first. Unless it is empty it takes the place of the cell's single panel.
struct MultiPanelArray {
    static constexpr std::string_view kTypeName = "MultiPanelArray";

    std::vector<int> panelArray;
    std::vector<int> pStrength;

    void ListFields(FieldList& fields);
};

// The weight of each colour in one cell's random draw.
struct WeightedLayout {
    static constexpr std::string_view kTypeName = "WeightedLayout";

    std::string name;
    bool useWeights = false;
    std::vector<int> weights;

    void ListFields(FieldList& fields);
};

struct LevelLayoutInfo {
    static constexpr std::string_view kTypeName = "LevelLayoutInfo";
    // The strongest that a layer of a kind that breaks visibly can be: such a kind has a break effect for every
    // strength up to this, named after it.
    static constexpr int kMostPanelStrength = 4;
    // Far more than any level uses, and few enough cells that a board of this size builds at once.
    static constexpr int kMostBoardSide = 32;
    static constexpr int kMostColours = 6;
    // So that the weights of all the colours add up without overflow.
    static constexpr int kMostColourWeight = 1'000'000;

    int SeaAreaID = 1;
    int LevelID = 1;
    int NumOfActiveType = 6;  // colours in play
    int BoardWidth = 8;
    int BoardHeight = 8;
    Array<PanelLimit> randomPanelLimit;
    Array<int> randomPanelCount;
    Array<int> PanelArray;
    Array<int> PStrength;
    Array<MultiPanelArray> multiPanelArray;
    Array<int> subPanelTBArray;
    Array<int> spTBStrength;
    Array<int> subPanelLRArray;
    Array<int> spLRStrength;
    Array<int> subPanelLRAltArray;  // hexagon boards only
    Array<int> spLRAltStrength;
    Array<int> PieceArray;  // a special piece, or 0
    Array<int> ColorArray;  // a fixed colour, or 0
    std::vector<WeightedLayout> ColorWeight;

    LevelLayoutInfo() { Resize(BoardWidth, BoardHeight); }

    // Makes it a blank board of that size.
    void Resize(int width, int height);
    // Rows count up from the bottom.
    int CellIndex(int x, int y) const { return (BoardHeight - 1 - y) * BoardWidth + x; }
    int EdgeIndex(int x, int y) const { return y * (BoardWidth + 1) + x; }

    // What makes the record unusable on any board, if anything: its size, its colours, an array too short for it, or
    // a negative number. Whether its types are known is up to the board that it is laid on.
    std::optional<std::string> FindFault() const;

    void ListFields(FieldList& fields);
};

}  // namespace marlune
