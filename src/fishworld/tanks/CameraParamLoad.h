// Places a tank scene's camera for the kind of tank: the one that the blackboard names, unless the scene has chosen.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class CameraParamLoad : public Component {
public:
    void SetCameaParam(int fishTankId);

protected:
    void OnActivated() override;

private:
    void Place(int fishTankId) const;

    bool m_IsChosenByScene = false;
};

}  // namespace marlune
