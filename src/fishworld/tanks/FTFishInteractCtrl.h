// Lets the player take hold of a fish, drag it through the water and let it swim on. Dragging up moves it away from
// the viewer; its height stays.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "fishworld/tanks/PointerDrag.h"

namespace marlune {

class FTFish;

class FTFishInteractCtrl : public Component, public TouchHandler {
public:
    void OnPointerPress() override;
    void OnPointerDrag() override;
    void OnPointerRelease() override;

    Ref<FTFish> FtFish;

protected:
    void OnStarted() override;

private:
    PointerDrag m_Drag;
};

}  // namespace marlune
