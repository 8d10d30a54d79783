#pragma once

#include "engine/ui/EditBox.h"
#include "screens/recharge/PaymentPanel.h"

/// The form for paying with a phone top-up card. What is typed goes to the host and into no log.
class PayAndroidCard : public PaymentPanel {
public:
    static PayAndroidCard* create(int tier, int coins, int stones);

private:
    void initPayAndroidCard(int tier, int coins, int stones);
    engine::EditBox* addField(const char* placeholder, double y, bool masked = false);
    void btnCallback() const;

    engine::EditBox* number_ = nullptr;
    engine::EditBox* password_ = nullptr;
    engine::EditBox* faceValue_ = nullptr;
};
