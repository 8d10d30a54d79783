/*
 * Declares a screen whose tier buttons share one touch handler, with the chosen tier carried in
 * the button's tag and the payment left to a helper node that setUp adds as a child.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "rules/shop/PriceTiers.h"
#include "widgets/DiyHandler.h"

class RechargeHelper;

/// The recharge screen, which offers stones for money in six price tiers.
class RechargeLayer : public DiyHandler {
public:
    static engine::Scene* createScene();
    static RechargeLayer* create() { return engine::make<RechargeLayer>(); }

private:
    bool setUp() override;
    void initAllItems();
    engine::Button* createAItem(const std::string& icon, const PriceTier& tier);
    void btnCallback(engine::Button& sender, const engine::Touch& touch);
    static void menuBackWorld();

    RechargeHelper* helper_ = nullptr;
    engine::Node* panel_ = nullptr;
};
