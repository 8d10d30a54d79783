/*
 * Offers three ways to pay for one order and starts the chosen one. The table kWays drives both
 * the pictures and the buttons, and each button passes its tag to btnCallback(). Two of the ways
 * go to the host through pay(), while the third opens a form on top of the picker.
 */
#include "screens/recharge/PayForAndroid.h"

#include "engine/core/Log.h"
#include "screens/recharge/PayAndroidCard.h"
#include "widgets/LoadingLayer.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

enum WayTag { WAY_ALIPAY = 1000, WAY_UNIONPAY, WAY_CARD };

struct Way {
    int tag;
    const char* picture;
    const char* button;
    double y;
};

constexpr Way kWays[] = {
    {WAY_ALIPAY, "recharge/pay/alipay.png", "recharge/pay/btn_alipay", 403.47},
    {WAY_UNIONPAY, "recharge/pay/yinlian.png", "recharge/pay/btn_yinlian", 290.52},
    {WAY_CARD, "recharge/pay/chongzhika.png", "recharge/pay/btn_shoujika", 177.57},
};

}  // namespace

PayForAndroid* PayForAndroid::create(int tier, int coins, int stones) {
    LoadingLayer::removeIt();
    auto* picker = make<PayForAndroid>();
    picker->initPayForAndroid(tier, coins, stones);
    return picker;
}

void PayForAndroid::initPayForAndroid(int tier, int coins, int stones) {
    initPanel("recharge/pay/bg1.png", {tier, coins, stones});
    for (const Way& way : kWays) {
        panel_->add(Sprite::create(way.picture), {.at = {311.63, way.y}});
        panel_->add(
            Button::create(twoStates(way.button), [this, tag = way.tag] { btnCallback(tag); }),
            {.at = {639.53, way.y}, .tag = way.tag});
    }
}

// Any tag but the first two ends at the card form, so a new way in kWays needs a branch of its own
// before that line.
void PayForAndroid::btnCallback(int tag) {
    if (tag == WAY_ALIPAY) return pay("支付宝", "alipayPay");
    if (tag == WAY_UNIONPAY) return pay("银联", "Unionpay");
    // The form lies on this panel, so closing it uncovers the picker again.
    panel_->add(PayAndroidCard::create(order_.tier, order_.coins, order_.stones));
}

void PayForAndroid::pay(const char* wayName, const char* method) const {
    log::debug("%s --> 商品ID: %d , 钻石: %d , 金币: %d", wayName, order_.tier, order_.stones,
               order_.coins);
    payThroughHost(method, order_);
}
