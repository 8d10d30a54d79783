/*
 * Shows a text in a bobbing frame, one toast at a time: `setUp` dismisses the toast in
 * `_lastTipBox` and takes its place. `create` stores the text first, because `initMessageTip`
 * measures it to size the frame.
 */
#include "widgets/MessageTip.h"

#include "widgets/ScreenKit.h"

using namespace engine;

MessageTip* MessageTip::create(const std::string& text) {
    auto* toast = make<MessageTip>();
    toast->setInfo(text);
    toast->initMessageTip();
    return toast;
}

MessageTip::~MessageTip() {
    if (_lastTipBox == this) _lastTipBox = nullptr;
}

bool MessageTip::setUp() {
    if (_lastTipBox) _lastTipBox->dismiss();
    _lastTipBox = this;
    setTouches(Touches::Shared);
    return true;
}

void MessageTip::dismiss() {
    if (_lastTipBox == this) _lastTipBox = nullptr;
    removeFromParent();
}

void MessageTip::initMessageTip() {
    removeChildren();
    Label* label = Label::create(info_, bold(30), {.across = Align::Center});
    // Seven tenths of the window in whole units: a width of 805 gives 80 * 7 = 560. A narrower
    // text keeps its natural width, and only a wider one is wrapped.
    const int widest = Config::getInstance()->iWinWidth / 10 * 7;
    int textWidth = static_cast<int>(label->width());
    if (textWidth > widest) {
        textWidth = widest;
        label->setBox({.width = static_cast<float>(widest), .across = Align::Center});
    }

    // Leaves 35 units on each side of the text and 20 above and below it.
    const Size frameSize{textWidth + 70, static_cast<int>(label->height() + 40)};
    Node* frame =
        add(NineSlice::create("tipkuang.png", frameSize), {.at = {width() / 2, height() / 4}});
    frame->add(label, {.at = {(textWidth + 70) / 2, 20}, .anchor = anchor::kBottom});
    frame->run(act::forever({act::moveBy(1, {0, -3}), act::moveBy(1, {0, 3})}));
}
