/*
 * Collects a card's number, password and face value and hands them to the host with the order.
 * initPayAndroidCard() builds the fields and the button on the shared panel, and btnCallback()
 * reads the fields when the button is pressed.
 */
#include "screens/recharge/PayAndroidCard.h"

#include "widgets/DiyHandler.h"
#include "widgets/MessageBox.h"
#include "widgets/ScreenKit.h"

using namespace engine;

PayAndroidCard* PayAndroidCard::create(int tier, int coins, int stones) {
    auto* form = make<PayAndroidCard>();
    form->initPayAndroidCard(tier, coins, stones);
    return form;
}

void PayAndroidCard::initPayAndroidCard(int tier, int coins, int stones) {
    initPanel("recharge/pay/bg2.png", {tier, coins, stones});
    number_ = addField("请输入充值卡卡号", 418.05);
    password_ = addField("请输入充值卡密码", 316.54, /*masked=*/true);
    faceValue_ = addField("请输入充值卡面值", 217.6);
    panel_->add(Button::create(twoStates("recharge/pay/btn_pay"), [this] { btnCallback(); }),
                {.at = {729.83, 109.22}});
}

EditBox* PayAndroidCard::addField(const char* placeholder, double y, bool masked) {
    return panel_->add(EditBox::create({.size = {480, 50},
                                        .placeholder = placeholder,
                                        .color = {250, 250, 250},
                                        .numeric = true,
                                        .masked = masked}),
                       {.at = {293.66, y}, .anchor = anchor::kLeft});
}

// All three fields must hold text; nothing else about them is checked here. The host receives them
// in the order of the list. With one empty, a message goes up on the visible handler, if there is
// one.
void PayAndroidCard::btnCallback() const {
    if (!number_->text().empty() && !password_->text().empty() && !faceValue_->text().empty()) {
        payThroughHost("cardPay", order_, {number_->text(), password_->text(), faceValue_->text()});
    } else if (DiyHandler* screen = DiyHandler::visibleHandler()) {
        screen->add(MessageBox::create("充值卡卡号,密码,面值不能为空!", true));
    }
}
