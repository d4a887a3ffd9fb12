// The engine's link to the desktop: the window that frames are drawn into, and the events that come from it.
#pragma once

#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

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
    void DrawFrame(FrameKind kind = FrameKind::Prompt) { m_Renderer.DrawFrame(kind); }
    void SaveScreenshot(const std::filesystem::path& file) { m_Renderer.SaveScreenshot(file); }
    void ResizeWindow(int width, int height) { m_Window.Resize(width, height); }

private:
    void UpdateTextEntry();

    Window m_Window;
    RenderSystem m_Renderer;
};

}  // namespace marlune
