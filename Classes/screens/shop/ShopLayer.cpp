/*
 * Shows the character's goods and runs buying, paid restocking and timed restocking. A buy button
 * leads through offerGoods to a confirmation, whose answer comes back to msgCallback and is told
 * apart by its tag. Once a second timeTimer advances the clock, and when a restock is due refGoods
 * replaces the stock and rebuilds the slots. The slots and the pending purchase refer to goods by
 * slot index, so a restock has to withdraw an open purchase question.
 */
#include "screens/shop/ShopLayer.h"

#include "engine/core/Log.h"
#include "rules/shop/Shop.h"
#include "screens/shop/GoodsSlot.h"
#include "services/FileIO.h"
#include "services/TimeService.h"
#include "widgets/MessageBox.h"
#include "widgets/MessageTip.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"
#include "widgets/TipBox.h"

using namespace engine;

namespace {

// Both question tags must stay below kPurchaseQuestions, since msgCallback takes any tag from
// there upwards for a purchase.
constexpr int kRechargeQuestion = 30000;
constexpr int kRestockQuestion = 30001;
// The goods id is added to each.
constexpr int kPurchaseQuestions = 500000;
constexpr int kTooltipTags = 990000;

constexpr std::array<double, 4> kSlotColumns{152.74, 374.59, 596.45, 818.30};
constexpr std::array<double, 2> kSlotRows{513.06, 265.66};

constexpr const char* kRestockTimer = "restock";

// A price of 0 means that currency is not asked for, so the text names the other one. Goods with
// both prices get the text that leaves open which is short.
const char* tooDearText(const ShopData& goods) {
    if (goods.iCoinPrice == 0) return "您的钻石数量不足无法购买,是否充值?";
    if (goods.iStonePrice == 0) return "您的金币数量不足无法购买,是否充值?";
    return "您的金币或钻石数量不足无法购买,是否充值?";
}

}  // namespace

Scene* ShopLayer::createScene() {
    return dimmedScene(create());
}

bool ShopLayer::setUp() {
    openSchedule();
    setScale(Config::getInstance()->fScale);

    panel_ = add(Sprite::create("bg_shop.png"), {.z = 1, .tag = 10});
    // Starts just above the window, with its lower edge on the layer's top, for the slide to the
    // centre at the end of setUp.
    panel_->setPosition({windowCenter().x, height() + panel_->height() / 2});
    panel_->add(closeButton(menuBackWorld), {.at = {935, 710}});
    panel_->add(Button::create(twoStates("btn_refresh"), [this] { btnRefCallback(); }),
                {.at = {842.58, 730.26}, .anchor = anchor::kTop});
    initAllItems();
    coins_ = addPlate("bg_coin.png", 693.69, 37.32);
    stones_ = addPlate("bg_stone.png", 652.6, 42.32);
    showBalances();
    nextRestock_ = panel_->add(
        Label::create("00:00", regular(36), {.width = 150, .height = 42, .down = Align::Center}),
        {.at = {574.34, 650.81}, .anchor = anchor::kLeft});

    // Comes after the slots and labels are built, because getTime writes to nextRestock_ and its
    // first tick may already restock and rebuild the slots.
    if (!getTime()) {
        add(MessageTip::create(
                "无法连接到网络，商城将无法进行商品刷新\n请打开网络数据或连接到Wifi"),
            {.z = 999});
    }
    panel_->run(act::moveTo(0.3, windowCenter()));
    return true;
}

void ShopLayer::initAllItems() {
    // Empties slots_ as the old nodes leave the panel, so that the new slots start at index 0
    // again and slots_[index] matches the character's slot.
    for (GoodsSlot* old : std::exchange(slots_, {})) old->removeFromParent();
    const Roles& role = currentRole();
    for (int index = 0; index < Roles::kShopSlots; ++index) {
        // Four slots to a row: index 5 gives column 5 % 4 = 1 and row 5 / 4 = 1, so it sits at
        // (374.59, 265.66).
        GoodsSlot* slot = panel_->add(
            GoodsSlot::create(shop::goodsIn(role, index), [this, index] { offerGoods(index); }),
            {.at = {kSlotColumns[index % kSlotColumns.size()],
                    kSlotRows[index / kSlotColumns.size()]}});
        slot->setOnTouch([this, index](const Touch& touch) { btnGoodsItemCallback(index, touch); });
        log::debug("vecShopIDisSale %d", role.vecShopIDisSale[index]);
        // A true vecShopIDisSale marks goods already sold, so a rebuilt slot gets its stamp back.
        if (role.vecShopIDisSale[index]) slot->showSold();
        slots_.push_back(slot);
    }
}

Label* ShopLayer::addPlate(const char* picture, double y, double textX) {
    Node* plate = panel_->add(Sprite::create(picture), {.at = {165.89, y}});
    // Leaves the text the plate's width less its own start and a margin of 8, so a long balance
    // stays on the plate.
    const auto room = static_cast<float>(plate->width() - textX - 8);
    return plate->add(Label::create("", regular(25), {.maxWidth = room}),
                      {.at = {textX, 14.53}, .anchor = anchor::kLeft});
}

