#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "model/ShopData.h"

/// One of the shop's slots: the goods' name, icon, count and price over a buy button.
class GoodsSlot : public engine::Button {
public:
    static GoodsSlot* create(const ShopData& goods, std::function<void()> onBuy);
    GoodsSlot() : Button({"shoplan.png"}, {}) {}

    /// Stamps the slot as sold; from then on it takes no touches.
    void showSold();

private:
    void addIcon(const ShopData& goods);
    void addPrice(const ShopData& goods);

    engine::Button* buy_ = nullptr;
};
