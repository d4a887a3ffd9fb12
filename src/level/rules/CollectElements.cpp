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
using enum AllEnum::AchievementEnumType;

const std::map<std::type_index, Element> kElementOfType = {
    {typeid(FodderPiece), GCP_Piece_Fodder},       {typeid(LemnaMinorPiece), GCP_Piece_LemnaMinor},
    {typeid(IceLayerPanel), GCP_Panel_IceLayer},   {typeid(SeaGarbagePanel), GCP_Panel_SeaGarbage},
    {typeid(WeedsHeapPanel), GCP_Panel_WeedsHeap}, {typeid(InkPanel), GCP_Panel_Ink},
};

const std::map<Element, AllEnum::AchievementEnumType> kAchievements = {
    {GCP_Piece_Blue, TotalClearBlue},          {GCP_Piece_Yellow, TotalClearYellow},
    {GCP_Piece_Purple, TotalClearPurple},      {GCP_Piece_Red, TotalClearPink},
    {GCP_Piece_Green, TotalClearGreen},        {GCP_Piece_Orange, TotalClearOrange},
    {GCP_Piece_Fodder, TotalFeedProp},         {GCP_Piece_LemnaMinor, TotalClearDuckweed},
    {GCP_Panel_IceLayer, TotalClearIce},       {GCP_Panel_WeedsHeap, TotalClearGrass},
    {GCP_Panel_SeaGarbage, TotalClearRubbish}, {GCP_Panel_Ink, TotalClearInk},
};

Element ElementOfType(const Component* type) {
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

std::optional<AllEnum::AchievementEnumType> AchievementOfElement(Element element) {
    const auto row = kAchievements.find(element);
    return row == kAchievements.end() ? std::nullopt : std::optional(row->second);
}

}  // namespace marlune
