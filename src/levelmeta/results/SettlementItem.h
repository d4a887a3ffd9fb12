// A piece of the victory screen's confetti. Its own clip calls "SetNativeSize" and, at the end, "Destroy".
#pragma once

#include "engine/animation/AnimationDriver.h"

namespace marlune {

class Image;

class SettlementItem : public Component, public AnimationEventHandler {
public:
    void SetNativeSize();
    // Destroys the whole piece, not only this component.
    void Destroy();

    void OnAnimationEvent(const std::string& call) override;

protected:
    void OnCreated() override;

private:
    Ref<Image> image;
};

}  // namespace marlune
