/*
 * Clears or converts the pieces of one or two colours. The piece acts alone through performPower,
 * or on a swap through powerMatched, which picks a routine by the partner's exact type and hands
 * it to Combine. The swap routines await Merge first, so the effect starts from the drag target.
 * Cells are then lit one at a time with shrinking delays, so that they go together. Two of these
 * pieces swapped with each other ignore colour and send waves over the board instead.
 */
#include "pieces/FivePieces.h"

#include "board/BrizzGameManager.h"
#include "board/types/PanelTypes.h"
#include "engine/base/PickOne.h"
#include "engine/base/Random.h"
#include "engine/reflect/FieldList.h"
#include "pieces/BombPieces.h"
#include "pieces/LinePieces.h"
#include "pieces/NormalPiece.h"
#include "pieces/effects/AnimPlayManager.h"
#include "pieces/effects/EffectPlayManager.h"

namespace marlune {
namespace {

// Beside the origin.
constexpr std::size_t kRunForFive = 4;

// Between one light and the next.
constexpr float kLightStep = 0.05f;
// From the first light until the pieces go.
constexpr float kOwnClearSeconds = 1;
constexpr float kSwappedClearSeconds = 2;
constexpr float kConversionSeconds = 1.5f;
constexpr float kWavePause = 1.5f;
// A pair of these pieces sends one wave, and one more for each of the two that is strengthened.
constexpr int kWavesOfPlainPair = 1;
constexpr int kWavesOfMixedPair = 2;
constexpr int kWavesOfStrengthenedPair = 3;

// The fill check comes first because the other tests read through the piece. Special pieces never
// count, whatever their slotNum, so slotNum is a colour only for ordinary ones.
bool IsTarget(const Board& cell, const std::vector<int>& colours) {
    return cell.isFilled() && !cell.pd()->isSpecial && cell.pnd()->isDestroyable &&
           std::ranges::count(colours, cell.piece()->slotNum) > 0;
}

// An empty cell is not held, as no destruction would ever let go of it.
void DoomInPlace(Board& cell, float delay, int score) {
    cell.gm.destroyInTimeMarked(cell, delay, score);
    cell.isFalling = cell.isFilled();
}

}  // namespace

// Four linked cells and the origin make five, and one axis with that many is enough.
bool SpecialFive::matchConditions(int xPos, int yPos, const MatchRuns& runs) {
    return CreateIf(runs.AxesWithAtLeast(kRunForFive) > 0, xPos, yPos);
}

void ColourPiece::ListFields(FieldList& fields) {
    PieceDefinition::ListFields(fields);
    fields.Add("MergeScore_5HV", MergeScore_5HV);
    fields.Add("MergeScore_5TL", MergeScore_5TL);
    fields.Add("MergeScore_55", MergeScore_55);
}

// In front of the partner that comes to share its place.
void ColourPiece::extraPiecePositioning(SceneObject& thisPiece) {
    // GamePiece::dressMe calls this after scaling the skin, so the shift uses the final depth. It
    // also sets the position anew each time, so repeated dressing does not add up the shifts.
    thisPiece.SetLocalPosition(thisPiece.LocalPosition() - kForward * thisPiece.LocalScale().z);
}

bool ColourPiece::performPower(CellPos arrayRef) {
    const int colour = Random::Range(0, Cgm().NumOfActiveType);
    // There is no partner to give a colour, so one is drawn from 0 to NumOfActiveType - 1, and the
    // null cell tells the routine that it works alone.
    StartRoutine(specialFiveColored(arrayRef, Cgm().iBoard(arrayRef), nullptr, colour, kOwnClearSeconds));
    return false;
}

bool ColourPiece::powerMatched(CellPos posA, CellPos posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) {
    PieceDefinition* partner = otherGp.pd.Get();
    // The routines outlive this call, so they get shared handles rather than the references.
    const Piece own = thisGp.shared_from_this();
    const Piece other = otherGp.shared_from_this();
    if (IsExactly<NormalPiece>(partner)) {
        return Combine(execute, specialMergeFive(posA, posB, own, other, kSwappedClearSeconds));
    }
    if (IsExactly<SpecialFive>(partner)) {
        const int waves = m_IsStrengthened ? kWavesOfMixedPair : kWavesOfPlainPair;
        return Combine(execute, IntensifyDoPowerMergeFiveFive(posA, posB, waves));
    }
    if (IsExactly<IntensifySpecialFive>(partner)) {
        // A plain piece declines this partner. The mixed pair is answered from the strengthened
        // side, in the SpecialFive branch above, with two waves.
        return m_IsStrengthened &&
               Combine(execute, IntensifyDoPowerMergeFiveFive(posA, posB, kWavesOfStrengthenedPair));
    }
    if (IsLinePiece(partner)) {
        return Combine(execute, doPowerMergeFiveVH(posA, posB, own, other, kConversionSeconds));
    }
    if (IsExactly<BombPiece>(partner)) {
        return Combine(execute, doPowerMergeFiveX(posA, posB, own, other, kConversionSeconds));
    }
    if (IsIntensifyLinePiece(partner)) {
        return Combine(execute, m_IsStrengthened
                                    ? IntensifyDoPowerMergeFiveVH(posA, posB, own, other, kConversionSeconds)
                                    : doPowerMergeFiveIntensifyVH(posA, posB, own, other, kConversionSeconds));
    }
    // A partner of a type not named in this method gives false, and no routine is made for it.
    return IsExactly<IntensifyBombPiece>(partner) &&
           Combine(execute, m_IsStrengthened ? IntensifyDoPowerMergeFiveX(posA, posB, own, other, kConversionSeconds)
                                             : doPowerMergeFiveIntensifyX(posA, posB, own, other, kConversionSeconds));
}

ColourPiece::Conversion ColourPiece::ToIntensifyLines() const {
    return {{&Cgm().PieceType<IntensifyHorizontalPiece>(), &Cgm().PieceType<IntensifyVerticalPiece>()}, MergeScore_5HV};
}

ColourPiece::Conversion ColourPiece::ToIntensifyBombs() const {
    return {{&Cgm().PieceType<IntensifyBombPiece>()}, MergeScore_5TL};
}

// The strengthened form spares by the change flag here too, and not only ice.
Routine ColourPiece::doPowerMergeFiveVH(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay) {
    const Conversion conversion{
        {&Cgm().PieceType<HorizontalPiece>(), &Cgm().PieceType<VerticalPiece>()}, MergeScore_5HV, !m_IsStrengthened};
    // ConvertColours takes the conversion by value, so its own frame keeps a copy after this local
    // is gone. This method is no coroutine: it builds the conversion as soon as it is called.
    return ConvertColours(posA, posB, std::move(thisGp), std::move(otherGp), conversion, delay);
}

Routine ColourPiece::doPowerMergeFiveX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay) {
    const Conversion conversion{{&Cgm().PieceType<BombPiece>()}, MergeScore_5TL, !m_IsStrengthened};
    return ConvertColours(posA, posB, std::move(thisGp), std::move(otherGp), conversion, delay);
}

