/*
 * Checks the rules of the bag on the model alone: wearing, selling, using and opening chests, with
 * no screen involved. The first tests call the bag functions on entries made by the fixture and
 * then read the character's fields. The chest tests set the generator to a known state, compare
 * the announced prizes with exact texts, and compare the state afterwards to count the draws. A
 * sale, or the use of a last piece, destroys the entry, so references to it must not be read after
 * that.
 */
#include <map>

#include "BagFixture.h"
#include "engine/core/Format.h"
#include "model/Random.h"
#include "rules/bag/Bag.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Bag = BagFixture;

TEST_F(Bag, WearingReplacesOnlyTheItemOfThatKind) {
    Equipment& sword = carryGear();
    Equipment& robe = carryGear(1, KIND_UPPER_BODY);
    Equipment& axe = carryGear();
    // Each piece has its own decimal digit, so the sum tells which ones are worn: 110 is the robe
    // and the axe without the sword.
    sword.iPhysicalDefence = 1;
    robe.iPhysicalDefence = 10;
    axe.iPhysicalDefence = 100;
    for (Equipment* item : {&sword, &robe, &axe}) bag::equip(role, *item);
    EXPECT_THAT(role.vecBodyEquipment, ElementsAre(&robe, &axe));
    EXPECT_FALSE(sword.bEquipped);
    EXPECT_EQ(role.iPhysicalDefence, 110);

    bag::unequip(role, robe);
    EXPECT_THAT(role.vecBodyEquipment, ElementsAre(&axe));
    EXPECT_EQ(role.iPhysicalDefence, 100);
}

TEST_F(Bag, ABattleLocksTheGearButNotThePoints) {
    Equipment& worn = carryGear();
    bag::equip(role, worn);
    config().bFighting = true;
    // The second weapon would replace the worn one in peace. During a battle the call returns
    // false and leaves the worn list as it was.
    EXPECT_FALSE(bag::equip(role, carryGear()));
    EXPECT_FALSE(bag::unequip(role, worn));
    EXPECT_THAT(role.vecBodyEquipment, ElementsAre(&worn));

    role.iAttributePoints = 1;
    role.iLuck = 0;
    // The attribute to raise is passed as a pointer to a member. The second call fails because the
    // one point is spent, and luck stays at 1.
    EXPECT_TRUE(bag::spendPoint(role, &Roles::iLuck));
    EXPECT_FALSE(bag::spendPoint(role, &Roles::iLuck));
    EXPECT_EQ(role.iLuck, 1);
}

TEST_F(Bag, ASalePaysForTheWholeStackWithoutOverflow) {
    struct Case {
        int pieces, price, coins;
    };
    // 70000 pieces at 70000 make 4900000000, more than an int holds, so the purse ends at INT_MAX
    // instead of wrapping round.
    for (const Case c : {Case{3, 100, 300}, {70000, 70000, INT_MAX}}) {
        role.addCoin(INT_MAX);
        Equipment& stack = carry(ITEM_USABLE, c.pieces);
        stack.iPrice = c.price;
        EXPECT_TRUE(bag::sell(role, stack));
        EXPECT_EQ(role.getCoin(), c.coins);
        EXPECT_THAT(role.vecPackEquipment, IsEmpty());
    }
}

TEST_F(Bag, AUseTakesOnePieceWhateverItDoes) {
    struct Case {
        int type, value, experience, slots;
    };
    // Experience grows by the item's value, 60, but a bag item adds one slot even with a value of
    // 5. There is no chest of tier 4 and no use of type 0, yet each still costs a piece.
    for (const Case c :
         {Case{USE_EXP, 60, 60, 0}, {USE_PACK, 5, 0, 1}, {USE_CHEST, 4, 0, 0}, {0, 9, 0, 0}}) {
        role.iEXP = role.iPackGridNum = 0;
        Equipment& stack = carry(ITEM_USABLE, 2);
        stack.iUseType = c.type;
        stack.iUseValue = c.value;
        EXPECT_THAT(bag::use(role, stack), IsEmpty());
        EXPECT_EQ(role.iEXP, c.experience);
        EXPECT_EQ(role.iPackGridNum, c.slots);
        // Checked with an assertion that stops the test, as the next use removes the last piece
        // and with it the object behind this reference.
        ASSERT_EQ(stack.inum, 1);
        bag::use(role, stack);
        EXPECT_THAT(role.vecPackEquipment, IsEmpty());
    }
}

