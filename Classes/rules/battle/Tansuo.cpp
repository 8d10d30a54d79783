/*
 * Reads an explore event from its table row by column position, and trims its log text in place.
 */
#include "rules/battle/Tansuo.h"

#include "rules/battle/ListCells.h"

Tansuo::Tansuo(const TansuoData& row)
    : iid(row.number(0)),
      sName(row.text(1)),
      iType(row.number(2)),
      iHP(row.number(3)),
      iMP(row.number(4)),
      iCoin(row.number(5)),
      iEXP(row.number(6)),
      sText(row.text(7)) {
    Trim(sText);
}
