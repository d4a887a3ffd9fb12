// The desktop window and its OpenGL ES 3 context, or an invisible stand-in for it when there is no display.
// The game draws a virtual screen; the window shows it as large as fits, with dark bars around it, and turns when the
// virtual screen changes between portrait and landscape.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace marlune {

class RenderTarget;

struct WindowOptions {
    std::string title = "Marlune";
    Vec2 screenSize{1080, 1920};
    bool offscreen = false;
    // Offscreen frames have this many pixels for each unit of the virtual screen: 720x1280 in portrait.
    float offscreenScale = 2.0f / 3.0f;
};

// An area in whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest centred area of the screen's shape that fits in width x height.
PixelRect Letterbox(Vec2 screenSize, int width, int height);

class Window {
public:
    // Throws std::runtime_error, with a message fit for the player, when there is no display or no usable driver.
    explicit Window(const WindowOptions& options = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Cheap when nothing changed, so it may be called every frame.
    void SetScreenSize(Vec2 screenSize);
    // As the player would drag its border. Offscreen, the frames get the pixels that such a window would show.
    void Resize(int width, int height);
    Vec2 ScreenSize() const { return m_ScreenSize; }

    // Between SDL's window coordinates (origin top left) and the virtual screen (origin bottom left).
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 ScreenToWindow(Vec2 point) const;

    // Where the virtual screen lies in the window's pixels.
    PixelRect Viewport() const;
    bool IsOffscreen() const { return m_Options.offscreen; }
    bool IsSoftwareRendered() const { return m_IsSoftwareRendered; }
    SDL_Window* Handle() const { return m_Window; }

    // Shows a finished frame. Offscreen it only waits until the frame is drawn.
    void Present(const RenderTarget& frame);

private:
    void Open();
    void Close();
    PixelRect ViewportInPoints() const;

    WindowOptions m_Options;
    Vec2 m_ScreenSize;
    // Offscreen, the size given to Resize; until then the frames have the offscreen scale.
    std::optional<Vec2> m_OffscreenWindow;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_IsSoftwareRendered = false;
};

}  // namespace marlune
