// The base of the line-up's skills, and the steps that they share. A skill object lasts for one level. It never locks
// the board itself, and what it starts there may go on after it has answered.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "board/BoardEnums.h"
#include "data/DataEnums.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace marlune {

class PieceDefinition;

class FishActiveSkillBase : public Tracked {
public:
    // Also the colour slot of that position's pieces.
    using Position = AllEnum::FishBattlePositionType;

    FishActiveSkillBase(AllEnum::FishActiveSkillType type, Vec3 slotPosition)
        : m_ActiveSkillType(type), m_FishSkillPos(slotPosition) {}

    AllEnum::FishActiveSkillType ActiveSkillType() const { return m_ActiveSkillType; }

    // Called once a frame until it answers that its work is done.
    virtual bool SkillRelease(Position fishBattlePositionType) = 0;

    int FishLevel = 0;

protected:
    // A skill grows every ten levels: the first value is for levels below 10, and the last for all beyond the list.
    template <class T>
    T ByLevel(std::initializer_list<T> tiers) const {
        constexpr int kLevelsPerTier = 10;
        return tiers.begin()[std::clamp(FishLevel / kLevelsPerTier, 0, static_cast<int>(tiers.size()) - 1)];
    }
    // The higher the level, the likelier it is to be 2.
    int OnceOrTwice() const;

    // A light from the fish's slot, for which nothing waits.
    void FlyTo(const Board& cell) const;
    // Flies to the piece, takes its colour and flashes on it.
    void Strike(Board& cell) const;
    // Strikes the piece and gives it a special type.
    void Convert(Board& cell, PieceDefinition& type) const;

private:
    AllEnum::FishActiveSkillType m_ActiveSkillType;
    Vec3 m_FishSkillPos;
};

// In the board's order.
BoardList CellsWhere(const std::function<bool(const Board&)>& isWanted);
// The pieces of a colour that are not special and that powers can reach.
BoardList ReachablePiecesOfColour(int colour);
// Up to so many, each drawn from those that are left.
BoardList DrawCells(BoardList candidates, int count);

// Destroys a cell, and then its row and its column outward, as far as nothing hinders.
void CrossBrizzPower(Board& centre);

}  // namespace marlune
