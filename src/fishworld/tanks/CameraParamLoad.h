// Places a tank scene's camera for the kind of tank: on every activation the one that the blackboard names, and
// whichever a scene asks for. Without a record on the blackboard the camera stays where it is.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class CameraParamLoad : public Component {
public:
    void SetCameaParam(int fishTankId) const;

protected:
    void OnActivated() override;
};

}  // namespace marlune
