// Lets the fish icon of a line-up slot be dragged: a copy of it follows the finger until it is let go.
#pragma once

#include <functional>

#include "data/DataEnums.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

// Null for a position that the line-up does not have.
const char* BattleColourName(AllEnum::FishBattlePositionType position);

class BattleSlotDrag : public Tracked {
public:
    // Gets what is under the finger at the end, which may be nothing.
    using DropAction = std::function<void(Ref<SceneObject> under)>;

    // The handle has an EventTrigger and a child "Icon". The copy is made below `copyParent`.
    void Enable(SceneObject& handle, SceneObject& copyParent, DropAction onDrop);
    void Disable(const SceneObject& handle) const;
    void DestroyCopy();

private:
    void Begin(const SceneObject& icon, SceneObject& copyParent, Vec2 pointer);

    Ref<SceneObject> m_Copy;
    Vec2 m_Offset{0};
};

}  // namespace marlune
