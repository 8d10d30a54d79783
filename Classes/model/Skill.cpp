/*
 * Fills a skill record from the 28 comma-separated cells of one line, the columns following the
 * order in which the members are declared.
 */
#include "model/Skill.h"

#include "model/TableRow.h"

Skill::Skill(std::string_view line) {
    // The split knows no quoting, so a comma inside a description would shift every later cell by
    // one column.
    const TableRow<28> row(line);
    iid = row.number(0);
    sName = row.text(1);
    sText = row.text(2);
    iValue = row.number(3);
    iLevel = row.number(4);
    iPreSkillID = row.number(5);
    cEffectFlags = row.byte(6);
    iPointType = row.number(7);
    cAmountFlags = row.byte(8);
    iFixedAmount = row.number(9);
    iPercentStat = row.number(10);
    iPercent = row.number(11);
    iBuffKind = row.number(12);
    iBuffValue = row.number(13);
    iRounds = row.number(14);
    iMPCost = row.number(15);
    iArea = row.number(16);
    iTarget = row.number(17);
    iPolarity = row.number(18);
    iMultiple = row.number(19);
    iChance = row.number(20);
    iReserved = row.number(21);
    sInfo = row.text(22);
    sInfo2 = row.text(23);
    iCoinCost = row.number(24);
    iIconID = row.number(25);
    iStatusType = row.number(26);
    iStatusValue = row.number(27);
}
