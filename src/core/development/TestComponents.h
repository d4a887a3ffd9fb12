// Components of the test scene, for trying pictures, dragging and the accessories' models by hand.
#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class Image;

// A blank to try things in.
class TestManager : public Component {};

// Loads a piece's icon into an image, at its own size.
class TestCoding : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void OnStarted() override;

    Ref<Image> m_image;
};

class TestSprite : public Component {
public:
    Ref<Image> image;

private:
    void OnCreated() override;
};

// Lets a copy of its child "Icon" be dragged about, and logs what it is dropped on.
class TestGrid : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<SceneObject> temp;
    // From the pointer to the copy.
    Vec2 pos{0};
    // Not read.
    Ref<SceneObject> rectTransform;
};

// S lays out twenty accessories' models in two rows, and D removes all of them.
class TestItem : public Component {
private:
    void OnFrame() override;
    void MakeRow(int firstId, float depth);

    std::vector<Ref<SceneObject>> gameObjectList;
    // The distances between the models of a row, and between the rows.
    float x = 10;
    float z = 20;
};

}  // namespace marlune
