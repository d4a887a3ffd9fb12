// Draws the widgets below it, in the order of the tree, and lets them take touches.
//
//     "Canvas": {"camera": "../UICamera", "distance": 100}     fills that camera's view, one unit to a screen pixel
//     "Canvas": {"sortingOrder": 200}                          inside another: sorts on its own, outside any mask
//     "Canvas": {}                                             on its own: lies in the world, where its object is
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace marlune {

class Canvas : public Renderer {
public:
    // The active ones that sort on their own, in the order they are drawn.
    static std::vector<Ref<Canvas>> InDrawOrder();

    Canvas() { depthTest = false; }

    // The camera that it fills, or else the last to draw its layer on the screen.
    Ref<Camera> ViewingCamera() const;
    // Adds the widgets at a screen point that take touches, bottom first.
    void CollectHits(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits) const;
    // Adds the parts of the viewing camera's view, in clip space, that its pictures paint over fully opaque. Those
    // inside a mask are left out.
    void CollectCover(std::vector<Rect>& covers) const;

    void Draw(RenderContext& context) override;
    bool IsDrawnByCamera() const override { return overrideSorting; }
    void ListFields(FieldList& fields) override;

    Ref<Camera> camera;
    float distance = 100;
    // Without it, a canvas inside another is drawn in its place among that one's widgets.
    bool overrideSorting = true;
    bool takesTouches = true;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    void FitToCamera();
};

// Where the ray through a screen point meets a widget's plane, in the widget's own space.
std::optional<Vec2> ScreenToWidget(const SceneObject& widget, Vec2 screenPoint);
// Where a point in a widget's own space is on the screen.
Vec2 WidgetToScreen(const SceneObject& widget, Vec2 localPoint);
// The screen's rectangle around a widget, or nothing when no camera shows it.
std::optional<Rect> ScreenRectOf(const SceneObject& widget);

}  // namespace marlune
