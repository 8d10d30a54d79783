/*
 * Checks enhancement and synthesis on the model: which items the slots accept, the rate, cost and
 * count of materials that follow, and what an attempt takes and gives. Each fixture has a load()
 * that puts gear and then materials into the forge, after which a test may steer the next roll and
 * call attempt(). The forge works on the bag's own entries, so changes made through the returned
 * references reach it directly. The materials to be used are a count kept by the forge, apart from
 * the size of the stack.
 */
#include "BagFixture.h"
#include "model/Random.h"
#include "rules/bag/Bag.h"
#include "rules/forge/Enhancement.h"
#include "rules/forge/Synthesis.h"

namespace {

using Outcome = Forge::Outcome;
using PutIn = Forge::PutIn;

/// Sets the generator so that the next attempt rolls that number.
void nextRollIs(int roll) {
    // Holds the state before the latest draw. Numbers are drawn until the wanted one comes up,
    // then the generator is put back one draw. The roll must be from 0 to 99, or the loop never
    // ends.
    std::uint64_t before = rng::state();
    while (rng::below(100) != roll) before = rng::state();
    rng::setState(before);
}

// Needs a stack in the material slot, since its size is read without a check. The state of the
// generator is compared too, so a refusal must not even roll.
void expectFreeRefusal(Forge& forge) {
    const Roles& role = currentRole();
    const auto state = [&] {
        return std::tuple(role.iCoin, role.vecPackEquipment.size(), forge.in(Forge::MATERIAL)->inum,
                          rng::state());
    };
    const auto before = state();
    ASSERT_EQ(forge.attempt(), Outcome::Refused);
    EXPECT_EQ(state(), before);
}

class Enhancing : public BagFixture {
protected:
    // Each call adds new entries and leaves the earlier ones in the bag. The new item and stack
    // take the places of those in the forge.
    Equipment& load(int quality, int level, int materials) {
        Equipment& item = carryGear(quality);
        item.qianghua = level;
        forge.putIn(item);
        forge.putIn(carry(ITEM_QIANGHUA_MATERIAL, materials));
        return item;
    }

