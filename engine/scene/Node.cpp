/*
 * Keeps the scene tree consistent and turns placements into transforms. Parents own their
 * children, while the way back up is a plain pointer. Entering and leaving the stage spread down a
 * subtree, switching timelines on and off, and handlers may change the tree meanwhile, so those
 * walks go over copies.
 */
#include "engine/scene/Node.h"

#include <numbers>

#include "engine/scene/Stage.h"

namespace engine {

Node::~Node() {
    // Someone else may still hold a child, whose pointer would otherwise dangle.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node& child, const Placement& placement) {
    // For a child that had a parent this also ends its actions and schedules; one without a parent
    // keeps those it was given beforehand.
    child.removeFromParent();
    child.position_ = placement.at.value_or(child.position_);
    child.anchor_ = placement.anchor.value_or(child.anchor_);
    child.z_ = placement.z.value_or(child.z_);
    child.tag_ = placement.tag.value_or(child.tag_);
    child.visible_ = placement.visible.value_or(child.visible_);
    if (placement.scale) child.setScale(static_cast<float>(*placement.scale));
    if (placement.rotation) child.setRotation(static_cast<float>(*placement.rotation));
    if (placement.opacity) child.setOpacity(*placement.opacity);

    child.parent_ = this;
    insertByZ(child);
    if (onStage_) child.enterStage();
}

void Node::insertByZ(Node& child) {
    // The upper bound puts a child after those of equal z: adding z 0 to 0, 0, 1 places it third.
    const auto place = std::ranges::upper_bound(children_, child.z_, {},
                                                [](const Ref<Node>& node) { return node->z_; });
    children_.insert(place, &child);
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) == z || !parent_) return;
    // The parent's list may hold the last reference, which the erase drops.
    const Ref<Node> self(this);
    std::erase(parent_->children_, this);
    parent_->insertByZ(*this);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The list may own the node alone, so it is kept alive before anything else happens.
    keepUntilFrameEnds(this);
    leaveStage();
    stopAllBelow();
    // Looking from the back makes emptying a long list linear.
    std::vector<Ref<Node>>& siblings = std::exchange(parent_, nullptr)->children_;
    // `base` points one past the element found, hence the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::enterStage() {
    // Set before any handler runs, so a nested call returns at once.
    if (std::exchange(onStage_, true)) return;
    timeline_.resume();
    // A copy, since entering may add and remove nodes.
    for (const Ref<Node>& child : std::vector(children_)) {
        // Skips a child that an earlier sibling's handler has removed or moved elsewhere.
        if (child->parent_ == this) child->enterStage();
    }
    onEnterStage();
}

void Node::leaveStage() {
    if (!std::exchange(onStage_, false)) return;
    timeline_.pause();
    Stage::shared().input().forget(*this);
    for (const Ref<Node>& child : std::vector(children_)) child->leaveStage();
    onLeaveStage();
}

void Node::stopAllBelow() {
    timeline_.stopAll();
    for (const Ref<Node>& child : children_) child->stopAllBelow();
}

Transform Node::transformAbout(Vec2 pivot, Vec2 place) const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        // Clockwise with y pointing up: 90 degrees turns (1, 0) into (0, -1).
        transform.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * scale_.x;
        transform.yAxis = Vec2{std::sin(radians), std::cos(radians)} * scale_.y;
    }
    // The offset is still zero while the pivot is transformed. Pivot (50, 10) at scale 2 gives
    // (100, 20), so for place (200, 100) the offset is (100, 80).
    transform.offset = place - transform.apply(pivot);
    return transform;
}

Transform Node::toParentTransform() const {
    const Size own = size();
    return transformAbout({anchor_.x * own.width, anchor_.y * own.height}, position_);
}

Transform Node::toWindowTransform() const {
    return parent_ ? parent_->toWindowTransform() * toParentTransform() : toParentTransform();
}

bool Node::contains(Vec2 windowPoint) const {
    return Rect{{}, size()}.contains(toLocal(windowPoint));
}

bool Node::touchable() const {
    return !parent_ || (parent_->childrenTouchable_ && parent_->touchable());
}

}  // namespace engine
