/*
 * Builds one button per price tier on a panel and turns a released touch into a purchase. The
 * tier's index ties everything together: it picks the look and the price, and it is stored in the
 * button's tag, from which btnCallback reads it back. The purchase then goes to the helper node,
 * which looks the panel up by its tag.
 */
#include "screens/recharge/RechargeLayer.h"

#include "engine/core/Format.h"
#include "engine/ui/DigitLabel.h"
#include "screens/recharge/PaymentPanel.h"
#include "screens/recharge/RechargeHelper.h"
#include "widgets/LoadingLayer.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

// Tier 2 gets tag 10003, and btnCallback subtracts 10001 to get 2 back.
constexpr int kFirstTierTag = 10001;

struct TierLook {
    const char* icon;
    Vec2 place;
};

// Matched to kPriceTiers by index, so reordering one table without the other puts icons on the
// wrong prices.
constexpr std::array<TierLook, kPriceTiers.size()> kTierLooks{{
    {"recharge/shop_tp_icon5.png", {247.69, 445.11}},
    {"recharge/shop_tp_icon4.png", {711.09, 445.11}},
    {"recharge/shop_tp_icon3.png", {245.69, 271.45}},
    {"recharge/shop_tp_icon2.png", {711.09, 271.45}},
    {"recharge/shop_tp_icon1.png", {245.69, 97.79}},
    {"recharge/shop_tp_icon.png", {711.09, 97.79}},
}};

}  // namespace

Scene* RechargeLayer::createScene() {
    return dimmedScene(create());
}

bool RechargeLayer::setUp() {
    listenForBackKey();
    helper_ = add(RechargeHelper::create());
    openSchedule();
    panel_ = add(Sprite::create("recharge/di.png"),
                 {.at = size().center(), .tag = RechargeHelper::kPanelTag});
    panel_->add(closeButton(menuBackWorld), {.at = kRechargeClosePlace});
    initAllItems();
    return true;
}

void RechargeLayer::initAllItems() {
    for (int tier = 0; tier < std::ssize(kPriceTiers); ++tier) {
        panel_->add(createAItem(kTierLooks[tier].icon, kPriceTiers[tier]),
                    {.at = kTierLooks[tier].place, .tag = kFirstTierTag + tier});
    }
}

Button* RechargeLayer::createAItem(const std::string& icon, const PriceTier& tier) {
    Button* button = Button::create({"recharge/1.png"});
    // The handler gets every touch phase, which the press highlight needs. The tag is read only at
    // touch time, because initAllItems sets it after this method returns.
    button->setOnTouch([this, button](const Touch& touch) { btnCallback(*button, touch); });

    Node* frame = button->add(Sprite::create("recharge/2.png"), {.at = {68.44, 66.73}});
    frame->add(Sprite::create(icon), {.at = frame->size().center()});
    if (tier.recommended) {
        frame->add(Sprite::create("recharge/tuijian.png"), {.at = frame->size().center()});
    }

    const Node* digits =
        button->add(DigitLabel::create(format("%d", tier.stones), "recharge/nums.png", {18, 26}),
                    {.at = {125.76, 90.04}, .anchor = anchor::kLeft});
    // Placed from the finished digits' width, so the icon follows the number 2 units to its right
    // however long it is.
    button->add(Sprite::create("recharge/gold.png"),
                {.at = digits->position() + Vec2{digits->width() + 2, 0}, .anchor = anchor::kLeft});
    button->add(Label::create(format("%d元", tier.yuan), bold(30, {117, 127, 198})),
                {.at = {380.87, 90.29}});
    if (tier.coins != 0) {
        button->add(Label::create(format("另赠%d金币", tier.coins), bold(25, {39, 136, 36})),
                    {.at = {126.32, 46.99}, .anchor = anchor::kLeft});
    }
    return button;
}

void RechargeLayer::btnCallback(Button& sender, const Touch& touch) {
    showPressHighlight(sender, touch, "recharge/click.png");
    if (touch.phase != TouchPhase::Ended) return;
    // Must come before buy, which takes the loading layer away again when the host does not accept
    // the purchase. Added afterwards, it would stay up.
    add(LoadingLayer::create(), {.z = 9999});
    const int tier = sender.tag() - kFirstTierTag;
    helper_->buy(tier, kPriceTiers[tier].coins, kPriceTiers[tier].stones);
}

void RechargeLayer::menuBackWorld() {
    goTo(Screen::Hub);
}