void ShopLayer::showBalances() {
    coins_->setText(format("%d", currentRole().iCoin));
    stones_->setText(format("%d", currentRole().iStone));
}

bool ShopLayer::getTime() {
    // Stops the old timer before asking, since timeTimer uses clock_ without a check and a failed
    // query empties it.
    unschedule(kRestockTimer);
    const std::optional<std::int64_t> now = queryServerTime();
    if (!now) {
        clock_.reset();
        nextRestock_->setText("--:--");
        return false;
    }
    clock_.emplace(currentRole().strName, *now);
    // Ticks once with no time passed, so that the label is filled, and a due restock done, without
    // waiting a second.
    timeTimer(0);
    schedule(kRestockTimer, 1, [this](double seconds) { timeTimer(seconds); });
    return true;
}

void ShopLayer::timeTimer(double seconds) {
    if (clock_->tick(seconds)) {
        log::debug("刷新！");
        refGoods();
    }
    nextRestock_->setText(format("%02d:00", clock_->nextRestockHour()));
}

void ShopLayer::refGoods() {
    // The goods that an open confirmation asks about are gone.
    if (const auto pending = std::exchange(pending_, std::nullopt)) {
        pending->dialog->removeFromParent();
    }
    // The stock changes first because initAllItems reads it from the character; saving last stores
    // the new goods.
    shop::restock(currentRole());
    initAllItems();
    saveGame();
}

void ShopLayer::handle_refresh_layer() {
    const Config& config = *Config::getInstance();
    if (config.iBackgroundTime != 0) {
        // Only moves the clock on; restocking is left to timeTimer. Without a clock there is
        // nothing to move.
        if (clock_) clock_->skip(config.iLastBackgroundStay);
    } else if (!getTime()) {
        add(Label::create("无网络链接", regular(40).withOutline()),
            {.at = size().center(), .z = 1000})
            ->run(act::sequence({act::wait(1), act::fadeOut(1), act::removeSelf()}));
    }
}

void ShopLayer::btnRefCallback() {
    if (!shop::canPayForRestock(currentRole())) {
        ask(format("您的金币不足%d钻石，无法刷新,是否充值?", shop::kRestockPrice),
            kRechargeQuestion);
    } else {
        ask(format("每次刷新将消耗%d钻石，是否立即刷新？", shop::kRestockPrice), kRestockQuestion);
    }
}

void ShopLayer::btnGoodsItemCallback(int slot, const Touch& touch) {
    showPressHighlight(*slots_[slot], touch, "shoplanmengban.png", 100);
    // The tag follows the goods, so tapping the same goods again while their box is open adds no
    // second one.
    const int tag = kTooltipTags + shop::rowIn(currentRole(), slot);
    if (touch.phase != TouchPhase::Ended || child(tag)) return;
    const ShopData& goods = shop::goodsIn(currentRole(), slot);
    log::debug("sName : %s,sToTip : %s", goods.sName, goods.sToTip);
    add(TipBox::create(goods.sName, goods.sToTip, toLocal(touch.point), false),
        {.z = 999, .tag = tag});
}

void ShopLayer::offerGoods(int slot) {
    Roles& role = currentRole();
    const ShopData& goods = shop::goodsIn(role, slot);
    switch (shop::offerIn(role, slot)) {
        case shop::Offer::ForSale:
            // Keeps the slot for the answer and the dialog for refGoods, which removes it if a
            // restock comes first.
            pending_ = {slot, ask(format("是否购买 \n %s  X%d ?", goods.sName, goods.iNum),
                                  kPurchaseQuestions + shop::rowIn(role, slot))};
            break;
        case shop::Offer::TooDear:
            ask(tooDearText(goods), kRechargeQuestion);
            break;
        case shop::Offer::BagFull:
            add(MessageBox::create("您的背包已满，请先出售部分物品，再进行购买", true));
            break;
        case shop::Offer::SoldOut:
            break;
    }
}

Node* ShopLayer::ask(const std::string& question, int tag) {
    return add(
        MessageBox::ask(question, tag, [this](int asked, bool ok) { msgCallback(asked, ok); }));
}

void ShopLayer::msgCallback(int tag, bool ok) {
    if (tag >= kPurchaseQuestions) return answerPurchase(ok);
    if (tag == kRestockQuestion) return answerRestock(ok);
    // The recharge question is the one left once the other tags are ruled out.
    if (ok) goTo(Screen::Recharge);
}

void ShopLayer::answerPurchase(bool ok) {
    // Cleared on either answer, so a later restock does not try to remove a dialog that has been
    // answered.
    const auto pending = std::exchange(pending_, std::nullopt);
    if (!ok || !pending || !shop::buy(currentRole(), pending->slot)) return;
    showBalances();
    slots_[pending->slot]->showSold();
}

void ShopLayer::answerRestock(bool ok) {
    if (!ok) return log::debug("取消刷新");
    // Paying comes before refGoods, which saves the game, so the payment and the new goods are
    // stored together.
    shop::payForRestock(currentRole());
    showBalances();
    refGoods();
}

void ShopLayer::menuBackWorld() {
    goTo(Screen::Hub);
}
