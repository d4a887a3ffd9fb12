/*
 * Tells which achievement a cleared element counts for, by a lookup in a fixed table.
 */
#include "data/tables/LevelGains.h"

#include <map>

namespace marlune::levelgains {
namespace {

using enum AllEnum::GameCollectElement;
using enum AllEnum::AchievementEnumType;

// Some pairs differ in name: red pieces count for TotalClearPink, and fodder for TotalFeedProp.
const std::map<AllEnum::GameCollectElement, AllEnum::AchievementEnumType> kAchievements = {
    {GCP_Piece_Blue, TotalClearBlue},          {GCP_Piece_Yellow, TotalClearYellow},
    {GCP_Piece_Purple, TotalClearPurple},      {GCP_Piece_Red, TotalClearPink},
    {GCP_Piece_Green, TotalClearGreen},        {GCP_Piece_Orange, TotalClearOrange},
    {GCP_Piece_Fodder, TotalFeedProp},         {GCP_Piece_LemnaMinor, TotalClearDuckweed},
    {GCP_Panel_IceLayer, TotalClearIce},       {GCP_Panel_WeedsHeap, TotalClearGrass},
    {GCP_Panel_SeaGarbage, TotalClearRubbish}, {GCP_Panel_Ink, TotalClearInk},
};

}  // namespace

// An element without a row gives nothing, so callers must test the result before they use it.
std::optional<AllEnum::AchievementEnumType> AchievementOfElement(AllEnum::GameCollectElement element) {
    const auto row = kAchievements.find(element);
    return row == kAchievements.end() ? std::nullopt : std::optional(row->second);
}

}  // namespace marlune::levelgains
