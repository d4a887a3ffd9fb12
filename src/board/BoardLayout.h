// Lays a level's layout record out on a freshly built board: panels, edges, placed pieces and colours.
// It works on the record's own arrays, so that what the editing operations change is the record.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/BoardEnums.h"
#include "data/tables/LevelLayoutInfo.h"

namespace marlune {

class BrizzGameManager;
class PanelDefinition;
class PieceDefinition;
class SubPanelDefinition;

// The layout's parameters as one record. Cell arrays start with the top row, edge arrays with the bottom row.
struct BoardLayoutParms {
    int boardWidth = 0;
    int boardHeight = 0;
    std::vector<PanelLimit> randomPanelLimit;
    std::vector<int> randomPanelCount;
    std::vector<int> panelArray;
    std::vector<int> pStrength;
    std::vector<MultiPanelArray> multiPanelArray;
    std::vector<int> subPanelTBArray;
    std::vector<int> spTBStrength;
    std::vector<int> subPanelLRArray;
    std::vector<int> spLRStrength;
    std::vector<int> subPanelLRAltArray;
    std::vector<int> spLRAltStrength;
    std::vector<int> pieceArray;
    std::vector<int> colorArray;
    std::vector<WeightedLayout> colorWeight;
};

class BoardLayout {
public:
    explicit BoardLayout(BrizzGameManager& cgm);

    // What keeps this board from using a record, if anything.
    std::optional<std::string> FindFault(const LevelLayoutInfo& layout) const;
    // Binds to the record, which it shares.
    void ReadBoardLayoutParms(std::shared_ptr<LevelLayoutInfo> layout);

    // The record's arrays. Cell arrays start with the top row, edge arrays with the bottom row.
    std::vector<PanelLimit>& randomPanelLimit() const { return Record().randomPanelLimit; }
    std::vector<int>& randomPanelCount() const { return Record().randomPanelCount; }
    std::vector<int>& panelArray() const { return Record().PanelArray; }
    std::vector<int>& pStrength() const { return Record().PStrength; }
    std::vector<MultiPanelArray>& multiPanelArray() const { return Record().multiPanelArray; }
    std::vector<int>& subPanelTBArray() const { return Record().subPanelTBArray; }
    std::vector<int>& spTBStrength() const { return Record().spTBStrength; }
    std::vector<int>& subPanelLRArray() const { return Record().subPanelLRArray; }
    std::vector<int>& spLRStrength() const { return Record().spLRStrength; }
    std::vector<int>& subPanelLRAltArray() const { return Record().subPanelLRAltArray; }
    std::vector<int>& spLRAltStrength() const { return Record().spLRAltStrength; }
    std::vector<int>& pieceArray() const { return Record().PieceArray; }
    std::vector<int>& colorArray() const { return Record().ColorArray; }
    std::vector<WeightedLayout>& colorWeight() const { return Record().ColorWeight; }
    int boardWidth = 0;
    int boardHeight = 0;

    // The panels and then the edges.
    void setupGamePanels();
    void setupGameSubPanels();
    void setupGamePieces();

    // For a level editor (BoardLayoutEditing.cpp). A toggle adds a step and wraps round. A panel or edge that is
    // changed takes its type's default strength.
    void randomize();
    void togglePanel(int position, int step);
    void togglePiece(int position, int step);
    void toggleColor(int position, int step);
    void toggleMultiPanel(int position, int layer, int step);
    void toggleSubPanelTB(int position, int step);
    void toggleSubPanelLR(int position, int step);
    void toggleSubPanelLRAlt(int position, int step);
    void setPanel(int position, int type);
    void setPiece(int position, int type) { pieceArray().at(position) = type; }
    void setMultiPanel(int position, int layer, int type);
    void setSubPanelTB(int position, int type);
    void setSubPanelLR(int position, int type);
    void setSubPanelLRAlt(int position, int type);
    void resetMe();
    void resetPieceOnly();
    void resetColorOnly();
    void resetPanelOnly();
    void resetSubPanelOnly();
    void clickAll(int val);

    bool randomOnStart = false;

private:
    LevelLayoutInfo& Record() const;
    Board& CellAt(int position) const;
    void PickWeightedColour(Board& cell, const std::vector<int>& weights);
    void postPrestartMatch();
    // Whether a run starts at this cell; if so, one of its cells has been given a new colour.
    bool findPrematches(Board& origin);

    int generateNumber();
    void setDefaultStrength(int position);
    void setDefaultStrengthMultiPanel(int position, int layer);
    void setDefaultStrengthSubPanel(const std::vector<int>& types, std::vector<int>& strengths, int position) const;

    BrizzGameManager& gm;
    const std::vector<Ref<PanelDefinition>>& panelScripts;
    const std::vector<Ref<PieceDefinition>>& pieceScripts;
    const std::vector<Ref<SubPanelDefinition>>& subPanelScripts;
    std::shared_ptr<LevelLayoutInfo> m_Record;
    // The cells whose colour the layout chose.
    BoardList isManual;
    // Kept for editing tools; the game reads neither.
    int currentLevelNum = 1;
    WeightedLayout displayedWeight;
};

}  // namespace marlune
