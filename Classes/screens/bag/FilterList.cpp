/*
 * A button and a folding list of options form a drop-down whose taps are only reported to the
 * owner. The owner answers with `toggle` or `choose`, and these alone change what is shown. The
 * present choice is hidden from the list, and the other options close up around the gap at each
 * opening.
 */
#include "screens/bag/FilterList.h"

#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr float kListWidth = 121;
constexpr float kOptionHeight = 28;
// Only the height is scaled, so the list folds up towards its top anchor at full width.
constexpr Vec2 kFolded{1, 0.00001};
constexpr Vec2 kUnfolded{1, 1};

}  // namespace

FilterList::FilterList(const Layout& layout, Node& frame, Node& mainMenu,
                       std::function<void()> onButton, std::function<void(int)> onOption)
    : layout_(layout), onOption_(std::move(onOption)) {
    mainMenu.add(Button::create(twoStates("btn_xiangxia"), std::move(onButton)),
                 {.at = {layout.buttonX, 551}});
    caption_ = frame.add(Label::create(layout_.words[0], bold(31)),
                         {.at = {layout.buttonX - 10, 553}, .z = 2, .tag = layout.captionTag});
    buildList(frame);
}

void FilterList::buildList(Node& frame) {
    list_ = frame.add(
        Sprite::create("propxiala.png"),
        {.at = {layout_.listX, 535}, .anchor = anchor::kTop, .z = 2, .tag = layout_.listTag});
    // One option fewer than there are words, as the present choice is never listed: three words
    // give a height of 56.
    list_->crop(
        {{0, 0}, {kListWidth, kOptionHeight * static_cast<float>(layout_.words.size() - 1)}});
    list_->setScale(kFolded);
    list_->setChildrenTouchable(false);

    Menu* menu = list_->add(Menu::create(), {.z = 1, .tag = 10});
    // The index is the option's value, its tag and its place in `words` alike.
    for (int value = 0; value < std::ssize(layout_.words); ++value) {
        Button* option =
            Button::create(twoStates("btn_selectprop"), [=, this] { onOption_(value); });
        const TextBox room{.height = option->height(), .down = Align::Center};
        option->add(Label::create(layout_.words[value], bold(28), room),
                    {.at = option->size().center()});
        options_.push_back(menu->add(option, {.tag = value}));
    }
    arrangeOptions();
}

void FilterList::setOpen(bool open) {
    open_ = open;
    // Arranged only on opening, so the options do not jump while the list folds after a choice.
    if (open) arrangeOptions();
    list_->setChildrenTouchable(open);
    // Ends a fold or unfold still running, which would otherwise work against the new one.
    list_->stopActions();
    list_->run(act::scaleTo(0.1, open ? kUnfolded : kFolded));
}

void FilterList::arrangeOptions() {
    // In a list 56 high with value 1 chosen, option 0 lies at y 42 and option 2 at 14.
    float y = list_->height() - kOptionHeight / 2;
    for (Button* option : options_) {
        option->setVisible(option->tag() != value_);
        if (!option->visible()) continue;
        option->setPosition({list_->width() / 2, y});
        y -= kOptionHeight;
    }
}

void FilterList::choose(int value) {
    setOpen(false);
    // `value` must be an index into `words`; it is not checked.
    caption_->setText(layout_.words[value]);
    value_ = value;
}
