// The description of a kind of fish. It is drawn from the side on a sheet: x runs from the nose (0) to the tip of the
// tail (about 100), y is up (-60 to 60), and z comes out of the sheet. See "A fish" in docs/content.md.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/FieldList.h"

namespace marlune {

class Model;

// "line" is a smooth stroke through the points and "patch" a smooth shape inside them; "spot" is a disc on each point;
// "spots" and "scales" fill the box between two points.
MARLUNE_ENUM(FishMarkKind, line, patch, spot, spots, scales);

struct FishMark {
    void ListFields(FieldList& fields);

    FishMarkKind kind = FishMarkKind::line;
    std::vector<Vec2> points;
    float size = 1.2f;  // a line's or a spot's width
    float spacing = 8;  // of spots and scales
    Color color;
    Color edge = kClear;
    int count = 1;  // each copy is one step on from the last
    Vec2 step{0};
};

struct FishFin {
    void ListFields(FieldList& fields);

    // Starts and ends inside the body. A point written twice is sharp.
    std::vector<Vec2> outline;
    // Above 0 it is one of a pair, which stand out from the sides by this many degrees, and flutter.
    float flare = 0;
    // From root to rim. Without any, the fin carries on the body's colours and marks, and has none of those below.
    std::vector<Color> colors;
    Color edge = kClear;
    Color dots = kClear;
    Color rayColor{0, 0, 0, 0.1f};
    int rays = 7;
};

struct FishEye {
    void ListFields(FieldList& fields);

    Vec2 at{16, 6};
    float size = 13;
    Vec3 turn{-0.15f, 0, 0};  // added to the way the skin faces there
    Color iris{0.16f, 0.42f, 0.72f, 1};
    Color lid = kClear;  // half shuts it
};

struct FishSketch {
    void ListFields(FieldList& fields);

    Vec2 nose{0};
    // Slices from head to tail: x, the y of the back, the y of the belly, and half the width.
    std::vector<Vec4> body;
    float boxiness = 2;                 // of a slice: 2 is an ellipse, more is squarer, less is a diamond
    std::vector<Color> colors{kWhite};  // from back to belly
    std::vector<FishMark> marks;
    bool paintedFromAbove = false;  // for a flat fish: the marks' y is then the sheet's z
    std::vector<FishFin> fins;
    FishEye eye;
    std::shared_ptr<Model> extras;  // ordinary parts, on the same sheet: spines, a lantern
};

}  // namespace marlune
