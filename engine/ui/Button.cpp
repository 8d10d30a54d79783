/*
 * Turns touches into a pressed look, a listener's events and a tap, with showState choosing the
 * picture after each change. The look is updated before the callbacks run.
 */
#include "engine/ui/Button.h"

namespace engine {

Button* Button::around(Node* face, std::function<void()> onTap) {
    Button* button = create({}, std::move(onTap));
    button->setSize(face->size());
    button->add(face, {.at = face->size().center(), .anchor = anchor::kCenter});
    return button;
}

Button::Button(const ButtonLook& look, std::function<void()> onTap)
    : Sprite(look.normal), look_(look), onTap_(std::move(onTap)) {
    setTouches(Touches::Swallowed);
}

void Button::setLook(const ButtonLook& look) {
    look_ = look;
    showState();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void Button::showState() {
    const std::string* wanted = &look_.normal;
    if (!enabled_ && !look_.disabled.empty()) wanted = &look_.disabled;
    if (enabled_ && pressed_ && !look_.pressed.empty()) wanted = &look_.pressed;
    // setPicture resets the size to the picture's. Leaving an unchanged one alone lets a button
    // made by around, which has no pictures, keep the size of its face.
    if (*wanted != picture()) setPicture(*wanted);
}

void Button::onTouch(const Touch& touch) {
    // The button may have been switched off or hidden since the touch began.
    const bool onButton = visible() && touchable() && claims(touch.point);
    Touch event = touch;
    // A release elsewhere becomes Cancelled here, which is what keeps onTap_ from running below.
    if (touch.phase == TouchPhase::Ended && !onButton) event.phase = TouchPhase::Cancelled;
    pressed_ = onButton && (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved);
    showState();

    if (onTouch_) onTouch_(event);
    if (onTap_ && event.phase == TouchPhase::Ended) onTap_();
}

}  // namespace engine
