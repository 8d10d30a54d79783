#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The stack of scenes, of which the top one runs, and the steps of a frame.
///
/// A change to the stack takes effect between frames: the old scene leaves and is released, then
/// the new one enters. Until then input is dropped.
class Stage {
public:
    static Stage& shared();

    /// Readies the stage for a program whose view has that many pixels.
    void open(Size viewPixels);
    /// Fixes the design size: the height is given, and the width follows the view's shape, but
    /// stays between 4:3 and 1366:768.
    void fixDesignHeight(int height);
    /// The window in design units.
    Size size() const { return size_; }

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Covers the running scene, which is paused and kept whole. Null is ignored.
    void push(Scene* scene);
    /// Replaces the top of the stack. Null is ignored.
    void replace(Scene* scene);
    /// Returns to the covered scene. The last scene is never popped.
    void pop();
    Scene* runningScene() const { return running_.get(); }
    std::size_t depth() const { return stack_.size(); }
    bool swapPending() const;
    /// Carries out a pending swap now. Never call it from a node's own code.
    void settle();

    /// A paused stage draws nothing, takes no input, and its time stands still.
    void pause();
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }

    /// Asks the frame loop to stop.
    void end() { ended_ = true; }
    bool ended() const { return ended_; }
    /// Releases every scene.
    void close();

    /// Runs `task` on the engine's thread before the next frame, paused or not. Thread-safe.
    void post(std::function<void()> task);
    /// `waker` is called, on the posting thread, whenever a task is posted.
    void setWaker(std::function<void()> waker);

    /// One frame but for its drawing: posted tasks, actions and schedules, and the release pool.
    void advance(double seconds);
    void draw(Canvas& canvas) const;
    std::vector<PlacedNode> drawingOrder() const;

    Input& input() { return input_; }

private:
    Stage() = default;
    void runPostedTasks();

    Size viewPixels_{1366, 768};
    Size size_{1366, 768};
    double frameInterval_ = 1.0 / 60;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Input input_{*this};
    bool paused_ = false;
    bool ended_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> waker_;
};

}  // namespace engine
