/*
 * Turns SDL's events into the engine's input and keeps track of whether the window can be seen.
 * One shared Desktop is opened with a window, or made offscreen when first asked for, and is
 * dropped at engine shutdown. PumpEvents brings SDL's text input in line with what the game wants
 * and then drains the queue, while WaitForEvents takes one event at most. Both hand their events
 * to Feed, which updates the visibility before the input.
 */
#include "engine/device/Desktop.h"

#include <SDL.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/DebugGui.h"

namespace marlune {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_s, Key::S},
    {SDLK_w, Key::W},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
};

std::unique_ptr<Desktop> desktop;

void Open(const WindowOptions& options) {
    desktop = std::make_unique<Desktop>(options);
    // Registered after the constructor has succeeded, so one that throws leaves nothing to close.
    Engine::AtShutdown([] { desktop.reset(); });
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // A paste goes in as typed text. Key repeat sends more key-down events, so holding Ctrl+V
    // pastes again.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        InputFeed::Type(Device::Clipboard());
    }
    // A code that is not in the table is ignored. Two codes may share a key, as Return and the
    // keypad's Enter do.
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym) {
            InputFeed::SetKey(key, down);
        }
    }
}

// Whether the window can be seen after the event, or nullopt when the event does not say.
std::optional<bool> VisibilityAfter(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return false;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return false;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    return true;
            }
            // Other window events, such as a move or a change of focus, reach the nullopt below.
            break;
    }
    return std::nullopt;
}

// SDL reports touches as mouse events too, so one path serves both.
void FeedInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::RequestQuit();
            break;
        case SDL_MOUSEMOTION:
            InputFeed::MovePointer(window.WindowToScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The two functions must keep the same signature, or this choice between them does
                // not compile.
                const auto feed =
                    event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::PressPointer : InputFeed::ReleasePointer;
                feed(window.WindowToScreen({event.button.x, event.button.y}));
            }
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::TurnWheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            FeedKey(event.key);
            break;
        case SDL_TEXTINPUT:
            InputFeed::Type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            InputFeed::Compose(event.edit.text);
            break;
    }
}

}  // namespace

void Desktop::OpenWindow(const std::string& title) {
    Open({.title = title, .screenSize = Display::Size()});
}

Desktop& Desktop::Get() {
    if (!desktop) {
        Open({.screenSize = Display::Size(), .offscreen = true});
    }
    return *desktop;
}

// The renderer takes the window, so m_Window has to stay declared before m_Renderer: it is then
// built first and destroyed last.
Desktop::Desktop(const WindowOptions& options) : m_Window(options), m_Renderer(m_Window) {
    m_Renderer.drawOnTop = DebugGui::Draw;
}

void Desktop::PumpEvents() {
    UpdateTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Feed(event);
    }
}

void Desktop::WaitForEvents(std::chrono::steady_clock::time_point until) {
    // Rounded up, so that 0.4 ms left waits for 1 ms instead of returning at once. A time already
    // past gives 0 or less, and no event is taken.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (SDL_Event event; left.count() > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) == 1) {
        Feed(event);
    }
}

void Desktop::Feed(const SDL_Event& event) {
    m_IsShown = VisibilityAfter(event).value_or(m_IsShown);
    FeedInput(event, m_Window);
}

void Desktop::UpdateTextEntry() {
    const std::optional<Rect> wanted = WantedTextEntry();
    // Goes on only when what is wanted and what is active differ, so SDL is started or stopped
    // once and not at every pump.
    if (wanted.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (!wanted) {
        SDL_StopTextInput();
        return;
    }
    // The screen's y grows upwards and the window's downwards. The field's left edge and its
    // largest y therefore give the window's top-left corner, and the opposite corner less this one
    // gives a positive size.
    const glm::ivec2 corner = m_Window.ScreenToWindow({wanted->min.x, wanted->max.y});
    const glm::ivec2 size = glm::ivec2(m_Window.ScreenToWindow({wanted->max.x, wanted->min.y})) - corner;
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace marlune
