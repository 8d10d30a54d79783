#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "screens/bag/BagVariant.h"
#include "screens/bag/FilterList.h"

/// The current character's bag on the right of a screen's frame: two filters, the scrolling list
/// of entries and their count. Only the rows in and next to the list's view are built, so that a
/// bag of any size opens, redraws and scrolls as fast as a small one.
class BagPanel {
public:
    /// Lists the whole bag; `drawPack` shows it. `onPick` hears of a tap on a row's icon.
    BagPanel(const BagVariant& variant, engine::Node& frame, engine::Node& mainMenu,
             std::function<void(int row, Equipment& item)> onPick);

    /// Lists the entries of a kind and a damage kind (0 for all) and draws them.
    void shuaichaPack(int kind, int damage);
    /// The same under the filters that the player has chosen.
    void applyFilters() { shuaichaPack(kindFilter.value(), damageFilter.value()); }
    /// Redraws the listed entries, less any that have left the bag. Due as soon as one has.
    void drawPack();
    /// Rewrites the count of entries and the capacity.
    void refreshPackgridnum();

private:
    // The buttons of the kind and the damage filter, and their options.
    void menuXiala1();
    void menuXiala2();
    void menuXialazuo(int kind);
    void menuXialayou(int damage);

    /// The nodes of a row: its texts and line, and its icon in the menu of icons.
    struct BuiltRow {
        engine::Node* parts;
        engine::Button* icon;
    };

    /// Lists those entries, all of them in the bag, in bag order.
    void listEntries(std::vector<Equipment*> entries);
    /// Numbers the bag afresh, and drops the listed entries that have left it.
    void renumberEntries();
    /// Builds the rows that the view shows, and one beyond each end, and lets go of the others.
    void showRows();
    void clearRows();
    void drawRow(int row);
    engine::Button* rowIcon(int row);

    const BagVariant& variant_;
    std::function<void(int, Equipment&)> onPick_;
    FilterList kindFilter;
    FilterList damageFilter;
    std::vector<Equipment*> m_vecCurPackEquipment;  ///< The entry of each row, in bag order.
    /// By the number that `vecid` gave each entry of the bag, that entry if it is listed, else
    /// null. An entry is only ever looked up in it, never looked into.
    std::vector<const Equipment*> listedByNumber_;
    engine::Label* count_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    engine::Node* rowParts_ = nullptr;  ///< Holds each built row's texts, drawn by row.
    engine::Menu* icons_ = nullptr;
    std::map<int, BuiltRow> built_;
};
