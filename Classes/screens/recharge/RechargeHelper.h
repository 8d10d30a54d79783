#pragma once

#include "engine/scene/Node.h"

/// Sends a purchase on its way: a small one straight to the host, a large one to the picker.
class RechargeHelper : public engine::Node {
public:
    /// The tag of the sibling that the picker is put on.
    static constexpr int kPanelTag = 100;

    static RechargeHelper* create() { return engine::make<RechargeHelper>(); }

    void buy(int tier, int coins, int stones);
};
