#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/platform/Canvas.h"
#include "services/Host.h"

class TimeServer;

namespace play {

struct Options {
    std::string dataDirectory{};
    std::string tables{};  ///< A folder whose tables stand in for the packaged ones.
    int width = 1366;
    int height = 768;
    std::int64_t now = 1700000000;
    bool offline = false;
};

/// The whole game without a window, on a virtual clock, with a time server that follows that
/// clock and a host that only takes note of its calls, and asks the player nothing. One can exist
/// at a time.
class Session : private Host {
public:
    static constexpr int kFramesPerSecond = 45;

    /// Starts the game and runs its first frame. Calls to the host are printed to `output`.
    Session(const Options& options, std::ostream& output);
    /// Quits as the host would.
    ~Session() override;

    /// Quits and starts again, as a new process would, with the clock going on. `meanwhile` may
    /// change the files while the game is down.
    void restart(const std::function<void()>& meanwhile = {});
    /// Sets the device's clock, and the time server's with it, as a player may while the game is
    /// down. The clock starts from there as it does from `Options::now`.
    void setClock(std::int64_t now);

    void runFrames(std::int64_t count);
    /// Lets time pass, rounded up to whole frames.
    void wait(double seconds) { runFrames(framesIn(seconds)); }
    /// Goes to the background for that long and returns. No frame runs.
    void away(double seconds);
    /// Presses and releases at once. No frame runs.
    static void tap(engine::Vec2 point);

    void setOnline(bool online);
    bool online() const { return online_; }

    /// Draws the present frame.
    engine::Canvas& draw();

    /// Each call to the host so far: the method and its arguments, separated by tabs.
    const std::vector<std::string>& hostCalls() const { return hostCalls_; }
    std::ostream& output() const { return output_; }

private:
    static std::int64_t framesIn(double seconds);
    std::int64_t now() const { return clockStart_ + frames_ / kFramesPerSecond; }
    void start();
    void quit();
    bool invoke(const std::string& method, const Arguments& arguments) override;

    Options options_;
    std::ostream& output_;
    std::atomic<std::int64_t> clockStart_;
    std::atomic<std::int64_t> frames_ = 0;  ///< Since the clock was set.
    engine::Canvas canvas_;
    std::unique_ptr<TimeServer> timeServer_;
    GameApplication application_;
    std::vector<std::string> hostCalls_;
    bool online_ = false;
};

}  // namespace play
