#include "data/tables/LevelLayoutInfo.h"

#include "data/storage/RecordFields.h"

namespace marlune {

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

void LevelLayoutInfo::Resize(int width, int height) {
    BoardWidth = width;
    BoardHeight = height;
    const int cells = width * height;
    for (Array<int>* array : {&PanelArray, &PStrength, &PieceArray, &ColorArray}) {
        array->assign(cells, 0);
    }
    multiPanelArray.assign(cells, {});
    ColorWeight.assign(cells, {});
    for (Array<int>* array : {&subPanelTBArray, &spTBStrength, &subPanelLRArray, &spLRStrength}) {
        array->assign((width + 1) * (height + 1), 0);
    }
    subPanelLRAltArray.clear();
    spLRAltStrength.clear();
}

}  // namespace marlune
