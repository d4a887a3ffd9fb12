// A fish's model on a stand far from the tank, which a camera of its own films into a screen's picture.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace marlune {

class FishPreview {
public:
    // The rig is a prefab of "Prefabs/Model/RanderTexture" with the children "ShopItem" and "ShopCamera".
    struct Stand {
        std::string rigName;
        Vec3 position{0};
        // About the vertical axis.
        float rigYaw = 0;
        // Shown turned the other way, at -45 degrees instead of 45.
        std::vector<int> kindsFromTheOtherSide;
    };

    explicit FishPreview(Stand stand) : m_Stand(std::move(stand)) {}

    // Makes the rig on first need, and again after a scene switch has taken it.
    void Open();
    void Close() const;

    // Replaces the model and frames it. A kind without a model leaves the stand empty.
    void Show(int fishId) const;
    void Clear() const;
    // About its own vertical axis.
    void Turn(float degrees) const;

private:
    Stand m_Stand;
    Ref<SceneObject> m_Rig;
    // The rig's own, in degrees.
    float m_FieldOfView = 0;
};

}  // namespace marlune
