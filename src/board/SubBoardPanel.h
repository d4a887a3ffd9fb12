// The border between two cells, where a wall, a rail, an exit or a portal's mouth can stand. Without a type it is open.
#pragma once

#include <array>

#include "board/BoardEnums.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class SubPanelDefinition;

class SubBoardPanel : public Tracked {
public:
    SubPanelDefinition* spnd() const { return spndHidden.Get(); }
    void setType(SubPanelDefinition* def, int strength);
    void setStrength(int strength);

    void initPanels();
    void createPanels();
    void destroyPanels();
    void onPanelCreate();
    void onPanelDestroy();
    // Answers whether it took the hit.
    bool gotHit();
    void ActivateMasters() const;

    bool allowsGravity() const;
    bool isMatchable() const;
    bool isSwitchable() const;
    bool isSolid() const;

    // The hits it can still take. For a portal, its channel.
    int durability = 0;
    // The lower or left cell, then the upper or right one; null where the board ends.
    std::array<Board*, 2> masters{};
    SubPanelType spt = SubPanelType::Vertical;
    // The skin.
    Ref<SceneObject> subPanel;

private:
    void ChangeType(SubPanelDefinition* def);
    void createSubPanel();

    Ref<SubPanelDefinition> spndHidden;
};

}  // namespace marlune
