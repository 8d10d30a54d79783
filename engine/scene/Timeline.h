#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

/// Frame times add up with rounding errors; a moment this close has been reached.
inline constexpr double kTimeTolerance = 1e-6;

/// The running actions and schedules of one node.
class Timeline {
public:
    explicit Timeline(Node& owner) : owner_(owner) {}

    void run(Action action) { start("", std::move(action)); }
    void stopActions() { stop(""); }
    void schedule(const std::string& name, double interval, std::function<void(double)> callback);
    void unschedule(const std::string& name) { stop(name); }
    void stopAll();

    void resume();
    void pause();

    /// Advances every timeline that is not paused. What they start meanwhile begins next frame.
    static void advanceAll(double seconds);

private:
    /// An action, or a schedule: an action with a name that never finishes.
    struct Job {
        std::string name;
        Action action;
        bool stopped = false;
    };

    void start(const std::string& name, Action action);
    void stop(const std::string& name);
    void dropStopped();
    void updateListing();

    /// The timelines that have work and are not paused.
    static inline std::vector<Timeline*> busy_;

    Node& owner_;
    std::vector<std::shared_ptr<Job>> jobs_;
    bool paused_ = true;
    bool listed_ = false;
};

}  // namespace engine