Routine ColourPiece::doPowerMergeFiveIntensifyVH(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay) {
    return ConvertColours(posA, posB, std::move(thisGp), std::move(otherGp), ToIntensifyLines(), delay);
}

Routine ColourPiece::doPowerMergeFiveIntensifyX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay) {
    return ConvertColours(posA, posB, std::move(thisGp), std::move(otherGp), ToIntensifyBombs(), delay);
}

// The strengthened form converts in just the same way.
Routine ColourPiece::IntensifyDoPowerMergeFiveVH(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay) {
    return doPowerMergeFiveIntensifyVH(posA, posB, std::move(thisGp), std::move(otherGp), delay);
}

Routine ColourPiece::IntensifyDoPowerMergeFiveX(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay) {
    return doPowerMergeFiveIntensifyX(posA, posB, std::move(thisGp), std::move(otherGp), delay);
}

std::vector<int> ColourPiece::ColoursWith(int slotNum) const {
    const int colours = Cgm().NumOfActiveType;
    if (!m_IsStrengthened || colours < 2) {
        return {slotNum};
    }
    // The offset runs from 1 to colours - 1, so the second colour always differs from the first.
    // With 5 colours, slotNum 3 and offset 4 give 7 % 5 = 2. With fewer than two colours there is
    // no valid offset, hence the early return.
    return {slotNum, (slotNum + Random::Range(1, colours)) % colours};
}

Routine ColourPiece::specialFiveColored(CellPos arrayRef, Ref<Board> thisBd, Ref<Board> otherBd, int slotNum,
                                        float delay) {
    const Vec3 source = Cgm().getBoardPosition(arrayRef);
    if (otherBd) {
        DoomInPlace(*otherBd, delay, destoryScore);
    }
    DoomInPlace(*thisBd, delay, destoryScore);
    // The second colour is random, so the list is drawn once and kept for the whole scan.
    const std::vector<int> colours = ColoursWith(slotNum);
    EffectPlayManager::Instance().DoFiveBrizzShowEffAnim(source, delay);
    co_await WaitSeconds(kLightStep);

    // Each is given less time than the last, so that they all go together.
    int lights = 0;
    // The scan pauses after each light, so a cell is judged when its turn comes and not as the
    // board stood at the start.
    for (Board* cell : Cgm().board) {
        // Only the plain form passes over the partner's cell, which was doomed above with the full
        // delay.
        if (IsTarget(*cell, colours) && (m_IsStrengthened || cell != otherBd.Get())) {
            // With a delay of 1 the first light gets 1 s, the next 0.95 s but 0.05 s later, and so
            // on to the same end. After about 20 lights nothing is left, and later cells get one
            // light step each.
            const float remaining = delay - kLightStep * lights++;
            Cgm().destroyInTime(*cell, remaining > 0 ? remaining : kLightStep, destoryScore);
            AnimPlayManager::Instance().DoFiveBrizzEffAnim(source, cell->position, remaining);
            co_await WaitSeconds(kLightStep);
        }
    }
}

