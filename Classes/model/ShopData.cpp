/*
 * Fills a goods record from one comma-separated line; a cell that the line lacks gives empty text
 * or 0.
 */
#include "model/ShopData.h"

#include "model/TableRow.h"

ShopData::ShopData(std::string_view line) {
    const TableRow<8> row(line);
    iid = row.number(0);
    iEquipmentID = row.number(1);
    sName = row.text(2);
    iNum = row.number(3);
    iCoinPrice = row.number(4);
    iStonePrice = row.number(5);
    iReserved = row.number(6);
    sToTip = row.text(7);
}
