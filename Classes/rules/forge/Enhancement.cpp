/*
 * Supplies what the shared forge needs for enhancement: which items go in which slot, the base
 * rate, and the step that raises the level. The rate is looked up by quality and level when an
 * item is placed, and extra materials then add to it. `Forge::attempt` checks the level limit
 * before it improves the item.
 */
#include "rules/forge/Enhancement.h"

#include "engine/core/Log.h"

namespace {

constexpr int kLastColumn = 9;

/// A row for each quality, a column for each level; the last column serves all other levels.
constexpr int kBaseRates[][kLastColumn + 1] = {
    {100, 90, 75, 60, 45, 30, 20, 15, 10, 5},  // white
    {100, 90, 75, 60, 45, 30, 20, 15, 10, 5},  // green
    {90, 80, 70, 60, 40, 30, 20, 15, 10, 5},   // blue
    {80, 75, 60, 45, 40, 30, 20, 15, 10, 5},   // purple
    {60, 55, 50, 45, 40, 30, 20, 15, 10, 5},   // red
};

}  // namespace

int Enhancement::initQianghuagongshi(const Equipment* item) {
    const int level = item->qianghua;
    const int quality = item->iPinzhi;
    engine::log::debug("initQianghuagongshi()_qianghua=%d,iPinzhi=%d", level, quality);
    if (quality < 1 || quality > std::ssize(kBaseRates)) return 0;
    // Quality 3 at level 4 reads row 2, column 4, which is 40. Level 12, or a negative one, reads
    // the last column, 5.
    return kBaseRates[quality - 1][level >= 0 && level < kLastColumn ? level : kLastColumn];
}

Forge::PutIn Enhancement::putIn(Equipment& item) {
    const bool isGear = item.cItemClass == ITEM_EQUIPMENT;
    if (item.bEquipped) return isGear ? PutIn::Worn : PutIn::NotPlaced;
    if (holds(item)) return PutIn::AlreadyIn;
    if (isGear) {
        place(MAIN, item);
        // Placing a new main item restarts the rate, so the extra materials that had raised it
        // must be taken back too.
        if (m_bCailiaoEnough) countMaterials();
        return PutIn::Placed;
    }
    if (item.cItemClass != ITEM_QIANGHUA_MATERIAL) return PutIn::NotPlaced;
    place(MATERIAL, item);
    countMaterials();
    return PutIn::Placed;
}

bool Enhancement::canImprove(const Equipment& item) const {
    return item.qianghua < Equipment::kMaxQianghua;
}

void Enhancement::improve(Equipment& item) {
    // The level is raised first, and the new level is what gets passed on.
    item.qianghuaEquipment(++item.qianghua);
}
