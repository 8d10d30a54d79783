/*
 * Plays whole battles on small tables and checks how one second follows another. A test fills the
 * table rows, start() builds a run from them, and tick() or finish() moves it on while the fixture
 * collects what happened in events. Payment is checked on role, the lasting character, whereas the
 * fight itself wears down a copy inside the run. Tables, skills and bag sizes must be set before
 * the step that reads them. The last test needs no battle and feeds RecentLines directly.
 */
#include "BattleFixture.h"
#include "rules/battle/RecentLines.h"
#include "rules/tasks/DailyTasksDateInstance.h"

namespace {

using Outcome = BattleRun::Outcome;

class Runs : public BattleFixture {
protected:
    Runs() {
        // Levels name a monster by the id inside its row, so 7_ finds this one at index 1. Its
        // single HP means that one plain hit ends a wave, while monster 8 below kills with one
        // blow and outlasts the short runs.
        tables.aMonsterData[1] = MonsterData("7,鼠,3,1,0,0,0,0,0,1,0,0,0,1,10,100,0,5-1000_");
        tables.aMonsterData[2] = MonsterData("8,龙,9,9999,0,0,0,0,0,9999,0,0,0,1,10,100,0,");
        // Explore events are named by index instead: both rows carry the id 9, yet levels ask for
        // 1 and 2. The blanks and the carriage return around the text must be gone by the time it
        // is logged.
        tables.aTansuoData[1] = TansuoData("9,宝箱,1,10,10,65,20, 捡到钱 \r");
        tables.aTansuoData[2] = TansuoData("9,陷阱,2,999,10,15,0,掉进坑");
        defineItem(5);
    }

    /// Starts a floor whose row goes on with: duration, monsters, largest wave, interval, events.
    BattleRun& start(const std::string& cells, int floor = 0) {
        // Floors count from 0 and rows from 1. With the cells 2,8_,1,50, the row becomes
        // 1,草原,一层,2,8_,1,50, and the run lasts 2 seconds.
        tables.aLevelData[floor + 1] = LevelData("1,草原,一层," + cells);
        return run.emplace(tables, floor, this);
    }
    /// Plays to the end and returns the seconds that took.
    int finish() {
        // A run that has already ended gives 0. There is no upper limit, so a run that never ended
        // would hang the test.
        int seconds = 0;
        for (; !run->ended(); ++seconds) run->tick();
        return seconds;
    }

