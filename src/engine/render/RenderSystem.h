// Draws the scene into a window: every active camera in order, those that film into pictures first.
// Nothing else needs a graphics context, so a game without a window never makes one of these.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/render/Preparation.h"

namespace marlune {

class Camera;
class RenderTarget;
class Window;

// Names the drawing components for scenes and prefabs.
void RegisterRenderComponents();

class RenderSystem {
public:
    explicit RenderSystem(Window& window);
    ~RenderSystem();

    // Turns the window with the Display's orientation, draws, and shows the result.
    void DrawFrame(FrameKind kind = FrameKind::Prompt);
    // Draws a complete frame with smoothed edges, and reads it back.
    Bitmap Capture();
    void SaveScreenshot(const std::filesystem::path& file);

    // Runs after the last camera, in the units of the virtual screen.
    std::function<void(Painter&)> drawOnTop;

    static void SetOverlayVisible(bool isVisible);

private:
    struct Scenery;

    void Draw(std::unique_ptr<RenderTarget>& frame, int samples);
    void DrawCamera(const Camera& camera, const RenderTarget& target, const Scenery& scenery,
                    std::span<const Rect> paintedOver = {});

    Window& m_Window;
    Painter m_Painter;
    std::unique_ptr<RenderTarget> m_Frame;
};

}  // namespace marlune
