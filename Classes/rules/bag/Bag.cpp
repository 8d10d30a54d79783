/*
 * Changes a character through references to entries that the bag owns. Equipping, unequipping and
 * spending a point end by recomputing the character's stats. Wearing is recorded twice, in the
 * item's flag and in the worn list, and both change together. Selling and using can destroy the
 * entry, after which the caller's reference must not be used.
 */
#include "rules/bag/Bag.h"

#include <algorithm>

#include "model/Config.h"
#include "model/Numbers.h"

namespace bag {
namespace {

bool passes(const Equipment& item, Filter filter) {
    if (filter.kind != 0 && item.iType != filter.kind) return false;
    return filter.damage == 0 || item.cDamageType == filter.damage ||
           (filter.bothPassesEither && item.cDamageType == DAMAGE_BOTH);
}

void takeOff(Roles& role, Equipment& item) {
    item.bEquipped = false;
    std::erase(role.vecBodyEquipment, &item);
}

}  // namespace

std::vector<Equipment*> filtered(const Roles& role, Filter filter) {
    std::vector<Equipment*> entries;
    for (const auto& entry : role.vecPackEquipment) {
        if (passes(*entry, filter)) entries.push_back(entry.get());
    }
    return entries;
}

bool meetsLevel(const Roles& role, const Equipment& item) {
    return role.iLevel >= item.iNeedLevel;
}

// The order matters: the attacks and defences are worked out from the bonuses summed just before.
void refreshStats(Roles& role) {
    role.initBodyequipData();
    role.refreshRoleGongfang();
}

bool equip(Roles& role, Equipment& item) {
    if (Config::getInstance()->bFighting) return false;
    std::vector<Equipment*>& worn = role.vecBodyEquipment;
    const auto rival = std::find_if(
        worn.begin(), worn.end(), [&](const Equipment* each) { return each->iType == item.iType; });
    // An item that is already worn is its own rival: it comes off first and so is not listed
    // twice.
    if (rival != worn.end()) takeOff(role, **rival);
    item.bEquipped = true;
    worn.push_back(&item);
    refreshStats(role);
    return true;
}

bool unequip(Roles& role, Equipment& item) {
    if (Config::getInstance()->bFighting) return false;
    takeOff(role, item);
    refreshStats(role);
    return true;
}

bool spendPoint(Roles& role, int Roles::*attribute) {
    if (role.iAttributePoints < 1) return false;
    --role.iAttributePoints;
    role.*attribute = cappedSum(role.*attribute, 1);
    refreshStats(role);
    return true;
}

bool sell(Roles& role, Equipment& item) {
    if (item.bEquipped) return false;
    // Three pieces at 50 call `addCoin(-150)`, because a gain is negative there. The price must be
    // read before the removal destroys the entry.
    role.addCoin(negated(cappedProduct(item.inum, item.iPrice)));
    role.removeEquipment(&item);
    return true;
}

void consume(Roles& role, Equipment& item, int pieces) {
    item.inum = reduced(item.inum, pieces);
    if (item.inum == 0) role.removeEquipment(&item);
}

std::vector<chest::Prize> use(Roles& role, Equipment& item) {
    std::vector<chest::Prize> prizes;
    if (item.cItemClass == ITEM_USABLE) {
        if (item.iUseType == USE_EXP) role.addEXP(negated(item.iUseValue));
        if (item.iUseType == USE_CHEST) prizes = chest::open(role, item.iUseValue);
        if (item.iUseType == USE_PACK) role.iPackGridNum = cappedSum(role.iPackGridNum, 1);
    }
    // Comes last because it may destroy `item`, whose use value is read above.
    consume(role, item, 1);
    return prizes;
}

}  // namespace bag
