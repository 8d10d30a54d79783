#pragma once

#include <optional>

#include "rules/bag/Chest.h"
#include "screens/bag/BagPanel.h"
#include "screens/bag/ItemPopup.h"
#include "widgets/DiyHandler.h"

/// The base of the three screens that show the bag: the frame, its main menu with the back button,
/// the bag panel, and an item's popup with its sale and its use.
class BagScreen : public DiyHandler {
protected:
    explicit BagScreen(const BagVariant& variant) : variant_(variant) {}

    /// Builds the frame and its menu, for the screen to add its own parts to.
    void buildFrame();
    void buildBag();

    /// Carries out a button of the popup other than the sale and the use.
    virtual void onItemAction(ItemAction action, Equipment& item, ItemPopup& popup) = 0;
    /// Sells an entry, or refuses to.
    virtual bool sell(Equipment& item);
    virtual void onItemUsed() {}

    /// Brings the count and the rows up to date with the bag.
    void refreshBag();

    const BagVariant& variant_;
    engine::Node* frame_ = nullptr;
    engine::Menu* mainMenu_ = nullptr;
    std::optional<BagPanel> bag_;

private:
    static void menuBack();
    void menuChakanEquip(int row, Equipment& item);
    void btnSaleCallback(Equipment& item, ItemPopup& popup);
    void btnUseCallback(Equipment& item, ItemPopup& popup);
    void announce(const std::vector<chest::Prize>& prizes);
};
