/*
 * Fits the shared forge to merging: two items of equal type and quality fill the first two slots,
 * and materials are accepted after them. On success the main item turns into the one its row names
 * as next, in the same place in the bag. The second item and the materials go either way. The
 * quality of the main item decides both rate and material count, so these are set anew when it
 * changes.
 */
#include "rules/forge/Synthesis.h"

#include <algorithm>

#include "model/Config.h"

namespace {

/// The terms on which items of one quality are merged.
struct Recipe {
    int rate;
    int materials;
};

constexpr Recipe kRecipes[] = {{50, 2}, {30, 4}, {10, 8}, {5, 4}};

Recipe recipeFor(int quality) {
    // Qualities outside the table stand for their own terms: 6 gives a rate of 6 and 6 materials.
    if (quality < 1 || quality > std::ssize(kRecipes)) return {quality, quality};
    return kRecipes[quality - 1];
}

bool match(const Equipment& a, const Equipment& b) {
    return a.iType == b.iType && a.iPinzhi == b.iPinzhi;
}

const Equipment& nextQualityOf(const Equipment& item) {
    return Config::getInstance()->item(item.iHechengID);
}

}  // namespace

int Synthesis::initHechenggongshi(int quality) {
    return recipeFor(quality).rate;
}

int Synthesis::inithechengcailiaonum(int quality) {
    return recipeFor(quality).materials;
}

Forge::PutIn Synthesis::putIn(Equipment& item) {
    const bool isGear = item.cItemClass == ITEM_EQUIPMENT;
    if (isGear && item.bEquipped) return PutIn::Worn;
    if (holds(item)) return PutIn::AlreadyIn;
    if (isGear) return putInGear(item);
    if (item.cItemClass != ITEM_HECHENG_MATERIAL) return PutIn::NotPlaced;
    if (!slots_[MAIN] || !slots_[SECOND]) return PutIn::EquipmentFirst;
    place(MATERIAL, item);
    countMaterials();
    return PutIn::Placed;
}

Forge::PutIn Synthesis::putInGear(Equipment& item) {
    // Noted before the second slot may be emptied. An unlike item offered to two full slots thus
    // clears the second but is not placed; offered again, it replaces the main item.
    const bool bothFilled = slots_[MAIN] && slots_[SECOND];
    if (slots_[SECOND] && !match(item, *slots_[SECOND])) takeOut(SECOND);
    if (bothFilled) return PutIn::NotPlaced;
    if (slots_[MAIN] && match(item, *slots_[MAIN])) {
        // Set without `place`, which would restart the rate and lose the points of extra
        // materials.
        slots_[SECOND] = &item;
    } else {
        place(MAIN, item);
        // The new main item may need another number of materials.
        if (slots_[MATERIAL]) countMaterials();
    }
    return PutIn::Placed;
}

void Synthesis::takeOut(Slot slot) {
    Forge::takeOut(slot);
    // `resetRate` does nothing without a main item, so the rate has to be cleared here.
    if (slot == MAIN) m_iChenggonglv = 0;
}

int Synthesis::requiredMaterials() const {
    // For a negative quality `recipeFor` returns a negative count, which is raised to 0 here.
    return slots_[MAIN] ? std::max(0, inithechengcailiaonum(slots_[MAIN]->iPinzhi)) : 0;
}

bool Synthesis::canImprove(const Equipment& item) const {
    const Equipment& next = nextQualityOf(item);
    return next.iid != 0 && next.cItemClass == ITEM_EQUIPMENT;
}

void Synthesis::improve(Equipment& item) {
    const int level = item.qianghua;
    const int bagIndex = item.vecid;
    // This overwrites the whole item, so its level and its index in the bag are saved before and
    // put back after.
    item = nextQualityOf(item);
    item.qianghua = level;
    item.vecid = bagIndex;
    item.refreshEquipment(level);
}

void Synthesis::finishAttempt() {
    const Equipment* second = slots_[SECOND];
    // Emptied before the item leaves the bag, so that no slot points at a removed entry.
    takeOut(SECOND);
    role_.removeEquipment(second);
    Forge::finishAttempt();
    // Taking out the material has set the rate to 0, but the main item is still in, perhaps with a
    // new quality.
    resetRate();
}
