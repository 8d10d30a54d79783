/*
 * A purchase of 300 stones or more opens the picker on the parent's child tagged kPanelTag, so
 * this node must sit beside that panel before buy runs.
 */
#include "screens/recharge/RechargeHelper.h"

#include "screens/recharge/PayForAndroid.h"
#include "widgets/LoadingLayer.h"

namespace {

constexpr int kLeastStonesForPicker = 300;

}  // namespace

void RechargeHelper::buy(int tier, int coins, int stones) {
    if (stones >= kLeastStonesForPicker) {
        parent()->child(kPanelTag)->add(PayForAndroid::create(tier, coins, stones));
    } else if (!payThroughHost("AndroidPay", {tier, coins, stones})) {
        // No answer will ever come to remove it.
        LoadingLayer::removeIt();
    }
}
