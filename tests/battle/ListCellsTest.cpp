/*
 * Pins down how list cells from the tables are split into numbers, including cells that are cut
 * short or carry stray characters.
 */
#include <gtest/gtest.h>

#include "rules/battle/ListCells.h"

TEST(ListCells, IdListsForgiveAMissingEndAndOneStrayCharacter) {
    // A last piece of one character is dropped if another precedes it: 3_7 gives only 3, but
    // 3_7_12 keeps 12.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3_7_12_", {3, 7, 12}},
        {"3_7_12", {3, 7, 12}},
        {"5_x", {5}},
        {"3_7", {3}},
        {"12__", {12, 0}},
        {"a_", {0}},
        {"4", {4}},
        {"", {}},
    };
    for (const auto& [cell, ids] : cases) EXPECT_EQ(myBLineATOI(cell), ids) << cell;
}

TEST(ListCells, PairListsGiveMissingNumbersAsZero) {
    const std::pair<const char*, std::vector<IDAndChance>> cases[] = {
        {"7-30_8-5_\r", {{7, 30}, {8, 5}}},
        {"7-30-9_8-5", {{7, 30}, {8, 5}}},
        {"7__", {{7, 0}, {0, 0}}},
        {"", {}},
    };
    for (const auto& [cell, pairs] : cases) EXPECT_EQ(myDoubleAToI(cell), pairs) << cell;
}

TEST(ListCells, TrimKeepsInnerBlanks) {
    std::string text = " \ta b\r\n";
    // Trim() changes its argument and also returns the result.
    EXPECT_EQ(Trim(text), "a b");
    EXPECT_EQ(text, "a b");
    text = " \r";
    EXPECT_EQ(Trim(text), "");
}
