#pragma once

#include <cstdint>
#include <string>

#include "model/EquipmentData.h"

/// Values of `Equipment::iType`. The first four are the worn slots.
enum ItemKind { KIND_WEAPON = 1, KIND_UPPER_BODY, KIND_LOWER_BODY, KIND_JEWELLERY, KIND_ITEM };

/// Values of `Equipment::cDamageType`.
enum DamageKind { DAMAGE_PHYSICAL = 1, DAMAGE_MAGIC, DAMAGE_BOTH };

/// Values of `Equipment::cItemClass`.
enum ItemClass {
    ITEM_EQUIPMENT = 1,
    ITEM_HECHENG_MATERIAL = 2,
    ITEM_QIANGHUA_MATERIAL = 4,
    ITEM_USABLE = 8,
};

/// Values of `Equipment::iUseType`.
enum UseType { USE_EXP = 1, USE_CHEST, USE_PACK };

/// Ids of the items that have fixed roles.
namespace items {
inline constexpr int kSynthesisScroll = 294;
inline constexpr int kEnhancementScroll = 295;
inline constexpr int kSmallPotion = 296;
inline constexpr int kMediumPotion = 297;
inline constexpr int kLargePotion = 298;
inline constexpr int kBagExpansion = 302;
inline constexpr int kFirstShard = 303;  ///< Red; the other six colours follow.
inline constexpr int kLastShard = 309;
}  // namespace items

/// All of an item but its stack count, which an assignment leaves alone.
struct EquipmentFields {
    int iid = 0;
    std::string sName;
    int iNeedLevel = 0;
    int iType = 0;
    int iPinzhi = 1;  ///< Quality, 1 to 5.

    int iStrength = 0;
    int iIntellect = 0;
    int iStamina = 0;
    int iAgility = 0;
    int iDodge = 0;
    int iLuck = 0;
    int iPhysicalDamage = 0;
    int iMagicDamage = 0;
    int iPhysicalDefence = 0;
    int iMagicDefence = 0;

    bool bReserved = false;
    int iHechengID = 0;  ///< The item that synthesis turns this one into.
    int iPrice = 0;
    std::int8_t cDamageType = DAMAGE_PHYSICAL;
    int iReserved = 1;
    int iIconID = 0;
    std::int8_t cItemClass = ITEM_EQUIPMENT;
    int iUseType = USE_EXP;
    int iUseValue = 0;  ///< Experience given, chest tier or bag slots, by `iUseType`.

    int qianghua = 0;  ///< Enhancement level.
    bool bEquipped = false;
    int vecid = -1;  ///< Position in the bag when a screen last listed it.
};

/// An item: a template of the item table, or a bag entry copied from one.
struct Equipment : EquipmentFields {
    /// The highest enhancement level that a save can hold.
    static constexpr int kMaxQianghua = 999;

    int inum = 1;  ///< Stack count.

    Equipment() = default;
    explicit Equipment(const EquipmentData& row);
    Equipment(const Equipment&) = default;
    /// Copies everything but the stack count.
    Equipment& operator=(const Equipment& other);

    /// Whether several pieces share one bag entry; gear never does.
    bool stacks() const { return cItemClass != ITEM_EQUIPMENT; }

    /// One enhancement step of size `k` on every stat that is not 0. Leaves `qianghua` alone.
    void qianghuaEquipment(int k);
    /// The steps 1 to `n`, which bring a template's stats up to enhancement level `n`.
    void refreshEquipment(int n);
};
