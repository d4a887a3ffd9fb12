// Two animated 3D texts for a board that is played without the level's screens.
#pragma once

#include "engine/render/TextMesh.h"

namespace marlune {

// The word "Combo" over the count, which pops up and shrinks away.
class ComboPopUp : public Component {
public:
    Routine displayCombo(int num);

protected:
    void OnStarted() override;

private:
    Vec3 oriScale{1};
    Vec3 newSize{1};
    Ref<TextMesh> combotxt;
};

// Bounces up to twice its size when it appears.
class NoMoreMoves : public Component {
protected:
    void OnStarted() override;
};

}  // namespace marlune
