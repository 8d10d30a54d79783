/*
 * Builds item templates from table rows and raises their stats by enhancement. The constructor and
 * qianghuaEquipment both walk kStats, so its order must match the table's columns.
 */
#include "model/Equipment.h"

namespace {

/// The ten stats, in the order of their columns.
constexpr int Equipment::*kStats[] = {
    &Equipment::iStrength,       &Equipment::iIntellect,   &Equipment::iStamina,
    &Equipment::iAgility,        &Equipment::iDodge,       &Equipment::iLuck,
    &Equipment::iPhysicalDamage, &Equipment::iMagicDamage, &Equipment::iPhysicalDefence,
    &Equipment::iMagicDefence,
};

}  // namespace

Equipment::Equipment(const EquipmentData& row) {
    iid = row.number(0);
    sName = row.text(1);
    iNeedLevel = row.number(2);
    iType = row.number(3);
    iPinzhi = row.number(4);
    std::size_t column = 5;
    // Takes columns 5 to 14, which is why the fixed numbers resume at 15.
    for (const auto stat : kStats) this->*stat = row.number(column++);
    bReserved = row.number(15) != 0;
    iHechengID = row.number(16);
    iPrice = row.number(17);
    cDamageType = row.byte(18);
    iReserved = row.number(19);
    iIconID = row.number(20);
    cItemClass = row.byte(21);
    iUseType = row.number(22);
    iUseValue = row.number(23);
}

Equipment& Equipment::operator=(const Equipment& other) {
    EquipmentFields::operator=(other);
    return *this;
}

void Equipment::qianghuaEquipment(int k) {
    const double gain = (iPinzhi + 1.0) * 0.6 * k;
    for (const auto stat : kStats) {
        // Each step truncates, so steps cannot be merged: at quality 2, a stat of 10 goes to 11
        // (+1.8), then 14 (+3.6), while adding 5.4 at once would give 15.
        if (this->*stat != 0) this->*stat = saturate(this->*stat + gain);
    }
}

void Equipment::refreshEquipment(int n) {
    for (int done = 0; done < n; ++done) qianghuaEquipment(done + 1);
}
