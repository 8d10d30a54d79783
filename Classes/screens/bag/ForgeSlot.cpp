/*
 * Keeps the icon of what lies in one slot on the frame itself, apart from the slot's button, so
 * that it can fly across the panel. show() compares the new pointer with shown_: a change removes
 * the old icon and flies a new one in, while the same pointer only has its texts refreshed. The
 * caption labels are children of the icon, so flyIn() has to run before addCaption(), and both
 * have to run before show() writes to number_.
 */
#include "screens/bag/ForgeSlot.h"

#include "engine/core/Format.h"
#include "screens/bag/ItemLook.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr double kWaitSeconds = 0.2;
constexpr double kFlightSeconds = 0.1;

std::string levelText(const Equipment& item) {
    return format("+%d", item.qianghua);
}

}  // namespace

ForgeSlot::ForgeSlot(const Layout& layout, Node& frame, Node& mainMenu, std::function<void()> onTap)
    : frame_(frame),
      centresCaption_(layout.centresCaption),
      button_(
          mainMenu.add(Button::create({"equipkuang.png"}, std::move(onTap)), {.at = layout.at})) {
    button_->add(Label::create(layout.hint, bold(26), {.width = 80, .height = 80}),
                 {.at = {10, 75}, .anchor = anchor::kTopLeft, .opacity = 130});
}

void ForgeSlot::show(const Equipment* item, int pieces, Exit exit) {
    if (item != shown_) {
        // A swap drops the old icon at once, whatever `exit` says; the caller's choice counts only
        // when the slot becomes empty.
        const bool replacing = shown_ && item;
        if (shown_) removeIcon(replacing ? Exit::Vanish : exit);
        shown_ = item;
        if (item) flyIn(*item);
        if (item && !item->stacks()) addCaption(*item, centresCaption_ && !replacing);
    }
    if (!item) return;
    if (item->stacks()) return number_->setText(format("x%d", pieces));
    name_->setColor(qualityColor(item->iPinzhi));
    number_->setText(levelText(*item));
    number_->setVisible(item->qianghua > 0);
}

void ForgeSlot::removeIcon(Exit exit) {
    if (exit == Exit::Vanish) return icon_->removeFromParent();
    const Vec2 towardsBag{frame_.width() * 2 / 3, frame_.height() / 2};
    // The flight in may still be running, and its move would compete with the one that starts
    // here.
    icon_->stopActions();
    icon_->run(act::sequence({act::moveTo(0.2, towardsBag), act::removeSelf()}));
}

void ForgeSlot::flyIn(const Equipment& item) {
    icon_ = frame_.add(Sprite::create(iconOf(item)), {.at = frame_.size().center(), .z = 2});
    icon_->run(
        act::sequence({act::wait(kWaitSeconds), act::moveTo(kFlightSeconds, button_->position())}));
    if (!item.stacks()) return;
    number_ = icon_->add(Label::create("", regular(30).withOutline()),
                         {.at = {icon_->width() - 3, 3}, .anchor = anchor::kBottomRight, .z = 1});
}

void ForgeSlot::addCaption(const Equipment& item, bool centred) {
    name_ = nameLabel(item, 28, 200);
    number_ = Label::create(levelText(item), bold(26));
    // With a level label 40 wide the name moves 20 to the left, which puts the middle of the pair
    // over the icon. At +0 the level is hidden, so the name stays centred alone.
    const float shift = centred && item.qianghua > 0 ? number_->width() / 2 : 0;
    icon_->add(name_,
               {.at = {icon_->width() / 2 - shift, icon_->height() + name_->height()}, .z = 1});
    icon_->add(number_, {.at = endOf(*name_), .anchor = anchor::kLeft, .z = 1});
    for (Label* label : {name_, number_}) {
        label->setOpacity(0);
        // 0.2 + 0.1 = 0.3 seconds is the moment the icon lands; the zero-length fade then shows
        // the caption at once.
        label->run(act::sequence({act::wait(kWaitSeconds + kFlightSeconds), act::fadeIn(0)}));
    }
}
