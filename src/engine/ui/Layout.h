// Layouts place an object's active children, in sibling order from the top left, at the end of every frame.
//
//     "GridLayout": {"cell": [200, 240], "spacing": [16, 16], "columns": 4, "padding": 10, "fit": true}
//     "RowLayout": {"spacing": 20, "align": "Center"}
//     "RowLayout": {"vertical": true, "spacing": 12, "align": "Top", "fit": true}
//
// Padding is one number or [left, bottom, right, top]. With `fit`, the object grows along the way it fills.
#pragma once

#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace marlune {

class Layout : public Component {
public:
    // Brings the layouts of a tree up to date now, for code that reads positions right after changing it.
    static void Rebuild(const SceneObject& tree);
    static void RebuildAll();

    void ListFields(FieldList& fields) override;

    Vec4 padding{0};
    // Where the children sit, as a block, when there is room to spare.
    TextAlign align = TextAlign::TopLeft;
    bool fit = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void Arrange(const std::vector<SceneObject*>& children) = 0;

    Vec2 InnerSize() const;
    // The share of spare room that goes to the left and to the top.
    Vec2 AlignShare() const;
    // Grows the object along an axis if it fits its children, and gives the block's corner, right and down.
    Vec2 PlaceBlock(Vec2 blockSize, int growAxis);
    static void Place(SceneObject& child, Vec2 corner, Vec2 size);

private:
    void Run();
};

// Gives every child one size. It fills row by row, as many columns as fit unless told; with `rows`, column by column.
class GridLayout : public Layout {
public:
    void ListFields(FieldList& fields) override;

    Vec2 cell{100};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;

protected:
    void Arrange(const std::vector<SceneObject*>& children) override;
};

// Lines the children up at their own sizes.
class RowLayout : public Layout {
public:
    RowLayout() { align = TextAlign::Center; }
    void ListFields(FieldList& fields) override;

    bool vertical = false;
    float spacing = 0;

protected:
    void Arrange(const std::vector<SceneObject*>& children) override;
};

}  // namespace marlune
