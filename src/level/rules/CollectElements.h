// What a destroyed piece or panel counts as, for a level's target and, through levelgains::AchievementOfElement, for
// the player's achievements.
#pragma once

#include "data/DataEnums.h"

namespace marlune {

class PanelDefinition;
class PieceDefinition;

// Both give None for what counts as nothing, such as a special piece.
AllEnum::GameCollectElement ElementOfPiece(const PieceDefinition* type, int slotNum);
AllEnum::GameCollectElement ElementOfPanel(const PanelDefinition* type);

}  // namespace marlune
