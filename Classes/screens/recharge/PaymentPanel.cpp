/*
 * Holds what the payment panels share: the panel with its close button, and the call to the host.
 */
#include "screens/recharge/PaymentPanel.h"

#include "widgets/HostQuestion.h"
#include "widgets/ScreenKit.h"

using namespace engine;

bool payThroughHost(const std::string& method, const Order& order, const Host::Arguments& card) {
    // The host gets its arguments by position: tier, coins, stones, the card fields, then
    // _strPlayerUID and strName. Three card fields make eight in all.
    Host::Arguments arguments{order.tier, order.coins, order.stones};
    for (const Host::Argument& field : card) arguments.push_back(field);
    arguments.emplace_back(Config::getInstance()->_strPlayerUID);
    arguments.emplace_back(currentRole().strName);
    return askHost(method, arguments);
}

void PaymentPanel::initPanel(const std::string& picture, const Order& order) {
    order_ = order;
    setTouches(Touches::Swallowed);
    panel_ = add(Sprite::create(picture));
    setSize(panel_->size());
    panel_->setPosition(size().center());
    panel_->add(closeButton([this] { menuBackWorld(); }), {.at = kRechargeClosePlace});
}
