#pragma once

#include <functional>
#include <string>

namespace engine {

/// A program that runs on the engine. Background and foreground alternate after the launch.
class Application {
public:
    virtual ~Application() = default;

    /// Before any window opens: reads what the program keeps. A sentence for the player when it
    /// cannot start, and empty when it can.
    virtual std::string prepare() { return {}; }
    /// The view exists: set the stage up and give it a scene. False gives up.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

struct WindowOptions {
    std::string title = "My Game";
    int width = 1366;
    int height = 768;
    /// Told the sentence, already on standard error, when the program refuses to start.
    std::function<void(const std::string& sentence)> refused{};
};

/// Opens a window and runs the frame loop on this thread until the stage ends or the window is
/// closed. The result is an exit status.
int runInWindow(Application& application, const WindowOptions& options);

}  // namespace engine
