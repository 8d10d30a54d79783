/*
 * Keeps a line of typed text and shows it through a child label and caret. Edits arrive in onText,
 * which changes the confirmed text or the composition, and refresh then derives what is seen from
 * both. The label may hold a placeholder or asterisks, so the real text is only in text_.
 */
#include "engine/ui/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Canvas.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr Color kPlaceholderColor{165, 165, 172};

/// The bar behind the text, drawn while its box has the keyboard.
class Caret : public Node {
public:
    explicit Caret(Color color) : color_(color) {}

    void draw(Canvas& canvas, const Transform& toWindow) override {
        // Visibility only carries the blinking; the keyboard's focus decides separately whether
        // the bar is drawn.
        if (Stage::shared().input().focused() != parent()) return;
        canvas.fill(toWindow.bounds(extent()), color_);
    }

private:
    Color color_;
};

/// The text inside a box. Tools read it from the box, which is what can be tapped.
class Lettering : public Label {
public:
    using Label::Label;

    Appearance appearance() const override { return {}; }
};

}  // namespace

EditBox::EditBox(EditBoxOptions options) : options_(std::move(options)) {
    const Size box = options_.size;
    setSize(box);
    setAnchor(anchor::kCenter);
    setTouches(Touches::Swallowed);
    if (!options_.background.empty()) {
        add(NineSlice::create(options_.background, box), {.at = box.center(), .z = -1});
    }
    // A box 50 high gets letters of size 28.
    const TextStyle style = regular(static_cast<int>(box.height * 0.56F));
    label_ = add(make<Lettering>("", style, TextBox{.maxWidth = box.width - 2 * kPadding}),
                 {.at = {kPadding, box.height / 2}, .anchor = anchor::kLeft});
    caret_ = add(make<Caret>(options_.color), {.anchor = anchor::kLeft});
    caret_->setSize({2, style.size});
    refresh();
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    composition_.clear();
    refresh();
}

Appearance EditBox::appearance() const {
    return {Appearance::Text, label_->text()};
}

void EditBox::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !contains(touch.point)) return;
    Stage::shared().input().focus(*this);
    // Further taps don't add a second blink, since schedule ignores a name that is running.
    schedule("caret", 0.5, [this](double) { blinkCaret(); });
}

void EditBox::blinkCaret() {
    caret_->setVisible(!caret_->visible());
    // The blink also notices that the keyboard has gone; setText then discards the unconfirmed
    // composition.
    if (Stage::shared().input().focused() != this) setText(text_);
}

void EditBox::onText(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Replace:
            text_.clear();
            [[fallthrough]];
        case TextEdit::Insert:
            insert(edit.text);
            break;
        case TextEdit::Compose:
            composition_ = edit.text;
            break;
        case TextEdit::Erase:
            // While a composition is open, the confirmed text is left alone. Decoding first
            // removes a whole character, not just its last byte.
            if (composition_.empty() && !text_.empty()) {
                const std::u32string characters = utf8::decode(text_);
                text_ = utf8::encode(characters.substr(0, characters.size() - 1));
            }
            break;
    }
    caret_->setVisible(true);
    refresh();
}

void EditBox::insert(const std::string& text) {
    std::u32string characters = utf8::decode(text_);
    for (const char32_t character : utf8::decode(text)) {
        const bool allowed = options_.numeric ? character >= '0' && character <= '9'
                                              : character >= ' ' && character != 0x7F;
        // Characters are judged one by one: a numeric box with maxLength 4 that holds "123" and
        // gets "4a5" ends with "1234". Text already longer than the limit isn't cut.
        if (allowed && characters.size() < options_.maxLength) characters += character;
    }
    text_ = utf8::encode(characters);
    composition_.clear();
}

void EditBox::refresh() {
    std::string shown = text_ + composition_;
    // Counting decoded characters gives one asterisk for each, however many bytes it takes.
    if (options_.masked) shown.assign(utf8::decode(shown).size(), '*');
    label_->setText(shown.empty() ? options_.placeholder : shown);
    label_->setColor(shown.empty() ? kPlaceholderColor : options_.color);
    // This needs the label's new text, whose width places the caret. In an empty box it stands 3
    // before the placeholder.
    caret_->setPosition(
        {kPadding + (shown.empty() ? -3 : label_->width() + 1), options_.size.height / 2});
}

}  // namespace engine