/// A level-10 character, and for each quality two pieces of gear at the ends of its level window
/// between two just outside it.
class Chest : public BagFixture {
protected:
    // At level 10 the window runs from 7 to 13, so levels 6 and 14 must never be drawn. Ids run
    // from 1 to 16 in the order of the loops: quality 3 at level 7 is item 6.
    Chest() {
        role.iLevel = 10;
        int id = 0;
        for (int quality = 2; quality <= 5; ++quality) {
            for (const int level : {6, 7, 13, 14}) {
                Equipment& item = defineItem(++id);
                item.iPinzhi = quality;
                item.iNeedLevel = level;
                item.sName = engine::format("q%dlv%d", quality, level);
            }
        }
        const std::map<int, const char*> goods{{294, "合成卷轴"},     {295, "强化卷轴"},
                                               {296, "初级经验药水"}, {297, "中级经验药水"},
                                               {298, "高级经验药水"}, {302, "背包"}};
        for (const auto& [goodsId, name] : goods) {
            defineItem(goodsId).sName = name;
            config().aEquipment[goodsId].cItemClass = ITEM_USABLE;
        }
    }

    std::string open(int tier) {
        std::string texts;
        for (const chest::Prize& prize : chest::open(role, tier)) texts += prize.text + " ";
        return texts;
    }

    /// How much of everything the character holds, by name.
    std::map<std::string, int> belongings() {
        std::map<std::string, int> held;
        if (role.getCoin() > 0) held["金币"] = role.iCoin;
        // Several entries can share a name, so their pieces are added up. Things held in no amount
        // are left out, as they are from the announced prizes.
        for (const auto& entry : role.vecPackEquipment) held[entry->sName] += entry->inum;
        auto shards = role.vecShuiJingNum.begin();
        // The colours must stand in the order of the character's shard counts, which are walked in
        // step with them.
        for (const std::string colour : {"红", "橙", "黄", "绿", "青", "蓝", "紫"}) {
            if (const int count = *shards++) held[colour + "水晶碎片"] = count;
        }
        return held;
    }
};

TEST_F(Chest, DrawsInAFixedOrder) {
    struct Case {
        int tier;
        std::uint64_t before, after;
        const char* prizes;
    };
    const Case cases[] = {
        // Draws 3 11 10 3 1, then the gear.
        {1, 7, 0x43f46bbd2d, "金币x4000 q2lv13x1 强化卷轴x5 金币x2000 "},
        // 0 2 6 6 1 12 10
        {2, 1, 0xf202e3c08569, "金币x3000 金币x5000 绿水晶碎片x3 金币x4000 q3lv7x1 强化卷轴x10 "},
        // The jackpot, then 11 11 5 12 10 4 13 4 0.
        {3, 39, 0xbb9c1a8a8743,
         "q5lv7x1 强化卷轴x10 青水晶碎片x3 背包x2 强化卷轴x5 高级经验药水x5 q4lv13x1 金币x5000 "},
        // A roll of 4 just misses the jackpot.
        {3, 82, 0x7e52c1da7cb1,
         "高级经验药水x5 合成卷轴x10 强化卷轴x10 紫水晶碎片x3 金币x5000 金币x6000 强化卷轴x5 "
         "金币x8000 "},
    };
    for (const Case& c : cases) {
        rng::setState(c.before);
        EXPECT_EQ(open(c.tier), c.prizes);
        // The state shows an extra or a missing draw even where the prizes happen to agree.
        EXPECT_EQ(rng::state(), c.after);
    }
}

TEST_F(Chest, PaysWhatItAnnouncesEvenIntoAFullBag) {
    role.iPackGridNum = 0;
    std::map<std::string, int> announced;
    for (int opening = 0; opening < 600; ++opening) {
        for (const chest::Prize& prize : chest::open(role, opening % 3 + 1)) {
            // The count follows the last x: "q2lv13x1" is split into "q2lv13" and 1.
            const std::size_t x = prize.text.rfind('x');
            announced[prize.text.substr(0, x)] += std::stoi(prize.text.substr(x + 1));
        }
    }
    EXPECT_EQ(belongings(), announced);
    // Coins, six goods, seven colours of shards, and two pieces of each of four qualities.
    EXPECT_EQ(announced.size(), 22U);
}

TEST_F(Chest, WithoutGearForTheLevelThatRewardIsLeftOut) {
    role.iLevel = 50;
    rng::setState(7);
    EXPECT_EQ(open(1), "金币x4000 强化卷轴x5 金币x2000 ");
    // The first case of the draw order test starts from the same state. Its gear pick is a single
    // draw, not made here, so one more step reaches the same end state.
    rng::next();
    EXPECT_EQ(rng::state(), 0x43f46bbd2dU);
}

}  // namespace
