// The engine's link to the desktop: the window that frames are drawn into, and the events that come from it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

union SDL_Event;

namespace marlune {

class Desktop {
public:
    // Throws, with a message fit for the player, when there is no display. It closes with the engine.
    static void OpenWindow(const std::string& title);
    // Without a window, this makes an invisible one on first use.
    static Desktop& Get();

    explicit Desktop(const WindowOptions& options);

    // Feeds the window's events to the input.
    void PumpEvents();
    // Sleeps until an event comes or the time is reached, and feeds the event.
    void WaitForEvents(std::chrono::steady_clock::time_point until);
    // False while the window is hidden or minimised, or the game is in the background.
    bool IsShown() const { return m_IsShown; }

    void DrawFrame(FrameKind kind = FrameKind::Prompt) {
        m_Renderer.DrawFrame(kind);
        ++m_FramesDrawn;
    }
    std::int64_t FramesDrawn() const { return m_FramesDrawn; }
    void SaveScreenshot(const std::filesystem::path& file) { m_Renderer.SaveScreenshot(file); }
    void ResizeWindow(int width, int height) { m_Window.Resize(width, height); }

private:
    void UpdateTextEntry();
    void Feed(const SDL_Event& event);

    Window m_Window;
    RenderSystem m_Renderer;
    bool m_IsShown = true;
    std::int64_t m_FramesDrawn = 0;
};

}  // namespace marlune