Routine ColourPiece::specialMergeFive(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, float delay) {
    co_await Merge(posA, posB, false);
    // The cells and the partner's colour are read only after the merge, through handles that keep
    // both pieces alive meanwhile.
    co_await specialFiveColored(posB, thisGp->master, otherGp->master, otherGp->slotNum, delay);
}

Routine ColourPiece::ConvertColours(CellPos posA, CellPos posB, Piece thisGp, Piece otherGp, Conversion conversion,
                                    float delay) {
    // The colour is left to chance and not taken from the partner, whose type decides only what
    // the pieces become.
    const int firstColour = Random::Range(0, Cgm().NumOfActiveType);
    co_await Merge(posA, posB, true);
    const std::vector<int> colours = ColoursWith(firstColour);
    EffectPlayManager::Instance().DoFiveBrizzShowEffAnim(thisGp->position, delay);
    co_await WaitSeconds(kLightStep);

    // The partner takes the first light, which is why the count below starts at 1. With a delay of
    // 1.5 the converted pieces get 1.45, 1.40 and so on, and go one light step before the pair.
    Cgm().destroyInTime(*otherGp, delay, conversion.score);
    AnimPlayManager::Instance().DoFiveBrizzEffAnim(thisGp->position, otherGp->position, delay);
    Cgm().destroyInTimeMarked(*thisGp, delay, conversion.score);

    int lights = 1;
    for (Board* cell : Cgm().board) {
        // This is worked out before IsTarget, for empty cells too, so every cell of the board
        // needs a panel type.
        const bool isSpared =
            conversion.sparesOnlyIce ? IsExactly<IceLayerPanel>(cell->pnd()) : !cell->pnd()->isSpecialChange;
        if (IsTarget(*cell, colours) && !isSpared) {
            const float remaining = delay - kLightStep * lights++;
            // The slot is reset before the type changes, because specialMe dresses the piece at
            // once and picks the skin by slotNum.
            cell->piece()->slotNum = 0;
            cell->piece()->specialMe(*PickOne(conversion.kinds));
            AnimPlayManager::Instance().DoFiveBrizzEffAnim(thisGp->position, cell->position, remaining);
            // Doomed only after the change, so that what goes at the end is the new special and
            // not the ordinary piece.
            Cgm().destroyInTime(*cell, remaining, conversion.score);
            co_await WaitSeconds(kLightStep);
        }
    }
}

Routine ColourPiece::IntensifyDoPowerMergeFiveFive(CellPos posA, CellPos posB, int num) {
    co_await Merge(posA, posB, false);
    doPowerMergeFiveFive(posA, posB);
    // The first wave has gone already, so the loop adds num - 1 more. Three waves start 0, 1.5 and
    // 3 seconds after the merge.
    for (int wave = 1; wave < num; ++wave) {
        co_await WaitSeconds(kWavePause);
        doPowerMergeFiveFive(posA, posB);
    }
}

void ColourPiece::doPowerMergeFiveFive(CellPos posA, CellPos posB) const {
    DestroyPair(posA, posB, 0, MergeScore_55);
    // The offsets reach a full board width and height each way, so the waves cover the board
    // wherever posB lies. Many positions fall outside it, and Strike is given whatever Find
    // returns for them.
    for (int columns = 0; columns < Cgm().boardWidth; ++columns) {
        for (int rows = 0; rows < Cgm().boardHeight; ++rows) {
            const auto strike = [&](int x, int y) {
                // The delay grows with columns plus rows, so the wave spreads as a diamond: a cell
                // 2 columns and 1 row away is struck after 3 steps.
                Strike(Cgm().board.Find(posB.x + x, posB.y + y), (columns + rows) * kWaveStep, MergeScore_55);
            };
            // On an axis the four sign combinations give only two cells. Without this test, offset
            // (0, 2) would be struck again as (-0, 2).
            if (columns != 0 && rows != 0) {
                strike(-columns, -rows);
                strike(columns, rows);
            }
            strike(-columns, rows);
            strike(columns, -rows);
        }
    }
}

}  // namespace marlune
