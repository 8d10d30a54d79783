/*
 * Holds the scene stack apart from the scene that runs. Pushing, popping and replacing touch only
 * the stack; `settle` later brings the running scene into line with its top. Other threads reach
 * the stage through `post`, whose tasks `advance` runs on the engine's thread.
 */
#include "engine/scene/Stage.h"

#include "engine/platform/Canvas.h"

namespace engine {

Stage& Stage::shared() {
    // Never destroyed: another thread may still post while the process ends.
    static Stage& stage = *new Stage;
    return stage;
}

void Stage::open(Size viewPixels) {
    viewPixels_ = size_ = viewPixels;
    paused_ = ended_ = false;
}

void Stage::fixDesignHeight(int height) {
    const int width = static_cast<int>(double{viewPixels_.width} * height / viewPixels_.height);
    // For height 768 the width stays within 1024 and 1366: a 1920 by 1080 view gives 1365, and a
    // 2400 by 1080 one is cut from 1706 to 1366.
    size_ = {std::clamp(width, height * 4 / 3, height * 1366 / 768), height};
}

void Stage::push(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Stage::replace(Scene* scene) {
    if (scene && !stack_.empty()) stack_.pop_back();
    push(scene);
}

void Stage::pop() {
    if (stack_.size() > 1) stack_.pop_back();
}

bool Stage::swapPending() const {
    return running_.get() != (stack_.empty() ? nullptr : stack_.back().get());
}

void Stage::settle() {
    // A loop, since a scene's enter and leave handlers may change the stack again.
    while (swapPending()) {
        input_.cancelTouch();
        if (running_) running_->leaveStage();
        running_ = nullptr;
        // Frees a replaced scene before the next one enters; a covered scene is still held by the
        // stack.
        drainReleasePool();
        if (stack_.empty()) return;
        running_ = stack_.back();
        running_->enterStage();
    }
}

void Stage::pause() {
    input_.cancelTouch();
    paused_ = true;
}

void Stage::close() {
    ended_ = true;
    stack_.clear();
    settle();
    // `settle` drains the pool only when a scene was running, so this covers the other case.
    drainReleasePool();
}

void Stage::post(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
    if (waker_) waker_();
}

void Stage::setWaker(std::function<void()> waker) {
    const std::scoped_lock lock(postedMutex_);
    waker_ = std::move(waker);
}

void Stage::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(postedMutex_);
        // Taken out under the lock but run without it, so a task may itself post; what it posts
        // waits for the next frame.
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) {
        task();
        // The next task then finds the scene that this one asked for.
        settle();
    }
}

void Stage::advance(double seconds) {
    settle();
    runPostedTasks();
    if (!paused_ && !ended_) Timeline::advanceAll(seconds);
    settle();
    drainReleasePool();
}

std::vector<PlacedNode> Stage::drawingOrder() const {
    return running_ ? engine::drawingOrder(*running_, {{}, size_}) : std::vector<PlacedNode>();
}

void Stage::draw(Canvas& canvas) const {
    canvas.beginFrame(size_);
    for (const PlacedNode& placed : drawingOrder()) {
        Node& node = *placed.node;
        // Skips this node alone; its children have entries and opacities of their own.
        if (node.opacity() == 0 || !placed.toWindow.bounds(node.extent()).overlaps(placed.clip)) {
            continue;
        }
        canvas.setClip(placed.clip);
        node.draw(canvas, placed.toWindow);
    }
    canvas.endFrame();
}

}  // namespace engine
