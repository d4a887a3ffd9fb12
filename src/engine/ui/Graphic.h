// The base of what a canvas draws in an object's rectangle, and of what changes how a whole subtree is drawn.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace marlune {

class Painter;

class Graphic : public Component {
public:
    // The painter's transform is already the object's.
    virtual void Draw(Painter& painter, Color tint) = 0;
    void ListFields(FieldList& fields) override;

    Color color = kWhite;
    // Whether it takes touches, and so keeps them from what is behind it.
    bool touchable = true;
};

// A look that reaches an object and all below it, without changing their poses or colours.
class TreeEffect : public Component {
public:
    virtual Color Tint() const { return kWhite; }
    virtual float Scale() const { return 1; }
    virtual bool LetsTouchesIn() const { return true; }
};

// Fades a whole subtree.  "CanvasGroup": {"alpha": 0.5, "touchable": false}
class CanvasGroup : public TreeEffect {
public:
    Color Tint() const override { return kWhite.WithAlpha(alpha); }
    bool LetsTouchesIn() const override { return touchable; }
    void ListFields(FieldList& fields) override;

    float alpha = 1;
    bool touchable = true;
};

// Shows the children only inside the object's image, or inside its rectangle when it has none, at any rotation.
// Touches outside the rectangle do not reach them.  "Mask": {"showGraphic": false}
class Mask : public Component {
public:
    void ListFields(FieldList& fields) override;

    bool showGraphic = true;
};

}  // namespace marlune
