/*
 * Checks how comma-separated tables become rows, and how an item is enhanced and assigned. A row's
 * place in its table comes from its line number, not from a cell, so blank lines still take up a
 * place.
 */
#include "support/ModelFixture.h"

using TablesTest = ModelFixture;

TEST(TableRow, CellsAreReadLeniently) {
    const TableRow<8> row("5,abc,, -7x,300,99999999999,last\r");
    EXPECT_THAT(row.sColumn,
                testing::ElementsAre("5", "abc", "", " -7x", "300", "99999999999", "last\r", ""));
    EXPECT_EQ(row.number(1), 0);
    EXPECT_EQ(row.number(3), -7);
    // A byte keeps the low eight bits: 300 - 256 = 44. Numbers too large for an int stop at
    // INT_MAX.
    EXPECT_EQ(row.byte(4), 44);
    EXPECT_EQ(row.number(5), INT_MAX);
}

TEST_F(TablesTest, RowsFollowLineNumbersUpToTheCapacity) {
    std::string text = "9,9,header\n\n7,295,卷轴,5,100,0,0,提示\n";
    for (int line = 3; line < 40; ++line) text += "1,1,later\n";
    config().parseShopTable(text);

    ASSERT_EQ(config().aShopData.size(), 27U);
    EXPECT_EQ(config().aShopData[0].sName, "");
    EXPECT_EQ(config().aShopData[1].iid, 0);
    EXPECT_EQ(config().aShopData[2].sToTip, "提示");
    EXPECT_EQ(config().aShopData[26].sName, "later");
}

TEST_F(TablesTest, ItemRowsThatTheFileLacksAreAllZero) {
    config().parseEquipmentTable(
        "header\n1,剑,2,1,3,5,6,7,8,9,10,11,12,13,14,2,16,17,2,0,20,8,3,23");
    const Equipment& sword = config().item(1);
    EXPECT_EQ(std::tuple(sword.iIntellect, sword.iAgility, sword.iMagicDefence, sword.iUseValue),
              std::tuple(6, 8, 14, 23));
    EXPECT_EQ(config().item(2).iPinzhi, 0);
    // Row 0 belongs to the header line and reads 1 here, unlike the zeroed rows that the text
    // lacks.
    EXPECT_EQ(config().item(0).iPinzhi, 1);
}

TEST(Equipment, EnhancementTruncatesEachStepAndSkipsAbsentStats) {
    struct Case {
        int quality, level, after;
    };
    for (const Case c : {Case{3, 0, 10}, {3, 1, 12}, {2, 1, 11}, {3, 2, 16}}) {
        // A fresh item for each case, because enhancing changes the stats in place.
        Equipment item;
        item.iPinzhi = c.quality;
        item.iLuck = 10;
        item.refreshEquipment(c.level);
        EXPECT_EQ(item.iLuck, c.after);
        EXPECT_EQ(item.iStrength, 0);
    }
}

TEST(Equipment, AssignmentKeepsTheStackCount) {
    Equipment stack;
    stack.inum = 5;
    Equipment other;
    other.iid = 3;
    // Assignment takes over the kind of item but not how many there are, so the count of 5 stays.
    stack = other;
    EXPECT_EQ(std::tuple(stack.iid, stack.inum), std::tuple(3, 5));
}
