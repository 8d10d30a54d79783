#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "model/Equipment.h"

/// The buttons of an item's popup, in the order in which they are added to it.
enum class ItemAction { Equip, PutIn, Sell, Unequip, Use };

/// What becomes of the bag's rows after an item is used.
enum class RowsAfterUse {
    Filtered,   ///< Listed afresh under the chosen filters.
    WholeBag,   ///< Listed afresh without them, though their captions stay.
    Unchanged,  ///< Only redrawn, so new entries wait for the next filtering.
};

/// The debug lines of one screen's bag. A null line is not written.
struct BagLog {
    const char* kindToggle = nullptr;
    const char* damageToggle = nullptr;
    const char* kindChoice = nullptr;
    const char* damageChoice = nullptr;
    const char* filteredEntry = nullptr;
    const char* drawStart = nullptr;
    const char* rowCount = nullptr;
    const char* row = nullptr;  ///< For each row as it is built, which is when it nears the view.
    const char* drawEnd = nullptr;
    const char* popup = nullptr;
    const char* sale = nullptr;
    const char* soldCount = nullptr;
    const char* use = nullptr;

    template <typename... Values>
    static void write(const char* line, const Values&... values) {
        if (line) engine::log::debug(line, values...);
    }
};

/// The points in which the three screens that show the bag differ.
struct BagVariant {
    const char* name;  ///< Of the screen, for the log.
    const char* frame;
    engine::Vec2 countCaptionAt;
    bool bothPassesEither = false;  ///< See `bag::Filter`.
    RowsAfterUse rowsAfterUse;

    /// The one or two buttons that an item's popup offers, from left to right.
    std::vector<ItemAction> (*actionsFor)(const Equipment& item);
    bool greenAttributes = true;
    double closeAfterUseSeconds = 0.2;
    double noticeStaySeconds = 1;
    double noticeFadeSeconds = 0.2;
    BagLog log{};
};
