#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Canvas.h"

union SDL_Event;

namespace engine {

/// Something that the player or the desktop did.
struct WindowEvent {
    enum Kind {
        Other,
        Closed,
        Hidden,
        Shown,
        Press,
        Move,
        Release,
        Wheel,
        Back,
        Text,         ///< Typed, pasted or confirmed in an input method.
        Composition,  ///< What an input method has so far.
        Erase,
    };

    Kind kind = Other;
    Vec2 point{};       ///< The mouse, in design units.
    float notches = 0;  ///< Of the wheel; positive is up.
    std::string text{};
};

/// The desktop window.
class Window {
public:
    /// Null when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    /// Ends a wait in `nextEvent`. Any thread may call it while a window is open.
    static void wake();

    explicit Window(SDL_Window* window);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Canvas& canvas() { return *canvas_; }

    /// The next event; when there is none, waits for one or gives nothing.
    std::optional<WindowEvent> nextEvent(bool wait);

    /// Turns text input on for a field at that place, where an input method shows its choices,
    /// or off.
    void setTextField(const std::optional<Rect>& field);

private:
    WindowEvent translate(const SDL_Event& event) const;
    Vec2 mousePoint(int x, int y) const;

    SDL_Window* window_;
    std::unique_ptr<Canvas> canvas_;
    Vec2 textCorner_{};  ///< Where the input method was last told that the field is, in pixels.
};

}  // namespace engine
