/*
 * Taps on the bag's icons open a popup, and the popup's actions change the bag and then bring the
 * panel up to date. A sale and a use are carried out here, while other actions go to the derived
 * screen through `onItemAction`. The frame must be built before the bag, since the panel hangs its
 * nodes on the frame and its menu.
 */
#include "screens/bag/BagScreen.h"

#include "engine/core/Log.h"
#include "rules/bag/Bag.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr int kPopupTag = 11;
constexpr int kPrizeSize = 40;
constexpr Color kPrizeGreen{8, 252, 35};

TextStyle styleOf(const chest::Prize& prize) {
    if (prize.kind == chest::PrizeKind::Coins) return regular(kPrizeSize, kPrizeGreen);
    return bold(kPrizeSize, qualityColor(prize.quality, kPrizeGreen));
}

/// A prize that pops up after a delay and fades.
Label* prizeLabel(const chest::Prize& prize, double delay) {
    Label* label = Label::create(prize.text, styleOf(prize).withOutline(), {.maxWidth = 340});
    // The backdrop runs the same sequence as the label, so both last 1.3 seconds after the delay
    // and then remove themselves.
    const Action life = act::sequence({act::wait(delay), act::scaleTo(0.1, 1), act::wait(1),
                                       act::fadeOut(0.2), act::removeSelf()});
    dimBehind(*label, {360, kPrizeSize})->run(life);
    label->run(life);
    // Keeps the label practically invisible during the delay, until the sequence scales it to full
    // size.
    label->setScale(0.001F);
    return label;
}

}  // namespace

void BagScreen::buildFrame() {
    listenForBackKey();
    openSchedule();
    setScale(Config::getInstance()->fScale);
    frame_ = add(Sprite::create(variant_.frame), {.at = windowCenter(), .z = 1, .tag = 10});
    mainMenu_ = frame_->add(Menu::create(), {.z = 1, .tag = 10});
    mainMenu_->add(closeButton(menuBack), {.at = {990, 623}});
}

void BagScreen::menuBack() {
    goTo(Screen::Hub);
}

void BagScreen::buildBag() {
    // Constructed in place because the panel's callbacks hold its address; it can be neither
    // copied nor moved.
    bag_.emplace(variant_, *frame_, *mainMenu_,
                 [this](int row, Equipment& item) { menuChakanEquip(row, item); });
    bag_->drawPack();
}

bool BagScreen::sell(Equipment& item) {
    return bag::sell(currentRole(), item);
}

void BagScreen::refreshBag() {
    bag_->refreshPackgridnum();
    bag_->drawPack();
}

void BagScreen::menuChakanEquip(int row, Equipment& item) {
    // The popup's handler keeps a reference to the entry, so the entry must still exist when a
    // button is tapped.
    const auto onAction = [this, &item](ItemAction action, ItemPopup& popup) {
        if (action == ItemAction::Sell) return btnSaleCallback(item, popup);
        if (action == ItemAction::Use) return btnUseCallback(item, popup);
        onItemAction(action, item, popup);
    };
    add(ItemPopup::create(variant_, item, row, onAction), {.z = 1000, .tag = kPopupTag});
}

void BagScreen::btnSaleCallback(Equipment& item, ItemPopup& popup) {
    BagLog::write(variant_.log.sale);
    // Logged before the sale, after which the entry is no longer read, as it may have left the
    // bag.
    BagLog::write(variant_.log.soldCount, item.inum);
    // A refusal leaves the count and rows alone and gives the popup a notice to show.
    if (!sell(item)) return popup.refuse("装备正在使用无法卖出");
    refreshBag();
    popup.close();
}

void BagScreen::btnUseCallback(Equipment& item, ItemPopup& popup) {
    BagLog::write(variant_.log.use);
    // The use comes first, so that the count, the hook and the rows all see the bag as it is
    // afterwards. `item` is not read again, since using it may remove it.
    announce(bag::use(currentRole(), item));
    bag_->refreshPackgridnum();
    onItemUsed();
    switch (variant_.rowsAfterUse) {
        case RowsAfterUse::Filtered:
            bag_->applyFilters();
            break;
        case RowsAfterUse::WholeBag:
            // Passes zeros without touching the filters, so their stored choices apply again at
            // the next choice.
            bag_->shuaichaPack(0, 0);
            break;
        case RowsAfterUse::Unchanged:
            bag_->drawPack();
            break;
    }
    popup.close(variant_.closeAfterUseSeconds);
}

void BagScreen::announce(const std::vector<chest::Prize>& prizes) {
    for (int line = 0; line < std::ssize(prizes); ++line) {
        // Each line starts 0.2 seconds after the one above it and stands 40 lower: delays of 0.1,
        // 0.3 and 0.5 for three prizes.
        frame_->add(prizeLabel(prizes[line], 0.1 + 0.2 * line),
                    {.at = frame_->size().center() - Vec2{0, kPrizeSize * line}, .z = 10});
    }
}
