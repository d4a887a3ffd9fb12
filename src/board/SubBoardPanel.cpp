/*
 * Keeps a border's definition, durability and skin in step, and asks the definition how the border
 * behaves. A new type goes through ChangeType, which swaps the definition, and then through
 * initPanels, which builds the skin before it calls the create hook. setStrength rebuilds the skin
 * alone and calls no hook. A border without a definition has no skin and blocks nothing.
 */
#include "board/SubBoardPanel.h"

#include "board/BrizzGameManager.h"
#include "board/types/SubPanelDefinition.h"

namespace marlune {
namespace {

struct Placement {
    // From the first owner, in cells.
    Vec2 offset;
    float degrees;
};

// In the order of SubPanelType.
constexpr std::array<Placement, 4> kPlacements{
    {{{0, 0.5f}, 0}, {{0.5f, 0}, 90}, {{0.45f, 0.25f}, 30}, {{0.45f, -0.25f}, -30}}};

constexpr float kHexagonSideRatio = 0.6f;
// Beyond one cell's size from the pieces.
constexpr float kEdgeGap = 2;

}  // namespace

void SubBoardPanel::ActivateMasters() const {
    for (Board* master : masters) {
        if (master != nullptr) {
            master->isActive = true;
        }
    }
}

// The destroy hook has to run before the swap, since it is reached through the old definition and
// still reads the old durability. The skin is not touched here, so each caller rebuilds it
// afterwards.
void SubBoardPanel::ChangeType(SubPanelDefinition* def) {
    onPanelDestroy();
    spndHidden = def;
    ActivateMasters();
    QuorlUtils::cgm->notifyBoardHasChanged();
}

void SubBoardPanel::setType(SubPanelDefinition* def, int strength) {
    ChangeType(def);
    durability = strength;
    initPanels();
}

void SubBoardPanel::setStrength(int strength) {
    durability = strength;
    createPanels();
}

void SubBoardPanel::initPanels() {
    createPanels();
    onPanelCreate();
}

// Releases first, because createSubPanel overwrites the handle, or returns early when the type has
// no skin to show.
void SubBoardPanel::createPanels() {
    destroyPanels();
    createSubPanel();
}

void SubBoardPanel::destroyPanels() {
    QuorlUtils::ReleaseSkin(subPanel);
}

void SubBoardPanel::createSubPanel() {
    if (spnd() == nullptr || spnd()->hasNoSkin) {
        return;
    }
    const Ref<SceneObject> skinTemplate = QuorlUtils::SkinForDurability(spnd()->skin, durability);
    if (!skinTemplate) {
        return;
    }
    const BrizzGameManager& manager = *QuorlUtils::cgm;
    subPanel = QuorlUtils::TakeSkin(*skinTemplate);
    QuorlUtils::autoScaleRatio(*subPanel, manager.IsHexagon() ? kHexagonSideRatio : 1);

    // A hexagon's top and bottom count as Horizontal, but lie between its cells as a square's do.
    const bool isHexagonLid = manager.IsHexagon() && spt == SubPanelType::Horizontal;
    const Placement& placement = kPlacements.at(static_cast<std::size_t>(isHexagonLid ? SubPanelType::Vertical : spt));
    // An edge that no cell owns has nothing to stand beside, and stays where its template puts it.
    if (const Board* anchor = masters[0] != nullptr ? masters[0] : masters[1]) {
        // Both owners lead to the same edge. With size 4 and an offset of 0.5 to the right, the
        // first owner gives +2 from its centre, and the second, used alone, gives -2 from its own.
        const Vec2 offset = placement.offset * (anchor == masters[0] ? manager.size : -manager.size);
        const float depth = manager.size + kEdgeGap + skinTemplate->LocalPosition().z;
        subPanel->SetPosition(anchor->position + Vec3(offset, depth));
    }
    subPanel->SetLocalEulerAngles({0, 0, placement.degrees});
}

void SubBoardPanel::onPanelCreate() {
    if (spnd() != nullptr) {
        spnd()->onPanelCreate(*this);
    }
}

void SubBoardPanel::onPanelDestroy() {
    if (spnd() != nullptr) {
        spnd()->onPanelDestroy(*this);
    }
}

// Durability is not lowered here: the definition's gotHit receives the border, and the value is
// read again afterwards. At zero or below the type is dropped, and createPanels then leaves the
// border bare.
bool SubBoardPanel::gotHit() {
    if (spnd() == nullptr || !spnd()->gotHit(*this)) {
        return false;
    }
    if (durability <= 0) {
        ChangeType(nullptr);
    }
    createPanels();
    return true;
}

bool SubBoardPanel::allowsGravity() const {
    return spnd() == nullptr || spnd()->allowsGravity(*this);
}

bool SubBoardPanel::isMatchable() const {
    return spnd() == nullptr || spnd()->isMatchable(*this);
}

bool SubBoardPanel::isSwitchable() const {
    return spnd() == nullptr || spnd()->isSwitchable(*this);
}

bool SubBoardPanel::isSolid() const {
    return spnd() != nullptr && spnd()->isSolid(*this);
}

}  // namespace marlune
