/*
 * Opens an SDL window with an OpenGL ES 3 context, shows finished frames in it and converts points
 * between window and virtual screen. Showing and converting both fit the screen with Letterbox, so
 * a pointer position matches what is drawn under it. Offscreen, a tiny window only carries the
 * context, and the viewport comes from the options or the last Resize. Close undoes the opening,
 * in the destructor or after a failed start.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/render/Gl.h"
#include "engine/render/RenderTarget.h"

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver would make all that its globals hold look leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace marlune {
namespace {

constexpr float kDesktopShare = 0.9f;  // leaves room for the title bar
constexpr int kSmallestSide = 240;

int Rounded(float value) {
    // At least 1, so that no size made from it is empty or divides by zero.
    return std::max(1, static_cast<int>(std::lround(value)));
}

// The window for this screen shape: centred on the display, and never larger than the virtual screen itself.
SDL_Rect PlaceOnDesktop(Vec2 screenSize, int display) {
    SDL_Rect desktop{0, 0, Rounded(screenSize.x), Rounded(screenSize.y)};
    // The values set above serve if SDL cannot tell the bounds. A display of -1, SDL's answer on
    // failure, becomes the first display.
    SDL_GetDisplayUsableBounds(std::max(display, 0), &desktop);
    // A 1000 by 2000 screen on a 1920 by 1000 desktop gets a scale of 0.9 * 1000 / 2000 = 0.45,
    // and so a window of 450 by 900.
    const float scale =
        std::min({1.0f, kDesktopShare * desktop.w / screenSize.x, kDesktopShare * desktop.h / screenSize.y});
    const int width = Rounded(screenSize.x * scale);
    const int height = Rounded(screenSize.y * scale);
    return {desktop.x + (desktop.w - width) / 2, desktop.y + (desktop.h - height) / 2, width, height};
}

// Left to itself SDL falls back on an invisible driver, and the player would wait for a window that never comes.
bool HasVisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it is accepted even if invisible.
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

PixelRect Letterbox(Vec2 screenSize, int width, int height) {
    // The smaller ratio makes both sides fit: a 1000 by 2000 screen in an 800 by 1000 window is
    // scaled by 0.5 to 500 by 1000, with bars 150 wide at the left and right.
    const float scale = std::min(width / screenSize.x, height / screenSize.y);
    const int fittedWidth = Rounded(screenSize.x * scale);
    const int fittedHeight = Rounded(screenSize.y * scale);
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

Window::Window(const WindowOptions& options) : m_Options(options), m_ScreenSize(options.screenSize) {
    if (options.offscreen) {
        // The driver is picked during SDL_InitSubSystem, so this must come before it. Override
        // priority beats the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Our GL calls are linked against the ES library, so the context has to come from EGL as well.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // A tap that brings the window to the front is a tap on the game, as on a phone, and not only a change of focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    try {
        Open();
    } catch (...) {
        // The destructor does not run when a constructor throws, so what was opened so far is
        // closed here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open() {
    if (!IsOffscreen() && !HasVisibleDriver()) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Frames are drawn in a RenderTarget and only copied to the window, which thus needs no depth
    // of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const SDL_Rect place = IsOffscreen() ? SDL_Rect{0, 0, 1, 1} : PlaceOnDesktop(m_ScreenSize, 0);
    m_Window = SDL_CreateWindow(m_Options.title.c_str(), place.x, place.y, place.w, place.h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window the context stays null too, so one check covers both failures.
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        throw std::runtime_error(fmt::format("The display does not offer OpenGL ES 3 ({}).", SDL_GetError()));
    }
    if (!IsOffscreen()) {
        SDL_SetWindowMinimumSize(m_Window, kSmallestSide, kSmallestSide);
        SDL_GL_SetSwapInterval(1);
    }
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names by which Mesa's software renderers report themselves.
    m_IsSoftwareRendered = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Window::Close() {
    if (m_Context) {
        // GPU objects are told before their context goes, and the context goes before its window.
        // Either may be null after a failed Open.
        GpuObject::OnContextClosed();
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetScreenSize(Vec2 screenSize) {
    if (screenSize == m_ScreenSize) {
        return;
    }
    m_ScreenSize = screenSize;
    // A maximised or full-screen window keeps its size; the new shape then only changes the bars
    // around the picture.
    const bool fillsDesktop = SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
    if (IsOffscreen() || fillsDesktop) {
        return;
    }
    const SDL_Rect place = PlaceOnDesktop(screenSize, SDL_GetWindowDisplayIndex(m_Window));
    SDL_SetWindowSize(m_Window, place.w, place.h);
    SDL_SetWindowPosition(m_Window, place.x, place.y);
}

void Window::Resize(int width, int height) {
    if (IsOffscreen()) {
        // From now on Viewport fits the screen into this size and no longer uses offscreenScale.
        m_OffscreenWindow = Vec2(width, height);
    } else {
        SDL_SetWindowSize(m_Window, width, height);
    }
}

Vec2 Window::WindowToScreen(Vec2 point) const {
    const PixelRect area = ViewportInPoints();
    // Window y runs down and screen y up, hence the 1 minus. With an area of 500 by 1000 at x 150
    // and a 1000 by 2000 screen, (400, 250) becomes (500, 1500). Points on the bars fall outside
    // the screen's range.
    return Vec2((point.x - area.x) / area.width, 1 - (point.y - area.y) / area.height) * m_ScreenSize;
}

Vec2 Window::ScreenToWindow(Vec2 point) const {
    const PixelRect area = ViewportInPoints();
    const Vec2 share = point / m_ScreenSize;
    return {area.x + share.x * area.width, area.y + (1 - share.y) * area.height};
}

PixelRect Window::Viewport() const {
    if (IsOffscreen() && m_OffscreenWindow) {
        const PixelRect fitted = Letterbox(m_ScreenSize, Rounded(m_OffscreenWindow->x), Rounded(m_OffscreenWindow->y));
        // Only the fitted size is kept: offscreen there are no bars, so the area starts at the
        // corner.
        return {0, 0, fitted.width, fitted.height};
    }
    if (IsOffscreen()) {
        const Vec2 size = m_ScreenSize * m_Options.offscreenScale;
        return {0, 0, Rounded(size.x), Rounded(size.y)};
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return Letterbox(m_ScreenSize, width, height);
}

// On a dense display the pointer is reported in points, which are larger than pixels.
PixelRect Window::ViewportInPoints() const {
    if (IsOffscreen()) {
        // Offscreen, points and pixels are the same.
        return Viewport();
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    return Letterbox(m_ScreenSize, width, height);
}

void Window::Present(const RenderTarget& frame) {
    // Also selects the frame as the source of the copy, so below only the draw framebuffer is
    // bound.
    frame.Resolve();
    if (IsOffscreen()) {
        // There is no swap offscreen, so this waits until the drawing is complete.
        glFinish();
        return;
    }
    const PixelRect area = Viewport();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0.01f, 0.04f, 0.1f, 1);
    // Paints the bars, which the copy does not cover, as well as the area beneath it.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace marlune
