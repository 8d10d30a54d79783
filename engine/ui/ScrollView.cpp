/*
 * Scrolls a content node by drag, wheel or animation, all of which move it through place. A touch
 * starts the glide job, which measures the finger's speed while the touch is held and afterwards
 * lets the content coast, or spring back, until it rests.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// A touch that moves less than this is still a press.
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 64;
constexpr float kRestingSpeed = 8;
constexpr float kTopSpeed = 4000;
// Rates of decay, per second.
constexpr float kFriction = 3.5F;
constexpr float kBraking = 40;
constexpr float kSpring = 14;

const std::string kGlide = "glide";

}  // namespace

ScrollView::ScrollView(Size size) : content_(add(Node::create())) {
    setSize(size);
    setTouches(Touches::Swallowed);
    content_->setSize(size);
}

void ScrollView::setContentHeight(float contentHeight) {
    // Content at least as high as the view keeps range() from going negative, which the clamps
    // need.
    content_->setSize({width(), std::max(contentHeight, height())});
    place(std::clamp(scrolled_, 0.F, range()));
}

void ScrollView::place(float distance) {
    scrolled_ = bounces_ ? distance : std::clamp(distance, 0.F, range());
    // With content 500 high in a view of 200, y runs from -300 at the top to 0 at the end.
    content_->setPosition({0, scrolled_ - range()});
    if (onScroll_) onScroll_();
}

void ScrollView::halt() {
    // This ends only unnamed actions. A glide job goes on, from velocity 0.
    stopActions();
    velocity_ = 0;
}

void ScrollView::scrollTo(float distance) {
    halt();
    place(std::clamp(distance, 0.F, range()));
}

void ScrollView::scrollToBottom(double seconds) {
    if (dragging_) return;
    halt();
    run(act::tween(seconds, [this, start = scrolled_](Node&, float progress) {
        // The range is read at each step, so content that grows meanwhile is still followed to its
        // end.
        place(start + (range() - start) * progress);
    }));
}

void ScrollView::onWheel(float notches) {
    scrollTo(scrolled_ - notches * kWheelStep);
}

void ScrollView::onTouch(const Touch& touch) {
    held_ = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (touch.phase == TouchPhase::Moved) return drag(touch);
    dragging_ = false;
    if (touch.phase != TouchPhase::Began) return;
    halt();
    draggedThisFrame_ = 0;
    schedule(kGlide, 0, [this](double seconds) { glide(static_cast<float>(seconds)); });
}

void ScrollView::drag(const Touch& touch) {
    Vec2 from = touch.previous;
    if (!dragging_) {
        if (range() <= 0 && !bounces_) return;
        if (std::abs(touch.point.y - touch.start.y) <= kDragThreshold) return;
        dragging_ = true;
        // Measuring from the start of the touch makes up for the distance spent reaching the
        // threshold.
        from = touch.start;
        Stage::shared().input().captureTouch(*this);
    }
    const float distance = toLocal(touch.point).y - toLocal(from).y;
    draggedThisFrame_ += distance;
    // Past an end, the content follows at half the finger's pace.
    place(scrolled_ + (overshoot() == 0 ? distance : distance / 2));
}

void ScrollView::glide(float seconds) {
    if (seconds <= 0) return;
    if (held_) {
        const float speed = std::exchange(draggedThisFrame_, 0) / seconds;
        // Averaging with the earlier velocity evens out jerky frames.
        velocity_ = std::clamp((velocity_ + speed) / 2, -kTopSpeed, kTopSpeed);
        return;
    }
    // Exponential decay gives the same slowing over a second at any frame rate.
    velocity_ *= std::exp(-(overshoot() == 0 ? kFriction : kBraking) * seconds);
    place(scrolled_ + velocity_ * seconds - overshoot() * (1 - std::exp(-kSpring * seconds)));
    if (std::abs(velocity_) < kRestingSpeed && std::abs(overshoot()) < 0.5F) {
        // The last bit of overshoot is removed, so the content rests exactly on its end.
        place(scrolled_ - overshoot());
        unschedule(kGlide);
    }
}

}  // namespace engine
