#include "engine/core/Format.h"
#include "rules/skills/SkillBook.h"
#include "support/GameFixture.h"

using testing::ElementsAre;

/// A level-4 character on the skills screen. Every level costs 100 coins, the second skill needs
/// level 2 of the first, and the last needs a level-0 record.
class SkillsTest : public GameFixture {
protected:
    SkillsTest() {
        std::string table = "header\n";
        for (int id = 1; id <= Skill::kLastRecord; ++id) {
            const int level = Skill::levelOf(id);
            const int first = id == 7 ? 3 : (id == 115 ? 13 : 0);
            table +=
                engine::format("%d,技%d,,,%d,%d,,,,,,,,,,,,,,,,,甲,乙,100,%d\n", id, id / 6 + 1,
                               level, level > 0 ? id - 1 : first, (id - 1) / 6 + 1);
        }
        useTable("jineng.txt", table);
        play("skip-tutorials; hero 阿塔; give exp 1100; give coins 300; open skills");
    }
};

TEST_F(SkillsTest, LearningNeedsAPointTheCoinsAndThePrerequisite) {
    Roles& role = currentRole();
    const SkillBook book(role);
    struct Case {
        int record, firstSkill, points, coins;
        bool allowed;
    };
    for (const Case c : {Case{1, 1, 1, 100, true},
                         {1, 1, 0, 100, false},
                         {1, 1, 1, 99, false},
                         {5, 5, 1, 100, true},
                         {6, 6, 1, 100, false},
                         {7, 2, 1, 100, false},
                         {7, 3, 1, 100, true},
                         {7, 6, 1, 100, true},
                         {115, 6, 1, 100, false}}) {
        role.vecSkillID[0] = c.firstSkill;
        role.iSkillPoints = c.points;
        role.iCoin = c.coins;
        EXPECT_EQ(book.canLearn(c.record), c.allowed) << c.record << " with " << c.firstSkill;
    }
}

TEST_F(SkillsTest, ThePanelNamesAForeignPrerequisiteAndTheTopLevel) {
    play("tap jinengitem/2.png; expect \"技1LV2\"; expect btn_xuexiD.png");
    play(
        "tap jinengitem/1.png; tap btn_xuexiN.png; expect \"LV1\"; absent \"技1LV0\"; expect "
        "\"SP:2\"; expect \"200\"");
    currentRole().vecSkillID[0] = 6;
    play("tap jinengitem/1.png; expect \"LV5(已满级)\"; absent \"100\"; expect btn_shengjiD.png");
}

TEST_F(SkillsTest, TheBarFillsFromTheLeftWithoutDuplicatesAndFollowsAnUpgrade) {
    // The panel's corner is at (133, 59).
    const auto drag = [&](int row, int x, int y = 112) {
        play(engine::format("press 218 %d; move %d %d; release %d %d", 529 - 97 * row, x, y, x, y));
        return currentRole().vecJinenglan;
    };
    for (int row = 0; row < 3; ++row) ++currentRole().vecSkillID[row];
    EXPECT_THAT(drag(3, 534), ElementsAre());
    EXPECT_THAT(drag(0, 795), ElementsAre());
    EXPECT_THAT(drag(0, 794, 152), ElementsAre(2));
    EXPECT_THAT(drag(0, 644), ElementsAre(2));
    EXPECT_THAT(drag(1, 534), ElementsAre(8));
    drag(0, 754);
    EXPECT_THAT(drag(2, 754), ElementsAre(8, 2, 14));

    play("tap 644 112; tap 754 112; tap jinengitem/3.png 2; tap btn_shengjiN.png");
    EXPECT_THAT(currentRole().vecJinenglan, ElementsAre(8, 15));
}

TEST_F(SkillsTest, AResetIsRefusedForTheFirstReasonThatHolds) {
    const auto refusal = [&](const std::string& text) {
        play("tap btn_resetN.png; expect \"" + text + "\"; tap msgbox_quedingN.png");
    };
    config().bFighting = true;
    refusal("当前无法重置");
    play("tap jinengitem/1.png; tap btn_xuexiN.png; give stones 99");
    refusal("副本战斗中无法重置");
    config().bFighting = false;
    refusal("钻石不足100无法重置");
    EXPECT_EQ(currentRole().vecSkillID[0], 2);
}
