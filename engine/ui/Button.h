#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A button's pictures. One that is left out is the normal one.
struct ButtonLook {
    std::string normal{};
    std::string pressed{};
    std::string disabled{};
};

/// A picture that can be pressed. It swallows the touches that begin on it while it is visible
/// and enabled.
class Button : public Sprite {
public:
    /// `onTap` is called when a touch is released on the button.
    static Button* create(const ButtonLook& look, std::function<void()> onTap = {}) {
        return make<Button>(look, std::move(onTap));
    }
    /// A button without a picture, of the size of `face`, which becomes its child.
    static Button* around(Node* face, std::function<void()> onTap);
    Button(const ButtonLook& look, std::function<void()> onTap);

    void setLook(const ButtonLook& look);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    /// `listener` hears every phase, before `onTap`. A release off the button is `Cancelled`.
    void setOnTouch(std::function<void(const Touch&)> listener) { onTouch_ = std::move(listener); }

    bool claims(Vec2 point) const override { return enabled_ && contains(point); }
    void onTouch(const Touch& touch) override;

private:
    void showState();

    ButtonLook look_;
    std::function<void()> onTap_;
    std::function<void(const Touch&)> onTouch_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// A group of buttons that can be switched off together, without changing their looks.
class Menu : public Layer {
public:
    static Menu* create() { return make<Menu>(); }

    void setEnabled(bool enabled) { setChildrenTouchable(enabled); }
};

}  // namespace engine
