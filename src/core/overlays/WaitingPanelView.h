// The root of the waiting overlay. Its prefab blocks the touches and turns the spinner; nothing reads these fields.
#pragma once

#include "core/ui/ViewClass.h"

namespace marlune {

class Image;

class WaitingPanelView : public ViewClass {
public:
    void ListFields(FieldList& fields) override;

    Ref<Image> waitingImg;
    // Degrees a second.
    float RotSpeed = 90;
};

}  // namespace marlune
