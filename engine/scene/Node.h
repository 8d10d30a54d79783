#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Counted.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Timeline.h"
#include "engine/scene/Touch.h"

namespace engine {

class Canvas;

/// What a node shows, for tools that read the screen.
struct Appearance {
    enum Kind { Nothing, Picture, Text };

    Kind kind = Nothing;
    std::string content{};  ///< The picture's name, or the text.
};

/// An element of the scene tree. Its children stand in its coordinates, whose origin is its
/// lower-left corner, and draw by z, then in the order they were added.
class Node : public Counted {
public:
    static constexpr int kNoTag = INT_MIN;

    static Node* create() { return make<Node>(); }
    ~Node() override;

    /// Adds a child, taking it from any earlier parent, and returns it. Null is passed through.
    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        if (child) adopt(*child, placement);
        return child;
    }
    /// Also ends the actions and schedules of the node and all below it. The node lives on until
    /// the end of the frame, so a handler may remove the node that it belongs to.
    void removeFromParent();
    void removeChildren();
    /// Removes the child with that tag, if there is one.
    void removeChild(int tag);

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child with that tag; null when there is none or it is no `T`.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    bool onStage() const { return onStage_; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The size before scaling.
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// 0 to 255. It does not pass to the children.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);
    /// A node with a higher global order draws after all with a lower one, wherever it hangs.
    float globalOrder() const { return globalOrder_; }
    void setGlobalOrder(float order) { globalOrder_ = order; }

    virtual Transform toParentTransform() const;
    Transform toWindowTransform() const;
    Vec2 toWindow(Vec2 local) const { return toWindowTransform().apply(local); }
    Vec2 toLocal(Vec2 windowPoint) const { return toWindowTransform().unapply(windowPoint); }
    /// The node's rectangle in its parent's coordinates.
    Rect frame() const { return toParentTransform().bounds({{}, size()}); }
    Rect windowFrame() const { return toWindowTransform().bounds({{}, size()}); }
    bool contains(Vec2 windowPoint) const;

    /// Starts an action. Like schedules, actions only advance while the node is on the stage.
    void run(Action action) { timeline_.run(std::move(action)); }
    void stopActions() { timeline_.stopActions(); }
    /// Calls `callback` with the elapsed seconds every `interval` seconds (0: every frame). A
    /// schedule of that name that already runs goes on as it is.
    void schedule(const std::string& name, double interval, std::function<void(double)> callback) {
        timeline_.schedule(name, interval, std::move(callback));
    }
    void unschedule(const std::string& name) { timeline_.unschedule(name); }

    Touches touches() const { return touches_; }
    void setTouches(Touches touches) { touches_ = touches; }
    /// While false, nothing below this node takes touches.
    void setChildrenTouchable(bool touchable) { childrenTouchable_ = touchable; }
    /// Whether no ancestor keeps touches from this node.
    bool touchable() const;
    bool hearsBackKey() const { return hearsBackKey_; }
    void listenForBackKey() { hearsBackKey_ = true; }

    /// Whether a touch that begins at this window point is for the node.
    virtual bool claims(Vec2 point) const { return contains(point); }
    /// An event of a touch that the node claimed, or that began on a child that it scrolls.
    virtual void onTouch(const Touch&) {}
    virtual void onBackKey() {}
    virtual void onText(const TextEdit&) {}
    virtual void onWheel(float /*notches*/) {}
    /// A scrolling node clips its children, and hears their touches and the wheel.
    virtual bool scrolls() const { return false; }

    /// The area that `draw` paints, in the node's own coordinates.
    virtual Rect extent() const { return {{}, size()}; }
    /// Only called while some of the extent can be seen.
    virtual void draw(Canvas&, const Transform& /*toWindow*/) {}
    virtual Appearance appearance() const { return {}; }

protected:
    /// The node has come onto the stage, and its children before it.
    virtual void onEnterStage() {}
    /// The node has left the stage, and its children before it.
    virtual void onLeaveStage() {}

    /// Scales and rotates about `pivot`, which ends up at `place` in the parent.
    Transform transformAbout(Vec2 pivot, Vec2 place) const;

private:
    friend class Stage;

    void adopt(Node& child, const Placement& placement);
    void insertByZ(Node& child);
    Node* findChild(int tag) const;
    void enterStage();
    void leaveStage();
    void stopAllBelow();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Timeline timeline_{*this};
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float globalOrder_ = 0;
    int opacity_ = 255;
    int tag_ = kNoTag;
    int z_ = 0;
    Touches touches_ = Touches::Ignored;
    bool visible_ = true;
    bool onStage_ = false;
    bool childrenTouchable_ = true;
    bool hearsBackKey_ = false;
};

}  // namespace engine
