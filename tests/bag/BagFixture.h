#pragma once

#include "support/ModelFixture.h"

/// A character with an empty bag, and a short way to fill it.
class BagFixture : public ModelFixture {
protected:
    /// Adds an entry of its own to the bag, to be filled in further.
    Equipment& carry(ItemClass itemClass, int pieces = 1) {
        Equipment& item = *role.vecPackEquipment.emplace_back(std::make_unique<Equipment>());
        item.cItemClass = static_cast<std::int8_t>(itemClass);
        item.inum = pieces;
        return item;
    }

    Equipment& carryGear(int quality = 1, int kind = KIND_WEAPON) {
        Equipment& item = carry(ITEM_EQUIPMENT);
        item.iPinzhi = quality;
        item.iType = kind;
        return item;
    }

    Roles& role = addRole();
};
