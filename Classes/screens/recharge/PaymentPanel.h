#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "rules/shop/PriceTiers.h"
#include "services/Host.h"

/// Where the recharge panel, and each panel that covers it, has its close button.
inline constexpr engine::Vec2 kRechargeClosePlace{921.63, 539.06};

/// Hands an order of the current character's to a payment method of the host; `card` goes between
/// the order and the buyer. False when the host has no such method.
bool payThroughHost(const std::string& method, const Order& order,
                    const Host::Arguments& card = {});

/// A panel for paying one order. It covers the recharge panel and swallows every touch until its
/// close button is pressed.
class PaymentPanel : public engine::Layer {
protected:
    void initPanel(const std::string& picture, const Order& order);
    void menuBackWorld() { removeFromParent(); }

    Order order_;
    engine::Node* panel_ = nullptr;
};
