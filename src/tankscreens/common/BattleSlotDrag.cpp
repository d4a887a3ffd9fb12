/*
 * Hooks three drag events of a slot's handle: the first clones its icon, the second moves the
 * clone with the finger, and the last destroys it and reports what was under the finger. One copy
 * at most is held in m_Copy.
 */
#include "tankscreens/common/BattleSlotDrag.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"

namespace marlune {
namespace {

// Above the highest of the screens' layers, whichever screen the drag is on.
constexpr int kAboveEveryScreen = 200;

}  // namespace

const char* BattleColourName(AllEnum::FishBattlePositionType position) {
    constexpr const char* kNames[] = {"蓝色", "黄色", "紫色", "红色"};
    const auto index = static_cast<std::size_t>(position);
    return index < std::size(kNames) ? kNames[index] : nullptr;
}

void BattleSlotDrag::Enable(SceneObject& handle, SceneObject& copyParent, DropAction onDrop) {
    EventTrigger& trigger = handle.Require<EventTrigger>();
    trigger.onBeginDrag.Add(this, [this, handle = Ref(handle), parent = Ref(copyParent)](const PointerEvent& event) {
        Begin(handle->Child("Icon"), *parent, event.pressPosition);
    });
    trigger.onDrag.Add(this, [this](const PointerEvent& event) {
        // DestroyCopy may have taken the copy away in the middle of a drag.
        if (m_Copy) {
            m_Copy->SetAnchoredPosition(event.position + m_Offset);
        }
    });
    trigger.onEndDrag.Add(this, [this, onDrop = std::move(onDrop)](const PointerEvent& event) {
        DestroyCopy();
        if (onDrop) {
            onDrop(event.hovered);
        }
    });
}

// Handlers are found by their owner, this object. A copy already being dragged stays until
// DestroyCopy is called.
void BattleSlotDrag::Disable(const SceneObject& handle) const {
    EventTrigger& trigger = handle.Require<EventTrigger>();
    for (auto* signal : {&trigger.onBeginDrag, &trigger.onDrag, &trigger.onEndDrag}) {
        signal->RemoveAllOf(this);
    }
}

void BattleSlotDrag::DestroyCopy() {
    if (const Ref<SceneObject> copy = std::exchange(m_Copy, nullptr)) {
        copy->Destroy();
    }
}

void BattleSlotDrag::Begin(const SceneObject& icon, SceneObject& copyParent, Vec2 pointer) {
    DestroyCopy();
    m_Copy = icon.Clone(icon.Parent());
    m_Copy->SetParent(copyParent, KeepPose::World);
    // Measured after the change of parent, since anchored positions depend on it. A copy at (100,
    // 50) pressed at (90, 45) gives (10, 5), so a finger at (200, 100) puts it at (210, 105).
    m_Offset = m_Copy->AnchoredPosition() - pointer;

    Canvas& layer = m_Copy->AddComponent<Canvas>();
    layer.sortingOrder = kAboveEveryScreen;
    // The copy lies under the finger and would otherwise catch the touches meant for what is below
    // it.
    layer.takesTouches = false;
}

}  // namespace marlune
