// Changes to single entries of a layout, for a level editor, and the random scattering of panels.
#include "board/BoardLayout.h"
#include "board/BrizzGameManager.h"
#include "board/types/SubPanelDefinition.h"
#include "engine/base/Random.h"

namespace marlune {
namespace {

// A remainder takes the sign of the dividend, so a negative one is sent to the last value. With a
// count of 5, 4 + 1 gives 0, and 0 - 1 gives -1 and then 4. The count is cast to int because an
// unsigned one would make the sum unsigned too, and it must not be zero.
int Stepped(int value, int step, std::size_t count) {
    const int stepped = (value + step) % static_cast<int>(count);
    return stepped < 0 ? static_cast<int>(count) - 1 : stepped;
}

// Overwrites the entries but keeps the lengths, which the setup code needs when it indexes by
// position.
void Zero(std::initializer_list<std::vector<int>*> arrays) {
    for (std::vector<int>* array : arrays) {
        std::ranges::fill(*array, 0);
    }
}

}  // namespace

void BoardLayout::randomize() {
    // generateNumber indexes these counters by type, so there must be one for each. Starting from
    // zero applies the limits afresh.
    randomPanelCount().assign(panelScripts.size(), 0);
    for (int position = 0; position < std::ssize(panelArray()); ++position) {
        setPanel(position, generateNumber());
    }
}

int BoardLayout::generateNumber() {
    const int type = Random::Range(0, static_cast<int>(panelScripts.size()));
    // A type without an entry among the limits gets 0 and so is never scattered.
    const int limit = type < std::ssize(randomPanelLimit()) ? randomPanelLimit()[type].randomLimit : 0;
    // Type 0 is returned without being counted. With a limit of 3, a fourth panel of a type is
    // refused, because its count is then already 3.
    if (type == 0 || Random::Range(0, 2) == 1 || randomPanelCount()[type] >= limit) {
        return 0;
    }
    ++randomPanelCount()[type];
    return type;
}

// Looks the type up from the stored entry, so a new type must be written before this is called.
void BoardLayout::setDefaultStrength(int position) {
    pStrength().at(position) = panelScripts.at(panelArray().at(position))->defaultStrength;
}

void BoardLayout::setDefaultStrengthMultiPanel(int position, int layer) {
    MultiPanelArray& stack = multiPanelArray().at(position);
    stack.pStrength.at(layer) = panelScripts.at(stack.panelArray.at(layer))->defaultStrength;
}

void BoardLayout::setDefaultStrengthSubPanel(const std::vector<int>& types, std::vector<int>& strengths,
                                             int position) const {
    strengths.at(position) = subPanelScripts.at(types.at(position))->defaultStrength;
}

void BoardLayout::setPanel(int position, int type) {
    panelArray().at(position) = type;
    setDefaultStrength(position);
}

void BoardLayout::setMultiPanel(int position, int layer, int type) {
    // The layer must already exist in both arrays of the stack, since at() throws for a missing
    // one.
    multiPanelArray().at(position).panelArray.at(layer) = type;
    setDefaultStrengthMultiPanel(position, layer);
}

void BoardLayout::setSubPanelTB(int position, int type) {
    subPanelTBArray().at(position) = type;
    setDefaultStrengthSubPanel(subPanelTBArray(), spTBStrength(), position);
}

void BoardLayout::setSubPanelLR(int position, int type) {
    subPanelLRArray().at(position) = type;
    setDefaultStrengthSubPanel(subPanelLRArray(), spLRStrength(), position);
}

void BoardLayout::setSubPanelLRAlt(int position, int type) {
    subPanelLRAltArray().at(position) = type;
    setDefaultStrengthSubPanel(subPanelLRAltArray(), spLRAltStrength(), position);
}

void BoardLayout::togglePanel(int position, int step) {
    setPanel(position, Stepped(panelArray().at(position), step, panelScripts.size()));
}

void BoardLayout::togglePiece(int position, int step) {
    setPiece(position, Stepped(pieceArray().at(position), step, pieceScripts.size()));
}

void BoardLayout::toggleColor(int position, int step) {
    // There is one value more than there are active types, because 0 means no fixed colour. With 6
    // types the entry runs from 0 to 6 and then wraps to 0.
    colorArray().at(position) = Stepped(colorArray().at(position), step, gm.NumOfActiveType + 1);
}

void BoardLayout::toggleMultiPanel(int position, int layer, int step) {
    setMultiPanel(position, layer,
                  Stepped(multiPanelArray().at(position).panelArray.at(layer), step, panelScripts.size()));
}

void BoardLayout::toggleSubPanelTB(int position, int step) {
    setSubPanelTB(position, Stepped(subPanelTBArray().at(position), step, subPanelScripts.size()));
}

void BoardLayout::toggleSubPanelLR(int position, int step) {
    setSubPanelLR(position, Stepped(subPanelLRArray().at(position), step, subPanelScripts.size()));
}

void BoardLayout::toggleSubPanelLRAlt(int position, int step) {
    setSubPanelLRAlt(position, Stepped(subPanelLRAltArray().at(position), step, subPanelScripts.size()));
}

void BoardLayout::resetMe() {
    resetPanelOnly();
    resetPieceOnly();
    resetColorOnly();
    resetSubPanelOnly();
}

void BoardLayout::resetPieceOnly() {
    Zero({&pieceArray()});
}

void BoardLayout::resetColorOnly() {
    Zero({&colorArray()});
    // The weights go too, since setupGamePieces turns to them where the colour entry is 0.
    std::ranges::fill(colorWeight(), WeightedLayout());
}

void BoardLayout::resetPanelOnly() {
    Zero({&panelArray(), &pStrength()});
    // The stacks are replaced as well, because layers in a stack would take precedence over the
    // entries zeroed above.
    std::ranges::fill(multiPanelArray(), MultiPanelArray());
}

void BoardLayout::resetSubPanelOnly() {
    Zero({&subPanelTBArray(), &spTBStrength(), &subPanelLRArray(), &spLRStrength(), &subPanelLRAltArray(),
          &spLRAltStrength()});
}

void BoardLayout::clickAll(int val) {
    // Steps the single panel entries and leaves the stacks as they are.
    for (int position = 0; position < std::ssize(panelArray()); ++position) {
        togglePanel(position, val);
    }
}

}  // namespace marlune
