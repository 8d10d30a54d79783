/*
 * Builds a modal dialog whose two buttons both lead to `btnCallback`, which passes the tag and the
 * answer to the listener and then removes the box. The label and the buttons are made in `setUp`,
 * so `setString` and `setOnlyOKBtn` can only be called after it, as `create` does.
 */
#include "widgets/MessageBox.h"

#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr Vec2 kOkPlace{111.5, 56};
constexpr Vec2 kCancelPlace{287.5, 56};

}  // namespace

MessageBox* MessageBox::create(const std::string& text, bool onlyOK) {
    auto* box = make<MessageBox>();
    box->setString(text);
    box->setOnlyOKBtn(onlyOK);
    return box;
}

MessageBox* MessageBox::ask(const std::string& text, int tag, Listener listener) {
    MessageBox* box = create(text, false);
    box->setTag(tag);
    box->addMessageBoxEventListener(std::move(listener));
    return box;
}

bool MessageBox::setUp() {
    setZ(100000);
    setTouches(Touches::Swallowed);
    setScale(0);
    run(act::scaleTo(0.2, 1));

    background_ = add(Sprite::create("msgbox_bg.png"), {.at = size().center()});
    const TextBox room{.width = 330, .height = 120, .across = Align::Center, .down = Align::Center};
    message_ = background_->add(Label::create("", bold(25, kBlack), room),
                                {.at = {background_->width() / 2, 148.5}});
    ok_ =
        background_->add(Button::create(twoStates("msgbox_queding"), [this] { btnCallback(true); }),
                         {.at = kOkPlace});
    cancel_ =
        background_->add(Button::create(twoStates("msgbox_quxiao"), [this] { btnCallback(false); }),
                         {.at = kCancelPlace});
    return true;
}

void MessageBox::setOnlyOKBtn(bool onlyOK) {
    cancel_->setVisible(!onlyOK);
    // Alone, OK stands in the middle; with Cancel it goes back to 111.5, so the mode can be
    // switched either way.
    ok_->setX(onlyOK ? background_->width() / 2 : kOkPlace.x);
}

void MessageBox::btnCallback(bool ok) {
    // Called before the removal, while the box and its tag surely exist. Without a listener a
    // button just closes the box.
    if (listener_) listener_(tag(), ok);
    removeFromParent();
}
