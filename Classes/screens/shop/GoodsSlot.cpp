/*
 * Assembles a shop slot from one goods record: the item's icon and count, a buy button, the price
 * and the name. The slot is itself a button, so a touch on it and a press of the buy button reach
 * different handlers. The record's own id makes the tags, while iEquipmentID finds the item whose
 * icon is shown.
 */
#include "screens/shop/GoodsSlot.h"

#include "engine/core/Log.h"
#include "model/Numbers.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

// The goods id is added to each.
constexpr int kSlotTags = 90000;
constexpr int kBuyTags = 100000;

constexpr double kPriceY = 73.76;

}  // namespace

GoodsSlot* GoodsSlot::create(const ShopData& goods, std::function<void()> onBuy) {
    log::debug("商品表中id：%d 对应物品的ID:%d", goods.iid, goods.iEquipmentID);
    auto* slot = make<GoodsSlot>();
    slot->setTag(cappedSum(goods.iid, kSlotTags));
    slot->addIcon(goods);
    slot->buy_ = slot->add(Button::create(twoStates("btn_buy"), std::move(onBuy)),
                           {.at = {97.39, 29.34}, .tag = cappedSum(goods.iid, kBuyTags)});
    slot->addPrice(goods);
    slot->add(
        Label::create(goods.sName, bold(25, {244, 196, 145}), {.maxWidth = slot->width() - 20}),
        {.at = {slot->width() / 2, 208.22}});
    return slot;
}

void GoodsSlot::addIcon(const ShopData& goods) {
    const std::string icon = iconOf(Config::getInstance()->item(goods.iEquipmentID));
    log::debug("路径:%s", icon);
    Node* frame = add(Sprite::create("equipkuang.png"), {.at = {width() / 2, 147.33}});
    frame->add(Sprite::create(icon), {.at = frame->size().center()});
    frame->add(Label::create(format("X%d", goods.iNum), regular(25).withOutline()),
               {.at = {frame->width() - 5, 5}});
}

void GoodsSlot::addPrice(const ShopData& goods) {
    // A coin price takes precedence: goods at 500 coins and 20 stones show only the 500, and the
    // stone price appears only when the coin price is 0.
    const bool inCoins = goods.iCoinPrice != 0;
    add(Sprite::create(inCoins ? "shop_goldIcon.png" : "stone.png"), {.at = {35.49, kPriceY}});
    add(Label::create(format("%d", inCoins ? goods.iCoinPrice : goods.iStonePrice),
                      regular(30, {253, 253, 3}), {.maxWidth = 90}),
        {.at = {width() / 2, kPriceY}});
}

void GoodsSlot::showSold() {
    setEnabled(false);
    // The buy button is a separate touch target, so disabling the slot alone is not relied on to
    // stop purchases.
    buy_->setEnabled(false);
    add(Sprite::create("shouchu.png"), {.at = size().center()});
}
