// Drifts its children, flat fish with a 2D body each, to and fro across the sea map. The map's table sets its tuning.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace marlune {

class RigidBody2D;

class BGFishManager : public Component {
public:
    // The world x beyond which a fish turns round.
    float Left = 0;
    float Right = 0;
    float MinForce = 0;
    float MaxForce = 0;

protected:
    void OnStarted() override;

private:
    struct Drifter {
        Ref<RigidBody2D> son_Rigidbody2D;
        // 1 towards +x, -1 towards -x.
        int flag = 1;
    };

    Routine Swim();
    void Push(Drifter& fish) const;

    std::vector<Drifter> m_Fish;
};

}  // namespace marlune
