/*
 * Keeps the layers of a cell's panel and the skins that show them in step. Changes of type,
 * strength or layers mostly end in createPanels, which drops worn-out layers and rebuilds the
 * skins from what is left. A hit goes to the top layer's type first, and what it leaves of the
 * durability decides whether the layer stays, is peeled off or gives way to the basic type. That
 * basic type is the first in the game's list and stands in wherever the stack would otherwise
 * become empty.
 */
#include "board/BoardPanel.h"

#include "board/BrizzGameManager.h"
#include "board/PanelTracker.h"
#include "data/tables/LevelLayoutInfo.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

// Beyond one cell's size from the pieces.
constexpr float kSkinGap = 5;
// Larger than the gap for skins, so the tile lies deeper than a layer's back skin.
constexpr float kTileGap = 10;

// A type with two skins for each durability lists its three front skins first.
constexpr int kFrontSkinCount = 3;

// A kind that breaks visibly has no break effect beyond the strongest layer, so an added layer stops there.
int Strengthened(int durability, int added, const PanelDefinition& type) {
    const int sum = durability + added;
    return type.Has(PanelDefinition::kBreaksVisibly) ? std::min(sum, LevelLayoutInfo::kMostPanelStrength) : sum;
}

}  // namespace

BoardPanel::BoardPanel(PanelDefinition& newDefinition, int strength, Board& myMaster)
    : master(&myMaster), pi{std::make_shared<PanelInfo>(PanelInfo{newDefinition, strength})} {}

PanelDefinition& BoardPanel::BasicType() const {
    return *master->gm.panelTypes.at(0);
}

void BoardPanel::NoteChange() const {
    master->isActive = true;
    master->gm.notifyBoardHasChanged();
}

void BoardPanel::PushLayer(PanelDefinition& def, int strength) {
    pi.push_back(std::make_shared<PanelInfo>(PanelInfo{def, strength}));
    NoteChange();
}

void BoardPanel::RemovePieceUnder(const PanelDefinition& def) const {
    if (!def.hasStartingPiece && master->isFilled()) {
        master->piece()->removePiece();
    }
}

void BoardPanel::setType(PanelDefinition& def, int strength) {
    // The hook must run while the old type is still on top, since it is called through that type.
    // The old skins stay with the layer until createPanels releases them.
    onPanelDestroy();
    Top().pnd = def;
    Top().durability = strength;
    NoteChange();
    initPanels();
}

void BoardPanel::addType(PanelDefinition* def, int strength, bool addToExisting, bool reOrder) {
    if (def == nullptr) {
        Console::Error("Warning! null panel was given! please check your codes!");
        return;
    }
    const auto existing = std::ranges::find(pi, def, [](const auto& layer) { return layer->pnd.Get(); });
    if (addToExisting && existing != pi.end()) {
        (*existing)->durability = Strengthened((*existing)->durability, strength, *def);
    } else {
        PushLayer(*def, strength);
    }
    RemovePieceUnder(*def);
    if (reOrder) {
        const std::vector<Ref<PanelDefinition>>& types = master->gm.panelTypes;
        // The highest type number ends on top: adding type 2 to a stack of 0 and 3 gives 0, 2, 3.
        // Layers of one type keep their order.
        std::ranges::stable_sort(pi, {}, [&](const auto& layer) { return std::ranges::find(types, layer->pnd); });
    }
    createPanels();
    // The hook is called through the top layer's type, so a layer sorted in below another type
    // gets no creation call.
    if (pnd() == def) {
        onPanelCreate();
    }
}

void BoardPanel::setStrength(int strength) {
    Top().durability = strength;
    createPanels();
}

void BoardPanel::AddPanelInfo(std::shared_ptr<PanelInfo> layer) {
    pi.push_back(std::move(layer));
}

void BoardPanel::RemovePanelInfo(const PanelInfo& layer) {
    // Compared by address, so that another layer of the same type stays.
    std::erase_if(pi, [&](const auto& each) { return each.get() == &layer; });
    if (pi.empty()) {
        PushLayer(BasicType(), 0);
    }
}

std::vector<PanelInfo*> BoardPanel::TravellingLayers() const {
    std::vector<PanelInfo*> layers;
    for (const std::shared_ptr<PanelInfo>& layer : pi) {
        if (layer->pnd->TravelsByGravity()) {
            layers.push_back(layer.get());
        }
    }
    return layers;
}

