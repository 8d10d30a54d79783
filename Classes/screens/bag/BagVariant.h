#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "model/Equipment.h"

/// The buttons of an item's popup, in the order in which they are added to it.
enum class ItemAction { Equip, PutIn, Sell, Unequip, Use };

/// What becomes of the bag's rows after an item is used.
enum class RowsAfterUse {
    Filtered,   ///< Listed afresh under the chosen filters.
    WholeBag,   ///< Listed afresh without them, though their captions stay.
    Unchanged,  ///< Only redrawn, so new entries wait for the next filtering.
};

/// The points in which the three screens that show the bag differ.
struct BagVariant {
    const char* name;  ///< Of the screen, for the log.
    const char* rowsLogLine = "Curpacksize=%d";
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
};
