#pragma once

#include "screens/recharge/PaymentPanel.h"

/// The payment picker: Alipay, UnionPay or a phone top-up card.
class PayForAndroid : public PaymentPanel {
public:
    /// Removes the purchase spinner.
    static PayForAndroid* create(int tier, int coins, int stones);

private:
    void initPayForAndroid(int tier, int coins, int stones);
    void btnCallback(int tag);
    void pay(const char* wayName, const char* method) const;
};
