/*
 * Turns a destroyed piece or panel into the element it counts as: a normal piece through its slot
 * number, anything else through one table keyed by exact runtime type.
 */
#include "level/rules/CollectElements.h"

#include <map>
#include <typeindex>

#include "board/types/PanelTypes.h"
#include "pieces/GoalPieces.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

using Element = AllEnum::GameCollectElement;
using enum AllEnum::GameCollectElement;

const std::map<std::type_index, Element> kElementOfType = {
    {typeid(FodderPiece), GCP_Piece_Fodder},       {typeid(LemnaMinorPiece), GCP_Piece_LemnaMinor},
    {typeid(IceLayerPanel), GCP_Panel_IceLayer},   {typeid(SeaGarbagePanel), GCP_Panel_SeaGarbage},
    {typeid(WeedsHeapPanel), GCP_Panel_WeedsHeap}, {typeid(InkPanel), GCP_Panel_Ink},
};

Element ElementOfType(const Component* type) {
    // A null pointer finds no row. typeid gives the dynamic type, so a class derived from a listed
    // one needs a row of its own, or it counts as None.
    const auto row = type ? kElementOfType.find(typeid(*type)) : kElementOfType.end();
    return row == kElementOfType.end() ? None : row->second;
}

}  // namespace

Element ElementOfPiece(const PieceDefinition* type, int slotNum) {
    return IsExactly<NormalPiece>(type) ? static_cast<Element>(slotNum) : ElementOfType(type);
}

Element ElementOfPanel(const PanelDefinition* type) {
    return ElementOfType(type);
}

}  // namespace marlune
