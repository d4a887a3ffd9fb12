// Hands its lighting and background colour to the main camera, so that scenery brings its own water to any scene.
//
//     "Atmosphere": {"background": "#1E9CCC", "lighting": {"fog": "#1E9CCC", "fogRange": [90, 330]}}
#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace marlune {

class Atmosphere : public Component {
public:
    void ListFields(FieldList& fields) override;

    Color background = kBlack;
    Lighting lighting;

protected:
    void OnStarted() override;
};

}  // namespace marlune
