// How a mesh takes light and how it moves. Set it from a key ("Materials/FishTankFloot", a .json file, which also names
// it) or in place:
//
//     "material": {"name": "FishTankItem", "caustics": 0.5, "_WaterRateX": 0.03, "_WaterRateY": 0.002}
//     "material": {"shine": 0.6, "swim": 0.12, "swimRate": 1.4}
//     "material": {"sway": 0.8, "swayRate": 0.25}
//
// A mesh has one material; what varies over it (colours, glow, how much it sways) is in its vertices.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"

namespace marlune {

class FieldList;

struct Material {
    // Shared by all who ask; change a renderer's OwnMaterial instead. Throws when it is missing or malformed.
    static std::shared_ptr<Material> Load(const std::string& key);
    static const Material& Plain();

    // Any of the floats below, by its name in a file. Both throw for an unknown name.
    float GetFloat(std::string_view floatName) const;
    void SetFloat(std::string_view floatName, float value);

    void ListFields(FieldList& fields);

    std::string name;
    Color color;                       // multiplies the vertex colours
    std::shared_ptr<Picture> picture;  // multiplies them too, by the mesh's uv
    // A transparent mesh is blended by its colours' alpha, far to near among the sprites.
    bool transparent = false;
    BlendMode blend = BlendMode::Alpha;

    float glow = 0;  // 1 ignores the light
    float shine = 0.15f;
    float rim = 0.3f;
    float fog = 1;

    // The net of light that the waves throw on whatever faces up, the width of its tile, and tiles moved each second.
    float caustics = 0;
    float causticSize = 40;
    float waterRateX = 0.03f;   // "_WaterRateX"
    float waterRateY = 0.003f;  // "_WaterRateY"

    float outlineWidth = 0;  // "_OutLineWidth": from 0 to 1
    Color outlineColor{1, 0.93f, 0.45f, 1};

    // A wave that runs from the head (+z) to the tail: the tail's reach as a share of the length, beats each second,
    // and waves along the body. `swimLift` turns it from sideways (0) to up and down (1).
    float swim = 0;
    float swimRate = 1.3f;
    float swimWaves = 0.7f;
    float swimLift = 0;

    // How far the current moves a tip, in the model's units, and swings each second.
    float sway = 0;
    float swayRate = 0.22f;
};

}  // namespace marlune
