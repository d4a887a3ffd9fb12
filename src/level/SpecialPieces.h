// The special pieces that the level's own features put on the board. All of them take the first colour slot.
#pragma once

#include "engine/base/Ref.h"

namespace marlune {

class Board;
class PieceDefinition;

inline constexpr int kSpecialColourSlot = 0;
// Of the light that flies to a cell, and of the flash on it.
inline constexpr float kConversionEffectSeconds = 0.5f;

enum class SpecialKind { Line = 1, Bomb, Five };

SpecialKind RandomSpecialKind();
// A line piece lies either way with equal chance.
PieceDefinition& SpecialType(SpecialKind kind);
PieceDefinition& IntensifiedType(SpecialKind kind);

// Silently, and only if the cell still holds a piece: this follows a flight, during which the board goes on.
void RedressAsSpecial(Ref<Board> cell, PieceDefinition& type);

}  // namespace marlune
