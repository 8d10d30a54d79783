#pragma once

#include <functional>
#include <string>

#include "screens/bag/BagVariant.h"
#include "widgets/LanjieLayer.h"

/// The details of one bag entry, with the buttons that the screen offers for it. Once it begins to
/// close nothing in it can be pressed, so a handler that destroys the entry must close it.
class ItemPopup : public LanjieLayer {
public:
    using Handler = std::function<void(ItemAction action, ItemPopup& popup)>;

    static ItemPopup* create(const BagVariant& variant, const Equipment& item, int row,
                             const Handler& onAction);
    explicit ItemPopup(const BagVariant& variant) : variant_(variant) {}

    /// Tells above the buttons why nothing happened, unless such a notice still shows.
    void refuse(const std::string& notice);

private:
    void describe(const Equipment& item);
    /// Gives the number of lines written.
    int listBonuses(const Equipment& item);
    void addButtons(const Equipment& item, int row, const Handler& onAction);

    const BagVariant& variant_;
    engine::Node* panel_ = nullptr;
};
