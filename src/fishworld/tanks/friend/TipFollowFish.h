// Keeps a widget, anchored at the screen's bottom left, above a swimming fish. It hides itself without one.
#pragma once

#include "engine/scene/Component.h"

namespace marlune {

class BoxCollider;

class TipFollowFish : public Component {
public:
    Ref<SceneObject> Transform_Target() const { return transform_Target; }
    // Also takes the target's box, whose centre the tip stands above.
    void Transform_Target(Ref<SceneObject> target);
    bool IsFollow() const { return isFollow; }
    void IsFollow(bool follow) { isFollow = follow; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Ref<SceneObject> transform_Target;
    Ref<BoxCollider> boxCollider_Target;
    bool isFollow = false;
};

}  // namespace marlune
