/*
 * Drives the recharge screen through scripted taps and checks which payment calls reach the host.
 * Tiers from 30元 up go through a picker of payment methods, while 6元 and 2元 go straight to the
 * host and show a spinner, 5.png, until it answers. Calls are recorded as tab-separated text, with
 * the price in tenths of a yuan, so 198元 is 1980.
 */
#include "services/Host.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RechargeScreen : public GameFixture {
protected:
    RechargeScreen() {
        play("skip-tutorials; hero 阿塔; open recharge");
        config()._strPlayerUID = "UID";
    }
};

TEST_F(RechargeScreen, EachLargeTierPassesItsNumbersThroughThePicker) {
    for (const std::string price : {"198元", "128元", "68元", "30元"}) {
        play("tap \"" + price + "\"; absent 5.png; tap recharge/pay/btn_alipayN.png");
        // The tap on 2元 must not get through: no AndroidPay call appears in the list below.
        play("tap \"2元\"; tap btn_chaN.png 2");
    }
    EXPECT_THAT(
        session().hostCalls(),
        ElementsAre("alipayPay\t0\t80000\t1980\tUID\t阿塔", "alipayPay\t1\t50000\t1280\tUID\t阿塔",
                    "alipayPay\t2\t5000\t680\tUID\t阿塔", "alipayPay\t3\t1000\t300\tUID\t阿塔"));
}

TEST_F(RechargeScreen, TheSpinnerBlocksTheScreenUntilTheHostAnswers) {
    // The first tap on 2元 falls on the blocked screen. The credit command is the host's answer,
    // and only the tap after it makes the second call.
    play("tap \"6元\"; expect 5.png; tap \"2元\"; credit 0 0; absent 5.png; tap \"2元\"");
    EXPECT_THAT(session().hostCalls(),
                ElementsAre("AndroidPay\t4\t0\t60\tUID\t阿塔", "AndroidPay\t5\t0\t20\tUID\t阿塔"));
}

TEST_F(RechargeScreen, NoSpinnerStaysWhenTheHostCannotPay) {
    Host::install(nullptr);
    play("tap \"6元\"; absent 5.png");
}

TEST_F(RechargeScreen, ACardIsSentOnlyWhenCompleteAndIsNeverLogged) {
    const LogCapture log;
    play("tap \"68元\"; tap recharge/pay/btn_shoujikaN.png");
    // Payment is tried with none, one and two of the three fields filled and refused each time.
    // Every entry finishes the quoted field label begun in the tap below.
    for (const std::string entry :
         {"卡号\"; type 7700123", "密码\"; type 9900456", "面值\"; type 100"}) {
        play("tap recharge/pay/btn_payN.png; expect \"充值卡卡号,密码,面值不能为空!\"");
        play("tap msgbox_quedingN.png; tap \"请输入充值卡" + entry);
    }
    play("expect \"*******\"; tap recharge/pay/btn_payN.png");

    EXPECT_THAT(session().hostCalls(),
                ElementsAre("cardPay\t2\t5000\t680\t7700123\t9900456\t100\tUID\t阿塔"));
    EXPECT_THAT(log.text(), Not(HasSubstr("7700123")));
    EXPECT_THAT(log.text(), Not(HasSubstr("9900456")));
}

}  // namespace
