// Reports taps on a cell that no piece takes. It sits on the top layer's skin, or on the cell's tile.
#pragma once

#include "board/BoardEnums.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace marlune {

class PanelTracker : public Component, public TouchHandler {
public:
    int x() const { return arrayRef.x; }
    int y() const { return arrayRef.y; }
    void OnPointerTap() override;

    CellPos arrayRef;

protected:
    void OnActivated() override;
};

}  // namespace marlune
