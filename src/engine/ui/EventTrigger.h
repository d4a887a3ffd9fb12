// Turns what the pointer does on a widget into events, also when a control on the same object cannot be used.
// It takes drags only while something listens for them.  "EventTrigger": {}
#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace marlune {

class EventTrigger : public Component, public PressHandler, public DragHandler {
public:
    using PointerSignal = Event<const PointerEvent&>;

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    bool WantsDrag() const override { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }

    PointerSignal onDown;
    PointerSignal onUp;
    PointerSignal onClick;
    PointerSignal onBeginDrag;
    PointerSignal onDrag;
    PointerSignal onEndDrag;
};

}  // namespace marlune
