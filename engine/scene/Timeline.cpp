/*
 * Runs the timed work of nodes. A shared list holds the timelines that have jobs and are not
 * paused, and advanceAll offers the frame's time to every job on it; an action that returns a
 * value has finished. Code that changes the jobs or the pause must end in updateListing, or the
 * shared list goes stale.
 */
#include "engine/scene/Timeline.h"

#include "engine/scene/Node.h"

namespace engine {

void Timeline::schedule(const std::string& name, double interval,
                        std::function<void(double)> callback) {
    // A name that is taken keeps its first interval and callback; the new ones are dropped.
    if (std::ranges::any_of(jobs_, [&](const auto& job) { return job->name == name; })) return;
    start(name,
          [interval, callback = std::move(callback), untilDue = interval, elapsed = 0.0](
              Node&, double seconds) mutable -> std::optional<double> {
              elapsed += seconds;
              untilDue -= seconds;
              // Lateness is carried over, so the calls missed in a long frame follow one a frame.
              if (untilDue <= kTimeTolerance) {
                  // With interval 0.5 and a frame of 0.6, the callback gets 0.6 and the next is
                  // due in 0.4. Interval 0 is due on every frame.
                  untilDue += interval;
                  callback(std::exchange(elapsed, 0));
              }
              return std::nullopt;
          });
}

void Timeline::start(const std::string& name, Action action) {
    jobs_.push_back(std::make_shared<Job>(Job{name, std::move(action)}));
    updateListing();
}

void Timeline::stop(const std::string& name) {
    // The flag also reaches advanceAll, whose copies of the pointers outlive the erasing.
    for (const auto& job : jobs_) job->stopped = job->stopped || job->name == name;
    dropStopped();
}

void Timeline::stopAll() {
    for (const auto& job : jobs_) job->stopped = true;
    dropStopped();
}

void Timeline::dropStopped() {
    std::erase_if(jobs_, [](const auto& job) { return job->stopped; });
    updateListing();
}

void Timeline::resume() {
    paused_ = false;
    updateListing();
}

void Timeline::pause() {
    paused_ = true;
    updateListing();
}

void Timeline::updateListing() {
    const bool busy = !paused_ && !jobs_.empty();
    if (std::exchange(listed_, busy) == busy) return;
    if (busy) {
        busy_.push_back(this);
    } else {
        std::erase(busy_, this);
    }
}

void Timeline::advanceAll(double seconds) {
    // Nodes that are removed meanwhile live until the frame ends, and so do their timelines.
    std::vector<std::pair<Timeline*, std::shared_ptr<Job>>> due;
    due.reserve(busy_.size() * 2);
    for (Timeline* timeline : busy_) {
        for (const auto& job : timeline->jobs_) due.emplace_back(timeline, job);
    }
    // It walks copies because an action may change both lists, or stop its own job while running.
    for (const auto& [timeline, job] : due) {
        if (job->stopped || !job->action(timeline->owner_, seconds)) continue;
        job->stopped = true;
        timeline->dropStopped();
    }
}

}  // namespace engine
