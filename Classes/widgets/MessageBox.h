#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// A dialog with OK and, unless it is OK-only, Cancel. It blocks everything beneath, reports the
/// answer once with its own tag, and removes itself.
class MessageBox : public engine::Layer {
public:
    using Listener = std::function<void(int tag, bool ok)>;

    static MessageBox* create(const std::string& text = "", bool onlyOK = false);
    /// A dialog with both buttons, that tag and that listener.
    static MessageBox* ask(const std::string& text, int tag, Listener listener);

    void addMessageBoxEventListener(Listener listener) { listener_ = std::move(listener); }
    void setString(const std::string& text) { message_->setText(text); }
    const std::string& getString() const { return message_->text(); }
    void setOnlyOKBtn(bool onlyOK);

private:
    bool setUp() override;
    void btnCallback(bool ok);

    engine::Sprite* background_ = nullptr;
    engine::Label* message_ = nullptr;
    engine::Button* ok_ = nullptr;
    engine::Button* cancel_ = nullptr;
    Listener listener_;
};
