#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "rules/shop/RestockClock.h"
#include "widgets/DiyHandler.h"

class GoodsSlot;

/// The shop screen: the current character's eight goods, which restock by the server's clock or
/// for stones.
class ShopLayer : public DiyHandler {
public:
    static engine::Scene* createScene();
    static ShopLayer* create() { return engine::make<ShopLayer>(); }

    /// Adds the stay in the background to the clock or, if it is unknown, asks for the time anew.
    void handle_refresh_layer() override;

private:
    /// A purchase whose confirmation is showing.
    struct PendingPurchase {
        int slot;
        engine::Node* dialog;
    };

    bool setUp() override;
    void initAllItems();
    engine::Label* addPlate(const char* picture, double y, double textX);
    void showBalances();

    /// Sets the clock by the time server and starts it. False when there is no answer.
    bool getTime();
    void timeTimer(double seconds);
    void refGoods();

    void btnRefCallback();
    void btnGoodsItemCallback(int slot, const engine::Touch& touch);
    void offerGoods(int slot);
    engine::Node* ask(const std::string& question, int tag);
    void msgCallback(int tag, bool ok);
    void answerPurchase(bool ok);
    void answerRestock(bool ok);
    static void menuBackWorld();

    engine::Node* panel_ = nullptr;
    engine::Label* coins_ = nullptr;
    engine::Label* stones_ = nullptr;
    engine::Label* nextRestock_ = nullptr;
    std::vector<GoodsSlot*> slots_;
    std::optional<RestockClock> clock_;  ///< Empty while the time is unknown.
    std::optional<PendingPurchase> pending_;
};
