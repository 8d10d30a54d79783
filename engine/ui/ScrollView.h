#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A clipped list that scrolls up and down with inertia, by dragging or by the wheel. It is
/// anchored at its lower-left corner, and its rows are the children of `content()`. A long list
/// need only hold the rows near its view, and follow the scrolling through `setOnScroll`.
class ScrollView : public Node {
public:
    static ScrollView* create(Size size) { return make<ScrollView>(size); }
    explicit ScrollView(Size size);

    Node& content() const { return *content_; }
    /// The content is never lower than the view. It keeps its distance from the top.
    void setContentHeight(float height);
    /// Lets the content be pulled past its ends and spring back.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// How far the content has been scrolled from its top. The view shows the content from there
    /// down to `scrolled() + height()`.
    float scrolled() const { return scrolled_; }
    /// `listener` hears of every move of the content and every change of its height, after it.
    void setOnScroll(std::function<void()> listener) { onScroll_ = std::move(listener); }
    void scrollTo(float distance);
    /// Glides to the end at an even speed.
    void scrollToBottom(double seconds);

    bool scrolls() const override { return true; }
    void onTouch(const Touch& touch) override;
    void onWheel(float notches) override;

private:
    float range() const { return content_->height() - height(); }
    /// How far past an end the content is; negative above the top.
    float overshoot() const { return scrolled_ - std::clamp(scrolled_, 0.F, range()); }
    void place(float distance);
    void halt();
    void drag(const Touch& touch);
    void glide(float seconds);

    Node* content_;
    std::function<void()> onScroll_;
    float scrolled_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool bounces_ = false;
    bool held_ = false;
    bool dragging_ = false;
};

}  // namespace engine
