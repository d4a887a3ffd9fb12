/*
 * Computes positions for an object's children and writes them as top-left anchoring. Run gathers
 * the active children and hands them to Arrange, which measures them as one block, lets PlaceBlock
 * fit and align it, and calls Place for each child. Activated layouts wait in a shared list for
 * RebuildAll, while Rebuild handles one tree at once. Inner layouts must run before outer ones,
 * because an inner fit changes the size that the outer one reads.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr Vec2 kTopLeft{0, 1};

// In the order of activation, which within one tree puts inner layouts first.
std::vector<Ref<Layout>> running;

}  // namespace

// Walks the list backwards so that inner layouts come first, which relies on parents being listed
// before their children.
void Layout::Rebuild(const SceneObject& tree) {
    const std::vector<Ref<Layout>> layouts = tree.GetComponentsInChildren<Layout>();
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        if ((*layout)->IsEnabled()) {
            (*layout)->Run();
        }
    }
}

void Layout::RebuildAll() {
    std::erase(running, nullptr);
    // Nothing that runs in this loop may activate or deactivate a layout, since that changes the
    // list being walked.
    for (const Ref<Layout>& layout : running) {
        layout->Run();
    }
}

void Layout::ListFields(FieldList& fields) {
    fields.Add("padding", padding);
    fields.Add("align", align);
    fields.Add("fit", fit);
}

void Layout::OnActivated() {
    running.emplace_back(this);
    Run();
}

void Layout::OnDeactivated() {
    std::erase(running, Ref(this));
}

void Layout::Run() {
    std::vector<SceneObject*> children;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (SceneObject& child = Object().ChildAt(i); child.IsActiveSelf()) {
            children.push_back(&child);
        }
    }
    Arrange(children);
}

Vec2 Layout::InnerSize() const {
    return Object().Size() - Vec2(padding[0] + padding[2], padding[1] + padding[3]);
}

// Reads the alignment as a cell in rows of three: index 5 is column 2 of row 1 and gives (1, 0.5).
Vec2 Layout::AlignShare() const {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5f;
}

Vec2 Layout::PlaceBlock(Vec2 blockSize, int growAxis) {
    constexpr float kRoundingError = 0.01f;
    Vec2 growth(0);
    // With a size of 100, padding of 10 on both sides and a block of 130, the inner size is 80, so
    // the object grows by 50. A negative growth shrinks it.
    growth[growAxis] = blockSize[growAxis] - InnerSize()[growAxis];
    if (fit && std::abs(growth[growAxis]) > kRoundingError) {
        Object().SetSizeDelta(Object().SizeDelta() + growth);
    }
    // InnerSize is read again here, as the object may just have been resized. A block larger than
    // the room gives a negative rest, so a centred one sticks out evenly on both sides.
    return Vec2(padding[0], padding[3]) + (InnerSize() - blockSize) * AlignShare();
}

void Layout::Place(SceneObject& child, Vec2 corner, Vec2 size) {
    const Anchoring anchoring = child.GetAnchoring();
    // The corner counts downwards but anchored positions count upwards. Corner (10, 20), size
    // (100, 50) and a centred pivot give (60, -45).
    const Vec2 position(corner.x + size.x * anchoring.pivot.x, -corner.y - size.y * (1 - anchoring.pivot.y));
    if (anchoring.anchorMin != kTopLeft || anchoring.anchorMax != kTopLeft || anchoring.sizeDelta != size ||
        child.AnchoredPosition() != position) {
        child.SetAnchoring({kTopLeft, kTopLeft, anchoring.pivot, size});
        child.SetAnchoredPosition(position);
    }
}

void GridLayout::ListFields(FieldList& fields) {
    Layout::ListFields(fields);
    fields.Add("cell", cell);
    fields.Add("spacing", spacing);
    fields.Add("columns", columns);
    fields.Add("rows", rows);
}

void GridLayout::Arrange(const std::vector<SceneObject*>& children) {
    const Vec2 pitch = glm::max(cell + spacing, Vec2(1));
    // The last column needs no spacing after it, so one spacing is added to the width: (848 + 16)
    // / 216 gives 4 columns of 200 with gaps of 16. The small extra keeps rounding from losing a
    // column.
    const int fitting = std::max(static_cast<int>((InnerSize().x + spacing.x) / pitch.x + 1e-3f), 1);
    const int perLine = rows > 0 ? rows : columns > 0 ? columns : fitting;
    const auto inGrid = [this](int along, int line) { return rows > 0 ? Vec2(line, along) : Vec2(along, line); };

    const int count = static_cast<int>(children.size());
    // The line count rounds up: 10 children at 4 per line take 3 lines.
    const Vec2 cells = inGrid(std::min(count, perLine), (count + perLine - 1) / perLine);
    const Vec2 corner = PlaceBlock(glm::max(cells * pitch - spacing, Vec2(0)), rows > 0 ? 0 : 1);
    for (int i = 0; i < count; ++i) {
        Place(*children[i], corner + inGrid(i % perLine, i / perLine) * pitch, cell);
    }
}

void RowLayout::ListFields(FieldList& fields) {
    Layout::ListFields(fields);
    fields.Add("vertical", vertical);
    fields.Add("spacing", spacing);
}

void RowLayout::Arrange(const std::vector<SceneObject*>& children) {
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    Vec2 block(0);
    for (const SceneObject* child : children) {
        block[along] += child->Size()[along] + (child == children.front() ? 0 : spacing);
        block[across] = std::max(block[across], child->Size()[across]);
    }
    Vec2 next = PlaceBlock(block, along);
    for (SceneObject* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = next;
        // PlaceBlock aligned the block as a whole; this aligns a smaller child within it. A
        // centred child of 40 in a block of 80 moves by 20.
        corner[across] += (block[across] - size[across]) * AlignShare()[across];
        Place(*child, corner, size);
        next[along] += size[along] + spacing;
    }
}

}  // namespace marlune
