/*
 * Runs a program from its first checks to its exit status. The fonts, the program's own
 * preparation and the window can each refuse the start; after them audio and the shared stage
 * open, the program launches and the frame loop takes over. Each turn of the loop hands window
 * events to the stage's input, advances the stage and, in the foreground, draws it. A closed
 * window only sets the stage's ended flag, which the loop tests once per turn.
 */
#include "engine/scene/Application.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/Window.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Feeds a window's events to the stage and draws its frames.
class FrameLoop {
public:
    FrameLoop(Application& application, Window& window)
        : application_(application), window_(window) {}

    void run() {
        // Enters the scene that `launch` left on the stack. While that swap is pending, the input
        // takes no events.
        stage_.settle();
        log::debug("the frame loop is running");
        while (!stage_.ended()) {
            // In the background nothing moves, so only an event or a posted task needs a frame.
            for (auto event = window_.nextEvent(inBackground_); event;
                 event = window_.nextEvent(false)) {
                handle(*event);
            }
            const Clock::time_point start = Clock::now();
            // The time from the start of one frame to the start of the next: starts at 10.000 and
            // 10.016 advance the stage by 0.016 seconds.
            stage_.advance(Seconds(start - std::exchange(lastFrame_, start)).count());
            if (inBackground_) continue;

            const Node* field = stage_.input().focused();
            // Told anew each frame, since the focused node may have moved or lost the keyboard.
            window_.setTextField(field ? std::optional(field->windowFrame()) : std::nullopt);
            stage_.draw(window_.canvas());
            // Counted from the frame's start, so work shortens the sleep: at 1/60 second, a frame
            // that took 6 ms sleeps for about 10.7 ms, and one that overran does not sleep.
            std::this_thread::sleep_until(start + Seconds(stage_.frameInterval()));
        }
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    void handle(const WindowEvent& event) {
        Input& input = stage_.input();
        switch (event.kind) {
            case WindowEvent::Closed:
                return stage_.end();
            case WindowEvent::Hidden:
                return setInBackground(true);
            case WindowEvent::Shown:
                return setInBackground(false);
            case WindowEvent::Press:
                return input.press(event.point);
            case WindowEvent::Move:
                return input.move(event.point);
            case WindowEvent::Release:
                return input.release(event.point);
            case WindowEvent::Wheel:
                return input.wheel(event.point, event.notches);
            case WindowEvent::Back:
                return input.backKey();
            case WindowEvent::Text:
                return type({TextEdit::Insert, event.text});
            case WindowEvent::Composition:
                return type({TextEdit::Compose, event.text});
            case WindowEvent::Erase:
                return type({TextEdit::Erase});
            case WindowEvent::Other:
                return;
        }
    }

    void type(const TextEdit& edit) {
        // `Input::edit` goes to the last focused node even after a touch has taken the keyboard
        // away, so that is checked here.
        if (stage_.input().focused()) stage_.input().edit(edit);
    }

    void setInBackground(bool inBackground) {
        // A repeated Hidden or Shown changes nothing, so the program hears the two in strict
        // alternation.
        if (std::exchange(inBackground_, inBackground) == inBackground) return;
        stage_.settle();
        if (inBackground) {
            application_.enterBackground();
        } else {
            application_.enterForeground();
            // Starts the clock afresh, so the time spent away does not reach actions and schedules
            // as one huge step.
            lastFrame_ = Clock::now();
        }
    }

    Application& application_;
    Window& window_;
    Stage& stage_ = Stage::shared();
    Clock::time_point lastFrame_ = Clock::now();
    bool inBackground_ = false;
};

}  // namespace

int runInWindow(Application& application, const WindowOptions& options) {
    const auto refuse = [&](const std::string& sentence) {
        log::write(sentence);
        if (options.refused) options.refused(sentence);
        return 1;
    };
    if (!fonts::available()) {
        return refuse("No font covers Chinese: install one, such as the package fonts-noto-cjk.");
    }
    if (const std::string sentence = application.prepare(); !sentence.empty()) {
        return refuse(sentence);
    }
    const std::unique_ptr<Window> window =
        Window::open(options.title, options.width, options.height);
    if (!window) {
        return refuse("No window can be opened: start the game on a desktop, or set DISPLAY.");
    }

    Stage& stage = Stage::shared();
    audio::open();
    // Has to come before `launch`, where the program may fix a design height: that is worked out
    // from these pixels.
    stage.open(window->canvas().pixelSize());
    stage.setWaker(Window::wake);
    const bool launched = application.launch();
    if (launched) FrameLoop(application, *window).run();
    // `post` calls the waker under the same lock that this takes, so once it returns no thread is
    // still inside the old waker, and the window can go.
    stage.setWaker({});
    // Scenes leave and are released while audio and the window are still open, as their handlers
    // may use both.
    stage.close();
    audio::close();
    return launched ? 0 : 1;
}

}  // namespace engine