void BoardPanel::HandTravellingLayersTo(BoardPanel& other) {
    // The loop runs over a copy, because RemovePanelInfo erases from the stack itself.
    const auto layers = pi;
    for (const std::shared_ptr<PanelInfo>& layer : layers) {
        if (layer->pnd->TravelsByGravity()) {
            other.AddPanelInfo(layer);
            RemovePanelInfo(*layer);
        }
    }
}

void BoardPanel::PeelTopLayer() {
    // Needs at least two layers. The skins go while the layer is still in the stack, because
    // createPanels releases those of the layers that it finds there.
    destroyPanels();
    onPanelDestroy();
    pi.pop_back();
    createPanels();
}

void BoardPanel::RemoveFrontPanelInfo() {
    if (pi.size() < 2) {
        setType(BasicType(), 0);
    } else {
        PeelTopLayer();
    }
    NoteChange();
}

bool BoardPanel::gotHit() {
    return SettleAfter(pnd()->gotHit(*this));
}

bool BoardPanel::splashDamage() {
    return SettleAfter(pnd()->splashDamage(*this));
}

bool BoardPanel::SettleAfter(bool isHit) {
    if (!isHit) {
        return false;
    }
    // The type's hook has already run. A layer that it brought from 1 to 0 is worn out, while the
    // basic type stays at any durability.
    if (durability() > 0 || pnd() == &BasicType()) {
        createPanels();
    } else if (pi.size() > 1) {
        PeelTopLayer();
        onPanelCreate();
    } else {
        setType(BasicType(), 0);
    }
    return true;
}

void BoardPanel::initPanels() {
    createPanels();
    onPanelCreate();
}

void BoardPanel::createPanels() {
    // The bound is lower than after a hit: a layer with a strength of 0 stays here until something
    // hits it.
    while (durability() < 0 && pnd() != &BasicType()) {
        if (pi.size() == 1) {
            setType(BasicType(), 0);
            // setType has already run this method again for the basic type.
            return;
        }
        destroyPanels();
        pi.pop_back();
    }
    RemovePieceUnder(*pnd());
    for (const std::shared_ptr<PanelInfo>& layer : pi) {
        // This releases the tile as well, which is why the tile is placed after the loop.
        ReleaseSkins(*layer);
        CreateSkins(*layer);
    }
    if (pnd()->hasDefaultPanel) {
        defaultPanel = PlaceSkin(master->gm.defaultPanel, master->gm.size + kTileGap, true);
    }
    attachPanelScript();
}

void BoardPanel::ReleaseSkins(PanelInfo& layer) {
    QuorlUtils::ReleaseSkin(layer.backPanel);
    QuorlUtils::ReleaseSkin(layer.frontPanel);
    QuorlUtils::ReleaseSkin(defaultPanel);
}

void BoardPanel::CreateSkins(PanelInfo& layer) {
    const PanelDefinition& type = *layer.pnd;
    const float depth = master->gm.size + kSkinGap;
    const bool isShown = !type.hasNoSkin && (&layer == &Top() || type.showSkinUnderMultiPanels);
    const auto skinFor = [&](int durability) { return QuorlUtils::SkinForDurability(type.skin, durability); };
    if (isShown && type.isInFront) {
        layer.frontPanel = PlaceSkin(skinFor(layer.durability), -depth, false);
    }
    if (type.HasOwnBackSkins()) {
        // Made even when the layer is not on top. Durability 1 uses skin 1 in front and 1 + 3 = 4
        // behind.
        layer.backPanel = PlaceSkin(skinFor(layer.durability + kFrontSkinCount), depth, true);
    } else if (isShown && !type.isInFront) {
        layer.backPanel = PlaceSkin(skinFor(layer.durability), depth, true);
    }
}

Ref<SceneObject> BoardPanel::PlaceSkin(Ref<SceneObject> skinTemplate, float depth, bool fillsCell) const {
    if (!skinTemplate) {
        return nullptr;
    }
    SceneObject& skin = QuorlUtils::TakeSkin(*skinTemplate);
    if (fillsCell) {
        QuorlUtils::ScaleToCell(skin);
    }
    skin.SetLocalPosition({master->localPos.x, master->localPos.y, depth});
    return skin;
}

void BoardPanel::attachPanelScript() const {
    // Where the top type has no skin, the tile takes the clicks instead.
    if (const Ref<SceneObject> clickable = pnd()->hasNoSkin ? defaultPanel : Top().Skin()) {
        clickable->GetOrAddComponent<PanelTracker>().arrayRef = master->arrayRef;
    }
}

}  // namespace marlune
