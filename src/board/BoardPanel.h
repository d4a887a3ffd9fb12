// The stack of layers under one cell's piece: the floor, and obstacles on it. Only the top layer acts. Hits wear it
// down until it is peeled off, and the stack is never empty.
#pragma once

#include <memory>
#include <vector>

#include "board/types/PanelDefinition.h"
#include "engine/tween/Tween.h"

namespace marlune {

struct PanelInfo {
    // The skin that takes clicks and moves with the layer.
    Ref<SceneObject> Skin() const { return pnd->isInFront ? frontPanel : backPanel; }

    Ref<PanelDefinition> pnd;
    // The hits it can still take. For a portal, its channel.
    int durability = 0;
    Ref<SceneObject> backPanel;
    Ref<SceneObject> frontPanel;
    // The tween that is moving its skin.
    TweenId extraEffectID = 0;
};

class BoardPanel : public Tracked {
public:
    BoardPanel(PanelDefinition& newDefinition, int strength, Board& myMaster);

    // Of the top layer.
    PanelInfo& Top() const { return *pi.back(); }
    PanelDefinition* pnd() const { return Top().pnd.Get(); }
    int durability() const { return Top().durability; }
    Ref<SceneObject> backPanel() const { return Top().backPanel; }
    Ref<SceneObject> frontPanel() const { return Top().frontPanel; }

    // Replaces the top layer.
    void setType(PanelDefinition& def, int strength);
    // With addToExisting, a layer of that type grows instead. With reOrder, the stack is sorted by type number.
    void addType(PanelDefinition* def, int strength, bool addToExisting = true, bool reOrder = true);
    void setStrength(int strength);
    // These carry layers from cell to cell as they are, with no hooks.
    void AddPanelInfo(std::shared_ptr<PanelInfo> layer);
    void RemovePanelInfo(const PanelInfo& layer);
    void HandTravellingLayersTo(BoardPanel& other);
    std::vector<PanelInfo*> TravellingLayers() const;
    // Peels the top layer, with no event and no effect.
    void RemoveFrontPanelInfo();

    // Drops worn-out layers and makes all skins anew.
    void createPanels();
    void initPanels();
    // Releases the top layer's skins and the tile.
    void destroyPanels() { ReleaseSkins(Top()); }

    // Both answer whether the top layer took the hit.
    bool gotHit();
    bool splashDamage();
    void onPanelCreate() { pnd()->onPanelCreate(*this); }
    void onPanelDestroy() { pnd()->onPanelDestroy(*this); }

    // Asking a portal's exit may fill it.
    bool allowsGravity() { return pnd()->allowsGravity(*this); }
    bool isMatchable() const { return pnd()->isMatchable(*this); }
    bool isSwitchable() const { return pnd()->isSwitchable(*this); }
    bool isDestructible() const { return pnd()->isDestructible(*this); }
    bool isStealable() const { return pnd()->isStealable(*this); }
    bool isFillable() const { return pnd()->isFillable(*this); }
    bool isSolid() const { return pnd()->isSolid(*this); }

    Board* master;
    // The background tile.
    Ref<SceneObject> defaultPanel;
    // Bottom first.
    std::vector<std::shared_ptr<PanelInfo>> pi;

private:
    PanelDefinition& BasicType() const;
    void PushLayer(PanelDefinition& def, int strength);
    void PeelTopLayer();
    bool SettleAfter(bool isHit);
    void NoteChange() const;
    void RemovePieceUnder(const PanelDefinition& def) const;
    void ReleaseSkins(PanelInfo& layer);
    void CreateSkins(PanelInfo& layer);
    Ref<SceneObject> PlaceSkin(Ref<SceneObject> skinTemplate, float depth, bool fillsCell) const;
    void attachPanelScript() const;
};

}  // namespace marlune
