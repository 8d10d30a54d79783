/*
 * Checks a character's own rules: its random setup, experience and levels, values derived from
 * worn items, balances and the bag. In these calls amounts are losses, so a negative argument adds
 * experience, coins, stones or health. Limits are tested with extreme ints, since negating INT_MIN
 * or adding to a full balance would overflow.
 */
#include <climits>

#include "model/Random.h"
#include "support/ModelFixture.h"

using RolesTest = ModelFixture;

TEST_F(RolesTest, DrawsItsGoodsAndThenItsOres) {
    // Construction draws from the generator, so the state is noted right after it. The draws are
    // then repeated from the initial state, which the fixture must have set beforehand.
    const Roles role;
    const std::uint64_t after = rng::state();

    rng::setState(rng::kInitialState);
    EXPECT_EQ(rng::next(), 851401618);
    // The single draw above moved the generator, so it is rewound again before the comparison.
    rng::setState(rng::kInitialState);
    for (const int row : role.vecShopID) EXPECT_EQ(row, rng::next() % 26 + 1);
    for (const int kind : role.vecMineralType) EXPECT_EQ(kind, rng::next() % 3);
    // Equal states show that the constructor drew nothing besides goods and ores.
    EXPECT_EQ(rng::state(), after);
}

TEST_F(RolesTest, ExperienceRaisesTheLevelAndNeverLowersIt) {
    struct Case {
        int level, exp, loss, levelAfter, expAfter;
    };
    // Level 2 starts at 100 experience and level 3 at 500. Taking 30 from 520 at level 3 stops at
    // 500, and the level stays. The last case saturates at INT_MAX instead of wrapping.
    for (const Case c : {Case{1, 0, -99, 1, 99},
                         {1, 0, -100, 2, 100},
                         {1, 0, -499, 2, 499},
                         {1, 0, -500, 3, 500},
                         {3, 520, 30, 3, 500},
                         {5, 1900, 1600, 5, 500},
                         {1, 50, 800, 1, 0},
                         {1, 5, INT_MIN, 4634, INT_MAX}}) {
        Roles role;
        role.iLevel = c.level;
        role.iEXP = c.exp;
        role.addEXP(c.loss);
        // Each level gained brings five attribute points and one skill point, also when several
        // come at once.
        const int gained = c.levelAfter - c.level;
        EXPECT_EQ(std::tuple(role.iLevel, role.iEXP, role.iAttributePoints, role.iSkillPoints,
                             role.bLevelUp),
                  std::tuple(c.levelAfter, c.expAfter, 5 * gained, gained, gained > 0));
    }
}

TEST_F(RolesTest, WornItemsFeedTheDerivedValues) {
    Equipment& sword = defineItem(1);
    sword.iStrength = 4;
    sword.iIntellect = 3;
    sword.iStamina = 2;
    sword.iPhysicalDamage = 7;
    sword.iMagicDefence = 9;
    Roles& role = addRole();
    role.iStrength = 6;
    role.iStamina = 3;
    role.iIntellect = 5;
    role.addEquipment(1, 1);
    // Worn items are plain pointers into the bag, which owns them, so an entry must stay in the
    // bag while it is worn.
    role.vecBodyEquipment = {role.vecPackEquipment[0].get()};
    role.initBodyequipData();
    role.refreshRoleGongfang();
    role.refreshRoleCurHPMP();

    // Strength 6 + 4 counts five health a point and stamina 3 + 2 counts ten, which makes 100.
    EXPECT_EQ(std::tuple(role.iCurHP, role.iCurMP, role.iMagicDefence), std::tuple(100, 80, 9));
    EXPECT_EQ(role.fPhysicalAttack, 27.8F);
    EXPECT_EQ(role.fMagicAttack, 16.512F);

    Roles copy;
    copy = role;
    // Equality holds although the copy has neither the bag nor the bonuses, so it says nothing
    // about those two.
    EXPECT_TRUE(copy == role);
    EXPECT_TRUE(copy.vecPackEquipment.empty());
    EXPECT_EQ(copy.vecBodyequipData[BONUS_MAGIC_DEFENCE], 0);
    // The negative loss would heal, but health stays at 100. The result turns true once a loss
    // uses up what is left.
    EXPECT_FALSE(copy.addBlood(-5));
    EXPECT_EQ(copy.iCurHP, 100);
    EXPECT_TRUE(copy.addBlood(100));
}

TEST_F(RolesTest, BalancesStopAtZeroAndAtTheLargestInt) {
    Roles& role = addRole();
    struct Step {
        int n, after;
    };
    // The steps build on each other: 600 less 700 stops at 0, not -100.
    for (const Step step :
         {Step{-600, 600}, {700, 0}, {-5, 5}, {-INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}}) {
        role.addCoin(step.n);
        role.addStone(step.n);
        EXPECT_EQ(std::tuple(role.iCoin, role.iStone), std::tuple(step.after, step.after));
    }
    EXPECT_EQ(addRole("另一个").getCoin(), 0);
    config().pCurRole = &role;
    EXPECT_EQ(role.getCoin(), INT_MAX);
}

TEST_F(RolesTest, OnlyItemsThatAreNotGearStack) {
    defineItem(1);
    defineItem(295).cItemClass = ITEM_QIANGHUA_MATERIAL;
    Roles& role = addRole();
    // Gear gets an entry of its own each time, while 295 adds 2 and 2 into one. The ids -1 and 310
    // add nothing.
    for (const int id : {1, 295, 1, 295, -1, 310}) role.addEquipment(id, 2);

    ASSERT_EQ(role.vecPackEquipment.size(), 3U);
    EXPECT_EQ(role.vecPackEquipment[1]->inum, 4);
    role.addEquipment(295, INT_MAX);
    EXPECT_EQ(role.vecPackEquipment[1]->inum, INT_MAX);
}
