/*
 * Opens the desktop window through SDL and turns SDL's events into WindowEvents. Opening goes in a
 * fixed order: hints, video driver, choice of renderer, then the window and its canvas. After that
 * the caller pulls events one by one, and mouse positions pass through the canvas to become design
 * units. Closing the window shuts down SDL as a whole, so two of them cannot live side by side.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// SDL falls back on drivers that show nothing; those only count when they were asked for.
bool hasDisplay() {
    // SDL's video has to be running: before that the driver's name is null, from which no
    // string_view can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER");
}

/// False when OpenGL is missing, or only emulated on the processor.
bool hasGraphicsCard() {
    constexpr unsigned kGlRenderer = 0x1F01;
    // A context needs a window, so a hidden one of a single pixel is made for the test.
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return false;
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        // Looked up at run time, which spares linking to OpenGL. It needs a current context, and
        // creating one has just made it current.
        const auto describe =
            reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
        // Copied into name because the text belongs to the context, which is deleted next.
        if (const char* text = describe ? describe(kGlRenderer) : nullptr) name = text;
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    log::debug("OpenGL renderer: %s", name);
    // An empty name means that no context could be made or asked. The other two are Mesa's
    // renderers that run on the processor.
    return !name.empty() && !name.starts_with("llvmpipe") && !name.starts_with("softpipe");
}

/// SDL's own drawing costs a fraction of emulated OpenGL, but only X11 can show it unaided.
void chooseRenderer() {
    // The driver is compared first, so that no probe window is made on other systems.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || hasGraphicsCard()) return;
    // Has to run before the real window gets its renderer, which is when SDL looks at these hints.
    // The second keeps SDL from showing the software picture through OpenGL after all.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Takes over a string that SDL allocated, which must go back through SDL_free. Null gives an empty
// text.
std::string takeText(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

WindowEvent::Kind windowChange(Uint8 change) {
    switch (change) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowEvent::Hidden;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return WindowEvent::Shown;
        default:
            return WindowEvent::Other;
    }
}

// Typed characters arrive as SDL_TEXTINPUT, so this handles just the keys that produce none. A
// held key repeats, so holding Backspace goes on erasing.
WindowEvent keyPress(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) return {WindowEvent::Erase};
    const bool paste = (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
                       (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
    if (paste) return {.kind = WindowEvent::Text, .text = takeText(SDL_GetClipboardText())};
    return {};
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    // SDL would otherwise turn SIGINT and SIGTERM into SDL_QUIT. It reads this hint as it starts,
    // so it is set before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a press in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A composition too long for the fixed buffer of SDL_TEXTEDITING then arrives whole, as
    // SDL_TEXTEDITING_EXT.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Wayland cannot work without either, and trying it would print a complaint of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;

    SDL_Window* handle = nullptr;
    if (hasDisplay()) {
        chooseRenderer();
        handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    }
    // Built even around a null handle: when it is dropped, its destructor calls SDL_Quit and so
    // undoes the SDL_Init above.
    auto window = std::make_unique<Window>(handle);
    return window->canvas().usable() ? std::move(window) : nullptr;
}

void Window::wake() {
    // SDL copies the event into its queue, so a local one will do. translate turns it into
    // WindowEvent::Other.
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

Window::Window(SDL_Window* window) : window_(window), canvas_(std::make_unique<Canvas>(window)) {
    // On a desktop SDL turns text input on by itself as video starts; here it waits for
    // setTextField.
    SDL_StopTextInput();
    // Only now: SDL may remake the window for its renderer, and that would count as a trip to the
    // background.
    if (window_) SDL_ShowWindow(window_);
}

Window::~Window() {
    // As a member the canvas would go after this body has run, when its window and SDL are already
    // gone.
    canvas_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::optional<WindowEvent> Window::nextEvent(bool wait) {
    SDL_Event event;
    // Polling gives 0 when the queue is empty, waiting gives 0 on an error, so even a wait may
    // return nothing.
    if ((wait ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) == 0) return std::nullopt;
    return translate(event);
}

WindowEvent Window::translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_QUIT:
            return {WindowEvent::Closed};
        case SDL_WINDOWEVENT:
            return {windowChange(event.window.event)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return {event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Press : WindowEvent::Release,
                    mousePoint(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return {WindowEvent::Move, mousePoint(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return {WindowEvent::Wheel, mousePoint(event.wheel.mouseX, event.wheel.mouseY),
                    event.wheel.preciseY};
        case SDL_KEYDOWN:
            return keyPress(event.key.keysym);
        case SDL_KEYUP:
            // Back comes on release, because a held Escape repeats its key-down events and would
            // count many times.
            return {event.key.keysym.sym == SDLK_ESCAPE ? WindowEvent::Back : WindowEvent::Other};
        case SDL_TEXTINPUT:
            return {.kind = WindowEvent::Text, .text = event.text.text};
        case SDL_TEXTEDITING:
            return {.kind = WindowEvent::Composition, .text = event.edit.text};
        case SDL_TEXTEDITING_EXT:
            // Unlike the fixed buffers in the two cases above, this text is allocated and belongs
            // to the receiver.
            return {.kind = WindowEvent::Composition, .text = takeText(event.editExt.text)};
        default:
            return {};
    }
}

Vec2 Window::mousePoint(int x, int y) const {
    return canvas_->toDesign({x, y});
}

void Window::setTextField(const std::optional<Rect>& field) {
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // Design units grow upwards and pixels downwards, so the field's top left corner becomes the
    // low corner in pixels.
    const Vec2 low = canvas_->toPixels({field->origin.x, field->top()});
    const Vec2 size = canvas_->toPixels({field->right(), field->origin.y}) - low;
    const SDL_Rect area{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    // Repeated calls for a field that has not moved stop here. Testing for active input lets a
    // field open again at the same place after input was off.
    if (SDL_IsTextInputActive() && low == textCorner_) return;
    textCorner_ = low;
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
    log::debug("typing goes to the field at %d, %d", area.x, area.y);
}

}  // namespace engine
