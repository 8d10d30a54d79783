#pragma once

#include "widgets/DiyHandler.h"

/// The container of a popup: centres a panel, keeps touches from the screen beneath, and shrinks
/// away when a touch that began outside the panel is released. Like any `DiyHandler` it saves the
/// game when it goes.
class LanjieLayer : public DiyHandler {
public:
    static LanjieLayer* create() { return engine::make<LanjieLayer>(); }

    void setInsideNode(engine::Node* node);

    /// Shrinks away and then removes itself. From now on nothing in it can be pressed.
    void close(double seconds = 0.2);
    bool closing() const { return closing_; }

    /// The screen beneath still needs to hear of the return.
    void handle_refresh_layer() override;

    /// A popup that nobody can see takes no touches.
    bool claims(engine::Vec2) const override { return !parked(); }
    void onTouch(const engine::Touch& touch) override;

private:
    bool setUp() override;
    bool canShowDialog() const override { return !closing_ && !parked(); }

    bool closing_ = false;
};
