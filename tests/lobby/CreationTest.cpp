/*
 * Checks character creation (rolled attributes, random names, the verdict on a name) along with
 * the text rules and small string helpers. The expected random values hold only while the
 * generator starts from its initial state and each call takes exactly the draws it should.
 */
#include "engine/core/Format.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "model/Random.h"
#include "rules/StringUtil.h"
#include "rules/TextChecks.h"
#include "rules/character/Creation.h"
#include "screens/lobby/CreateRole.h"
#include "support/ModelFixture.h"

using CreationTest = ModelFixture;

TEST_F(CreationTest, ARollIsTheFirstSixDrawsThatMeetTheRule) {
    // Worked out apart from the game, from the generator's first state.
    const creation::Attributes a = creation::rollAttributes();
    EXPECT_EQ(std::tuple(a.strength, a.intellect, a.agility, a.stamina, a.dodge, a.luck),
              std::tuple(7, 4, 1, 9, 7, 2));
    // The state also pins how many draws were taken, which the six values alone would not show.
    EXPECT_EQ(rng::state(), 0xAB75C6070C04U);
}

TEST_F(CreationTest, ARandomNameJoinsThreeColumnsOfThreeRows) {
    std::string table;
    // Each cell carries its row number, so the expected name shows that rows 46, 133 and 34 were
    // drawn, one for each column, and that the leading 0 is left out.
    for (int row = 0; row < 153; ++row) table += engine::format("0,a%d,b%d,c%d\n", row, row, row);
    const TempDirectory package;
    engine::files::write(package.path("randomname.txt"), table);
    engine::assets::setDirectories({package.path()});
    EXPECT_EQ(creation::randomName(), "a46b133c34");
}

TEST_F(CreationTest, ANameOnceUsedStartsAgainWithNothing) {
    addRole("a'b").addCoin(-500);
    // The apostrophe makes the name invalid, yet the verdict is Taken while a character bears it,
    // so that check comes first. createRole below does not judge the name itself.
    EXPECT_EQ(creation::judgeName("a'b"), creation::NameVerdict::Taken);
    creation::deleteRole(0);
    EXPECT_EQ(config().pCurRole, nullptr);
    EXPECT_EQ(creation::judgeName("a'b"), creation::NameVerdict::Invalid);

    Roles& again = creation::createRole("a'b", 3, {});
    EXPECT_EQ(std::tuple(again.getCoin(), again.cFaction, again.iHeadID), std::tuple(0, 1, 3));
}

TEST(TextChecks, AcceptAndRefuseByTheirRules) {
    struct Case {
        bool (*check)(const std::string&);
        std::vector<std::string> good, bad;
    };
    for (const Case& c :
         {Case{if_nickname_valid,
               {"ab", "a b", "一二三四五六", "ａｎｄ"},
               {"", "a", "一二三四五六x", "Alexander", "SELECTOR", "it's", "a\\b", "100%"}},
          {if_email_valid,
           {"a@b.cn", "a_b.c@d.e.f.g"},
           {"_a@b.cn", "ab@cde", "a@b@c.cn", "a.@b.cn", "ab@.cn", "a@b.cn.", "a@b.c.d.e.f",
            "a b@c.cn"}},
          {if_psw_valid, {"x", "a-b_c@d.e"}, {"", "a b", "candy", std::string(31, 'x')}}}) {
        for (const std::string& text : c.good) EXPECT_TRUE(c.check(text)) << text;
        for (const std::string& text : c.bad) EXPECT_FALSE(c.check(text)) << text;
    }
    EXPECT_TRUE(if_number_char("007"));
    EXPECT_FALSE(if_number_char("") || if_number_char("-1"));
}

TEST_F(CreationTest, ARandomAttackStaysWithinATenthAndASmallBaseIsKept) {
    // A tenth of 9 is 0 in whole numbers, so no draw is made and the next call gets the first one.
    // For 100 that draw ends in 8, which gives 90 + 16 = 106.
    EXPECT_EQ(randomAttactNum(9), 9);
    EXPECT_EQ(rng::state(), rng::kInitialState);
    EXPECT_EQ(randomAttactNum(100), 90 + 2 * (851401618 % 10));
}

TEST(CreateRole, TrimKeepsInnerBlanksAndCanLeaveNothing) {
    // Each pair is copied, because Trim changes its argument as well as returning the result.
    for (auto [text, trimmed] :
         {std::pair<std::string, std::string>{"\t 阿 塔\r\n", "阿 塔"}, {" \n", ""}, {"", ""}}) {
        EXPECT_EQ(CreateRole::Trim(text), trimmed);
        EXPECT_EQ(text, trimmed);
    }
}

TEST(StringUtil, WideTextMakesTheRoundTrip) {
    EXPECT_EQ(StringUtil::wstringToString(StringUtil::stringToWstring("Tavo")), "Tavo");
    EXPECT_EQ(StringUtil::stringToInt(StringUtil::intToString(-42) + "x"), -42);
}