    BattleTables tables;
    std::optional<BattleRun> run;
};

// Repeats by hand the draws that building a run makes, then compares the generator's state. One
// draw more, fewer or in another place would give every later roll a different number.
TEST_F(Runs, DrawsComeInTheirFixedOrder) {
    for (int seed = 0; seed < 50; ++seed) {
        const std::uint64_t before = rng::state();
        for (int i = 0; i < 20; ++i) rng::next();  // The character's copy.
        const int sign = rng::next() % 3 - 1;
        // The sign is -1, 0 or 1, so the wait before the next encounter lies around the interval
        // of 20 given in the row.
        const int threshold = 20 + sign * rng::next() % 8;
        rng::next();  // The event's first roll, which fails.
        rng::next();  // The wave's size.
        rng::next();  // Its monster.
        rng::next();  // The monster's drop.
        const bool dropped = rng::next() % 2 == 1;
        // Only a drop that survives the coin flip costs this further draw, so the number of draws
        // differs between seeds.
        if (dropped) rng::next();
        const std::uint64_t expected = rng::state();

        // Going back to the saved state lets start() consume the very numbers that were just
        // worked out by hand.
        rng::setState(before);
        events.clear();
        start("99,7_,1,20,1-0_");
        ASSERT_EQ(rng::state(), expected);
        // The first wave is not logged as Met, so the loop below runs on to the second one. Its
        // time counts from the start of the run, not from the end of the first wave.
        EXPECT_EQ(run->rewards().vecItemID.size(), dropped ? 1U : 0U);
        while (count(Kind::Met) == 0) run->tick();
        EXPECT_EQ(99 - run->remainingTime(), threshold);
    }
}

TEST_F(Runs, RoundsFallOnEvenSecondsAndAnOverdueEncounterFollowsAtOnce) {
    // An interval of -20 is past from the beginning, so the next wave is due as soon as the first
    // has died.
    start("99,7_,1,-20,");
    run->tick();
    EXPECT_THAT(events, IsEmpty());
    run->tick();
    EXPECT_EQ(events[0].round, 1);
    // Two events with the gains 13 and 5 lie between the death and the new encounter. takeKinds()
    // leaves them out, which is why it lists three kinds for five events.
    EXPECT_EQ(std::pair(events[2].change, events[3].change), std::pair(13, 5));
    EXPECT_EQ(events[4].round, 0);
    EXPECT_THAT(takeKinds(), ElementsAre(Kind::Hit, Kind::MonsterDied, Kind::Met));
}

TEST_F(Runs, TheEndOfAWaveUndoesItsBuffs) {
    // The buff would last 9 rounds but the rat dies in the second one, so it is the end of the
    // wave that removes it.
    Skill& skill = defineBuff(2, BUFF_ATTACK, 50, 9);
    role.vecJinenglan = {2};
    start("99,7_,1,50,");
    const float attack = run->field().fightRole.fMagicAttack;
    run->tick();
    run->tick();
    EXPECT_FLOAT_EQ(run->field().fightRole.fMagicAttack, attack + 50);
    // With no chance left the skill is not cast again, and the character strikes the monster
    // instead. The reference reaches the defined skill itself, so the running battle sees the
    // change.
    skill.iChance = 0;
    while (!run->exploring()) run->tick();
    EXPECT_NEAR(run->field().fightRole.fMagicAttack, attack, 0.001);
}

TEST_F(Runs, AWinPaysForEveryMonsterMetAndMovesOnlyTheFrontier) {
    struct Case {
        int floor, frontier, frontierAfter;
    };
    for (const Case c : {Case{4, 4, 5}, {2, 4, 4}, {143, 143, 144}}) {
        const int coins = role.getCoin();
        const int exp = role.iEXP;
        role.iUnlockLevel = c.frontier;
        // One second is too short for a round, which needs an even second. The dragon is never
        // fought, yet its 10 experience and 100 coins are paid because it was met.
        start("1,8_,1,50,", c.floor);
        EXPECT_EQ(finish(), 1);
        EXPECT_THAT(takeKinds(), ElementsAre(Kind::Won, Kind::GoldWon, Kind::ExpWon));
        EXPECT_EQ(std::tuple(role.getCoin(), role.iEXP, role.iLastLevel, role.iUnlockLevel),
                  std::tuple(coins + 100, exp + 10, c.floor, c.frontierAfter));
    }
}

TEST_F(Runs, AWinFinishesTheDailyTaskOfItsFloor) {
    DailyTasksDateInstance& tasks = *DailyTasksDateInstance::getInstance();
    const DailyTasksDate& task = *tasks.vecDungeon.front();
    // The row takes its dungeon and floor names from the first daily task, since the win is
    // matched to the task by them. Its missing cells leave a one-second run without monsters,
    // which a single tick wins.
    tables.aLevelData[1] = LevelData("1," + task.fbName + "," + task.fbFloor + ",1");
    BattleRun(tables, 0).tick();
    EXPECT_EQ(tasks.getStateFuBen(), TASK_CLAIMABLE);
}

TEST_F(Runs, ADeathInTheLastSecondLosesAndPaysNothing) {
    // The first round falls on second 2, which is also the last. The death must count before the
    // time that has run out, or the run would be won.
    start("2,8_,1,50,");
    finish();
    EXPECT_EQ(run->outcome(), Outcome::Lost);
    EXPECT_EQ(std::tuple(role.getCoin(), role.iEXP, role.iUnlockLevel), std::tuple(0, 0, 0));
    // A run that has ended ignores further ticks and draws no random numbers.
    EXPECT_EQ(drawsOf([&] { run->tick(); }), 0);
    EXPECT_EQ(run->outcome(), Outcome::Lost);
}

TEST_F(Runs, ExploreEventsPayAndTakeAtOnce) {
    start("99,7_,1,50,1-100_");
    run->tick();
    run->tick();
    EXPECT_EQ(events.at(0).text, "捡到钱");
    EXPECT_EQ(std::pair(role.getCoin(), role.iEXP), std::pair(65, 20));
    EXPECT_TRUE(run->exploring());

    events.clear();
    start("99,7_,1,50,2-100_1-100_");
    EXPECT_EQ(finish(), 2);
    EXPECT_THAT(takeKinds(), ElementsAre(Kind::Explored, Kind::RoleDied, Kind::Lost));
    // The trap takes its 15 coins from the 65 found before, although the run is lost. The 275 HP
    // of role stay whole because only the copy fell into the pit.
    EXPECT_EQ(role.getCoin(), 50);
    EXPECT_EQ(role.iCurHP, 275);
}

TEST_F(Runs, DropsAreHalvedAndThenFittedIntoTheBag) {
    // Items 1 to 5 are gear; 6 and 7 stack, and the bag holds a 7 already.
    struct Case {
        int room;
        std::vector<int> drops;
        std::vector<std::pair<int, int>> bag;
    };
    // Five different pieces leave the first three even with room for nine. Stacking items need a
    // free slot only for the first of their kind, so both 6s fit into one.
    const Case cases[] = {
        {9, {1, 2, 3, 4, 5}, {{7, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {9, {1, 1, 7}, {{7, 2}, {1, 1}, {1, 1}}},
        {1, {1, 2}, {{7, 1}, {1, 1}}},
        {1, {6, 1, 6}, {{7, 1}, {6, 2}}},
        {2, {1, 2, 1}, {{7, 1}, {2, 1}, {1, 1}}},
        {-1, {6, 7, 6}, {{7, 2}}},
    };
    for (int id = 1; id <= 7; ++id) {
        defineItem(id).cItemClass = id > 5 ? ITEM_USABLE : ITEM_EQUIPMENT;
    }
    for (const Case& c : cases) {
        role.vecPackEquipment.clear();
        role.addEquipment(7, 1);
        // The 7 already in the bag takes the extra slot. A room of -1 makes the bag smaller than
        // its content, and even then another 7 joins its stack while a 6 finds no place.
        role.iPackGridNum = 1 + c.room;
        WinDrop{.vecItemID = c.drops}.pay(Battlefield());

        std::vector<std::pair<int, int>> bag;
        for (const auto& entry : role.vecPackEquipment) bag.emplace_back(entry->iid, entry->inum);
        EXPECT_EQ(bag, c.bag);
    }
}

TEST_F(Runs, BadTablesAreHarmless) {
    const std::string most = "2147483647";
    const std::string least = "-2147483648";
    for (const int id : {3, 4}) {
        std::string row = std::to_string(id) + ",怪";
        for (int cell = 2; cell < 17; ++cell) row += "," + (id == 3 ? most : least);
        // Items 0 and 310 are offered with the same full chance as item 5 in the rat's row, yet
        // neither may reach the bag.
        tables.aMonsterData[id] = MonsterData(row + ",0-1000_310-1000_");
    }
    for (const std::string& cells : std::vector<std::string>{
             "", least, "60,,3,5,", "60,7_,0,5,", "60,7_,-4," + least + ",", "60,999_,2,5,",
             "60,7_,1,5,0-100_54-100_", "60,3_," + most + "," + most + ",", "60,4_,3,5,"}) {
        start(cells);
        EXPECT_LE(finish(), 60) << cells;
    }
    EXPECT_EQ(count(Kind::Explored), 0);
    for (const auto& entry : role.vecPackEquipment) EXPECT_EQ(entry->iid, 5);
}

TEST_F(Runs, SkillsOfWildNumbersKeepHPAndMPInRange) {
    // Small numbers fill most of the pool, so that cells which select a kind often hit one that
    // exists, while the extremes try the arithmetic.
    constexpr std::array kNumbers{INT_MIN, -100, -10, -1, 0, 1, 1,  1,  2,
                                  2,       3,    4,   5,  7, 8, 32, 99, INT_MAX};
    const auto wildRow = [&](int id, int cells) {
        std::string row = std::to_string(id);
        for (int cell = 1; cell < cells; ++cell) {
            row += "," + std::to_string(kNumbers[rng::below(kNumbers.size())]);
        }
        return row;
    };
    role.vecJinenglan = {1, 2, 3};
    for (int trial = 0; trial < 2000; ++trial) {
        for (int id = 1; id <= 8; ++id) {
            config().aSkill[id] = Skill(wildRow(id, 28));
            // The wild row may have set a chance that never comes up, so it is overwritten to get
            // the skills cast.
            config().aSkill[id].iChance = 99;
        }
        tables.aMonsterData[1] = MonsterData(wildRow(7, 17));
        tables.aTansuoData[1] = TansuoData(wildRow(1, 8));
        events.clear();
        for (start("40,7_,3,2,1-30_"); !run->ended(); run->tick()) {
            ASSERT_GE(run->field().fightRole.iCurHP, 0);
            ASSERT_GE(run->field().fightRole.iCurMP, 0);
        }
        ASSERT_EQ(count(Kind::Won) + count(Kind::Lost), 1);
    }
}

TEST(RecentLines, KeepsTheNewestThirtyWithAllTheirParts) {
    RecentLines lines;
    for (int line = 0; line < 75; ++line) {
        lines.add({.kind = Kind::Hit, .amount = line});
        // Recovered adds neither a line nor a part, while MonsterDied joins the line of the hit
        // before it.
        lines.add({.kind = Kind::Recovered});
        if (line % 2 == 0) lines.add({.kind = Kind::MonsterDied});
    }
    ASSERT_EQ(lines.size(), 30U);
    EXPECT_EQ(lines[0][0].amount, 45);
    EXPECT_EQ(lines[0].size(), 1U);
    EXPECT_EQ(lines[29][0].amount, 74);
    EXPECT_EQ(lines[29].size(), 2U);
}

}  // namespace