    // The base class is built first, so the character exists before the forge refers to it.
    Enhancement forge{role};
};

TEST_F(Enhancing, RateAndCostFollowQualityAndLevel) {
    struct Case {
        int quality, level, rate, cost;
    };
    // The cost is 250 * quality * (level + 1): quality 2 at level 4 gives 250 * 2 * 5 = 2500. It
    // is held between 0 and INT_MAX, and a quality outside 1 to 5 has a rate of 0.
    for (const Case c : {Case{1, 0, 100, 250},
                         {2, 4, 45, 2500},
                         {3, 2, 70, 2250},
                         {4, 8, 10, 9000},
                         {5, 3, 45, 5000},
                         {5, 40, 5, 51250},
                         {6, 0, 0, 1500},
                         {-1, 0, 0, 0},
                         {INT_MAX, 9, 0, INT_MAX}}) {
        load(c.quality, c.level, 2);
        EXPECT_EQ(forge.rate(), c.rate) << c.quality << " +" << c.level;
        EXPECT_EQ(forge.cost(), c.cost) << c.quality << " +" << c.level;
    }
}

TEST_F(Enhancing, ExtraMaterialsStopAtTheStackAndAtCertainty) {
    struct Case {
        int stack, most, rate, fewest;
    };
    // Two materials give 90 here and each further one adds 1, so five give 93 and twelve reach
    // 100, where adding stops although 50 are in the stack. A single piece stays at one.
    for (const Case c : {Case{1, 1, 90, 1}, {2, 2, 90, 2}, {5, 5, 93, 2}, {50, 12, 100, 2}}) {
        load(1, 1, c.stack);
        while (forge.addMaterial()) continue;
        EXPECT_EQ(forge.materials(), c.most);
        EXPECT_EQ(forge.rate(), c.rate);
        while (forge.removeMaterial()) continue;
        EXPECT_EQ(forge.materials(), c.fewest);
        EXPECT_EQ(forge.rate(), 90);
    }
}

TEST_F(Enhancing, AnotherItemResetsTheCountButAShortStackStaysShort) {
    load(1, 1, 5);
    forge.addMaterial();
    forge.putIn(carryGear(5));
    // The third material was added for the previous item. The new one starts again from two.
    EXPECT_EQ(forge.materials(), 2);
    EXPECT_EQ(forge.rate(), 60);

    Equipment& single = carry(ITEM_QIANGHUA_MATERIAL);
    forge.putIn(single);
    // The stack grows after it was put in, but the forge keeps its count of one. Neither a new
    // item nor offering the same stack again changes that.
    single.inum = 9;
    forge.putIn(carryGear());
    EXPECT_EQ(forge.putIn(single), PutIn::AlreadyIn);
    EXPECT_FALSE(forge.ready());
}

TEST_F(Enhancing, LuckWidensTheRollAndEveryAttemptIsPaidFor) {
    struct Case {
        int luck, roll;
        bool success;
    };
    // The rate is 10, so rolls below 10 succeed without luck. Luck of 1 to 1000 moves the limit to
    // 11, and 1001 moves it to 12.
    for (const Case c :
         {Case{0, 9, true}, {0, 10, false}, {1, 10, true}, {1000, 11, false}, {1001, 11, true}}) {
        Equipment& item = load(1, 8, 3);
        // Three pieces less the two used leave one, so the stack still exists when it is read
        // after the attempt.
        const Equipment& stack = *forge.in(Forge::MATERIAL);
        item.iStrength = 10;
        role.iLuck = c.luck;
        // A negative argument adds coins. The purse holds exactly the cost, so a balance of 0
        // shows that failures are paid for as well.
        role.addCoin(-forge.cost());
        nextRollIs(c.roll);
        EXPECT_EQ(forge.attempt(), c.success ? Outcome::Success : Outcome::Failure) << c.luck;
        EXPECT_EQ(item.qianghua, c.success ? 9 : 8);
        EXPECT_EQ(item.iStrength, c.success ? 20 : 10);
        EXPECT_EQ(role.getCoin(), 0);
        EXPECT_EQ(stack.inum, 1);
        EXPECT_FALSE(forge.ready());
    }
}

TEST_F(Enhancing, RefusalsCostNothing) {
    // One coin short of the cost of 250. The million added next rules money out as the reason for
    // the other refusals, which are a lack of materials and the highest level.
    role.addCoin(-249);
    load(1, 0, 2);
    expectFreeRefusal(forge);
    role.addCoin(-1000000);
    load(1, 0, 1);
    expectFreeRefusal(forge);
    load(1, Equipment::kMaxQianghua, 2);
    expectFreeRefusal(forge);
}

class Synthesising : public BagFixture {
protected:
    Synthesising() {
        role.addCoin(-10000);
        // Item 2 is what the gear from load() turns into.
        defineItem(2).iPinzhi = 2;
        config().aEquipment[2].iStrength = 10;
    }

    Equipment& load(int quality, int materials) {
        // Both slots are emptied first, as a pair left from the last call would keep the new gear
        // out.
        for (const auto slot : {Forge::MAIN, Forge::SECOND}) forge.takeOut(slot);
        Equipment& item = carryGear(quality);
        item.iHechengID = 2;
        forge.putIn(item);
        forge.putIn(carryGear(quality));
        forge.putIn(carry(ITEM_HECHENG_MATERIAL, materials));
        return item;
    }

