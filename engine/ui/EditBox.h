#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace engine {

struct EditBoxOptions {
    Size size{};
    std::string background{};   ///< A nine-slice picture, or none.
    std::string placeholder{};  ///< Shown, dimmed, while the box is empty.
    Color color{};
    std::size_t maxLength = 64;  ///< In characters.
    bool numeric = false;        ///< Takes only digits.
    bool masked = false;         ///< Shows asterisks.
};

/// A line of text that the player types or pastes after tapping it. Anchored at its centre.
class EditBox : public Node {
public:
    static EditBox* create(const EditBoxOptions& options) { return make<EditBox>(options); }
    explicit EditBox(EditBoxOptions options);

    const std::string& text() const { return text_; }
    /// The limits only bind the player.
    void setText(const std::string& text);

    Appearance appearance() const override;
    void onTouch(const Touch& touch) override;
    void onText(const TextEdit& edit) override;

private:
    void insert(const std::string& text);
    void refresh();
    void blinkCaret();

    EditBoxOptions options_;
    std::string text_;
    std::string composition_;  ///< What an input method has not yet confirmed.
    Label* label_ = nullptr;
    Node* caret_ = nullptr;
};

}  // namespace engine