    Synthesis forge{role};
};

TEST_F(Synthesising, TermsFollowTheQuality) {
    struct Case {
        int quality, stack, rate, materials;
        bool ready;
    };
    // A short stack reports its own size and is not ready: quality 2 needs more than the 3
    // offered. A longer one reports just what is needed, such as 4 of 9 for quality 4.
    for (const Case c : {Case{1, 9, 50, 2, true},
                         {2, 3, 30, 3, false},
                         {3, 8, 10, 8, true},
                         {4, 9, 5, 4, true},
                         {5, 9, 5, 5, true}}) {
        load(c.quality, c.stack);
        EXPECT_EQ(forge.rate(), c.rate);
        EXPECT_EQ(forge.materials(), c.materials);
        EXPECT_EQ(forge.ready(), c.ready);
    }
}

TEST_F(Synthesising, TheTwoSlotsOnlyEverHoldAMatchingPair) {
    Equipment& a = carryGear();
    Equipment& b = carryGear();
    Equipment& c = carryGear();
    Equipment& better = carryGear(2);
    Equipment& robe = carryGear(1, KIND_UPPER_BODY);
    Equipment& worn = carryGear();
    bag::equip(role, worn);
    struct Step {
        Equipment* offered;
        PutIn result;
        Equipment *main, *second;
        bool takeMainOutFirst = false;
    };
    // The steps share one forge, so each starts from the slots the last one left. An item that
    // doesn't match the main one is not placed and also empties the second slot, as the better
    // sword does. With the main slot empty, the offered item goes there, and the second stays if
    // it matches.
    const Step steps[] = {
        {&worn, PutIn::Worn, nullptr, nullptr},
        {&robe, PutIn::Placed, &robe, nullptr},
        {&a, PutIn::Placed, &a, nullptr},
        {&a, PutIn::AlreadyIn, &a, nullptr},
        {&carry(ITEM_HECHENG_MATERIAL, 9), PutIn::EquipmentFirst, &a, nullptr},
        {&b, PutIn::Placed, &a, &b},
        {&c, PutIn::NotPlaced, &a, &b},
        {&better, PutIn::NotPlaced, &a, nullptr},
        {&b, PutIn::Placed, &a, &b},
        {&c, PutIn::Placed, &c, &b, true},
        {&better, PutIn::Placed, &better, nullptr, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        if (step.takeMainOutFirst) forge.takeOut(Forge::MAIN);
        EXPECT_EQ(forge.putIn(*step.offered), step.result);
        EXPECT_EQ(forge.in(Forge::MAIN), step.main);
        EXPECT_EQ(forge.in(Forge::SECOND), step.second);
    }
}

TEST_F(Synthesising, ANewMainItemRecountsTheMaterials) {
    load(1, 3);
    forge.takeOut(Forge::MAIN);
    EXPECT_EQ(forge.rate(), 0);
    // Goes into the main slot and drives out the second item of quality 1, so another of quality 2
    // is needed for a pair.
    forge.putIn(carryGear(2));
    forge.putIn(carryGear(2));
    EXPECT_EQ(forge.materials(), 3);
    EXPECT_FALSE(forge.ready());
}

TEST_F(Synthesising, SuccessKeepsTheLevelAndThePlaceInTheBag) {
    Equipment& item = load(1, 2);
    item.qianghua = 2;
    // The rate is 50, so 49 is the highest roll that succeeds.
    nextRollIs(49);
    EXPECT_EQ(forge.attempt(), Outcome::Success);
    ASSERT_EQ(role.vecPackEquipment.size(), 1U);
    // The main item is changed in place and keeps its address, while the second item and the
    // used-up stack leave the bag.
    EXPECT_EQ(role.vecPackEquipment[0].get(), &item);
    EXPECT_EQ(std::tuple(item.iid, item.qianghua, item.iStrength), std::tuple(2, 2, 14));
    EXPECT_EQ(role.getCoin(), 10000 - 750);
    EXPECT_EQ(forge.rate(), 30);
}

TEST_F(Synthesising, AnAttemptLeavesTheOtherSlotsEmptyInEveryRespect) {
    // A stack of 2 is used up and one of 5 has pieces left, but the material slot must be empty
    // after both.
    for (const int stack : {2, 5}) {
        const Equipment& item = load(1, stack);
        nextRollIs(99);
        EXPECT_EQ(forge.attempt(), Outcome::Failure);
        EXPECT_EQ(item.iPinzhi, 1);
        EXPECT_EQ(forge.in(Forge::SECOND), nullptr);
        EXPECT_EQ(forge.in(Forge::MATERIAL), nullptr);
        EXPECT_EQ(forge.materials(), 0);
        forge.putIn(carryGear());
        EXPECT_FALSE(forge.ready());
        EXPECT_FALSE(forge.addMaterial());
    }
}

TEST_F(Synthesising, AnItemWithoutANextQualityIsRefused) {
    defineItem(3).cItemClass = ITEM_USABLE;
    // The first three are no valid row numbers for a target, kItemRows being one past the last
    // row.
    for (const int next : {0, -1, Config::kItemRows, /*an empty row*/ 9, /*not gear*/ 3}) {
        // Set after the item went in, which works because the forge reads the entry itself. The
        // pair, the materials and the coins are all there, so the target is the one reason to
        // refuse.
        load(1, 2).iHechengID = next;
        expectFreeRefusal(forge);
    }
}

}  // namespace
