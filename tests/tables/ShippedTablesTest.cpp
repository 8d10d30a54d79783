// What docs/tables.md asks of the tables that the game ships with.

#include <map>
#include <set>
#include <span>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Assets.h"
#include "rules/TextChecks.h"
#include "rules/battle/Effects.h"
#include "rules/battle/ListCells.h"
#include "rules/battle/Tansuo.h"
#include "rules/character/StoneExchange.h"
#include "rules/forge/Synthesis.h"
#include "rules/tasks/TaskTable.h"
#include "services/TableLoader.h"
#include "support/ModelFixture.h"
#include "widgets/ScreenKit.h"

namespace {

using engine::format;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kLastGear = 293;
constexpr int kTopGearLevel = 80;
constexpr int kFiveDigits = 99999;
constexpr int kFloorsPerDungeon = 12;

auto within(int least, int most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

int length(const std::string& text) {
    return static_cast<int>(engine::utf8::decode(text).size());
}

template <class Row>
std::span<const Row> body(const std::vector<Row>& table) {
    return std::span(table).subspan(1);
}

class ShippedTables : public ModelFixture {
protected:
    ShippedTables() { loadConfigTables(); }

    static const Equipment& item(int id) { return config().item(id); }
    static std::span<const Equipment> gear() { return body(config().aEquipment).first(kLastGear); }
    static std::span<const Skill> skills() { return body(config().aSkill); }

    const BattleTables tables = BattleTables::load();
};

TEST_F(ShippedTables, EveryRowIsThereWithItsNumberAndAllItsCells) {
    const struct {
        const char* file;
        int rows, columns;
        bool header = true;
    } cases[] = {{"equipment.txt", 309, 24}, {"jineng.txt", 144, 28},
                 {"biglevel.txt", 12, 4},    {"smalllevel.txt", 144, 8},
                 {"monster.txt", 162, 18},   {"tansuo.txt", 53, 8},
                 {"shop.txt", 26, 8},        {"randomname.txt", 153, 4, false}};
    for (const auto& table : cases) {
        std::istringstream text(readTable(table.file));
        int row = table.header ? -1 : 0;
        for (std::string line; std::getline(text, line);) {
            SCOPED_TRACE(format("%s: %s", table.file, line));
            EXPECT_EQ(leadingInt(line), ++row);
            EXPECT_EQ(std::ranges::count(line, ',') + 1, table.columns);
        }
        EXPECT_EQ(row, table.rows) << table.file;
    }
}

TEST_F(ShippedTables, EveryIconExists) {
    for (const Equipment& each : body(config().aEquipment)) {
        EXPECT_TRUE(engine::assets::locate(iconOf(each))) << "item " << each.iid;
    }
    for (const Skill& skill : skills()) {
        EXPECT_TRUE(engine::assets::locate(iconOf(skill))) << "record " << skill.iid;
    }
}

TEST_F(ShippedTables, GearIsWearableAndMergesIntoItsNextQuality) {
    for (const Equipment& piece : gear()) {
        SCOPED_TRACE(piece.iid);
        EXPECT_EQ(piece.cItemClass, ITEM_EQUIPMENT);
        EXPECT_THAT(piece.iType, within(KIND_WEAPON, KIND_JEWELLERY));
        EXPECT_THAT(piece.iNeedLevel, within(1, kTopGearLevel));
        EXPECT_THAT(piece.iPinzhi, within(1, 5));
        if (piece.iPinzhi > Synthesis::kTopQuality) continue;

        const Equipment& next = item(piece.iHechengID);
        EXPECT_EQ(next.iPinzhi, piece.iPinzhi + 1);
        EXPECT_EQ(std::tie(next.sName, next.iIconID, next.iType, next.iNeedLevel),
                  std::tie(piece.sName, piece.iIconID, piece.iType, piece.iNeedLevel));
        EXPECT_GT(next.iPhysicalDamage + next.iMagicDamage + next.iPhysicalDefence,
                  piece.iPhysicalDamage + piece.iMagicDamage + piece.iPhysicalDefence);
    }
}

TEST_F(ShippedTables, ChestsFindGearOfEveryQualityAtEveryLevel) {
    for (int quality = 2; quality <= 5; ++quality) {
        for (int level = 1; level <= kTopGearLevel; ++level) {
            const auto suits = [&](const Equipment& piece) {
                return piece.iPinzhi == quality && std::abs(piece.iNeedLevel - level) <= 3;
            };
            EXPECT_TRUE(std::ranges::any_of(gear(), suits))
                << "quality " << quality << " at level " << level;
        }
    }
}

TEST_F(ShippedTables, TheGearOfALevelTaskIsGoodAndCanBeWornAtOnce) {
    for (const auto& task : taskTable::levels()) {
        for (const auto& reward : task->items) {
            const Equipment& piece = item(reward->itemId);
            if (piece.iid > kLastGear) continue;
            SCOPED_TRACE(piece.iid);
            EXPECT_EQ(piece.iNeedLevel, task->_level);
            EXPECT_GE(piece.iPinzhi, 4);
            EXPECT_EQ(piece.cDamageType, DAMAGE_BOTH);
        }
    }
}

TEST_F(ShippedTables, TheItemsThatTheGameKnowsAreWhatItTakesThemFor) {
    EXPECT_EQ(item(items::kSynthesisScroll).cItemClass, ITEM_HECHENG_MATERIAL);
    EXPECT_LE(item(items::kSynthesisScroll).iPinzhi, Synthesis::kTopQuality);
    EXPECT_EQ(item(items::kEnhancementScroll).cItemClass, ITEM_QIANGHUA_MATERIAL);

    const struct {
        int id, use, least, most;
    } usables[] = {{296, USE_EXP, 1, item(297).iUseValue - 1},
                   {297, USE_EXP, 1, item(298).iUseValue - 1},
                   {298, USE_EXP, 1, kFiveDigits},
                   {299, USE_CHEST, 1, 1},
                   {300, USE_CHEST, 2, 2},
                   {301, USE_CHEST, 3, 3},
                   {302, USE_PACK, 1, 1}};
    for (const auto& usable : usables) {
        SCOPED_TRACE(usable.id);
        EXPECT_EQ(item(usable.id).cItemClass, ITEM_USABLE);
        EXPECT_EQ(item(usable.id).iUseType, usable.use);
        EXPECT_THAT(item(usable.id).iUseValue, within(usable.least, usable.most));
    }
    for (int id = kLastGear + 1; id <= items::kLastShard; ++id) {
        EXPECT_EQ(item(id).iType, KIND_ITEM) << id;
    }
}

/// All that makes a skill stronger.
std::vector<int> strengthsOf(const Skill& skill) {
    return {skill.iFixedAmount, skill.iPercent, skill.iMultiple,   skill.iBuffValue,
            skill.iRounds,      skill.iChance,  skill.iStatusValue};
}

TEST_F(ShippedTables, LevelZeroPreviewsASkillAndEachLevelImprovesIt) {
    for (const Skill& skill : skills()) {
        SCOPED_TRACE(skill.iid);
        EXPECT_EQ(skill.iLevel, Skill::levelOf(skill.iid));
        if (skill.iLevel == Skill::kTopLevel) continue;

        const Skill& next = config().skill(skill.iid + 1);
        EXPECT_EQ(next.sName, skill.sName);
        if (skill.iLevel == 0) {
            EXPECT_EQ(strengthsOf(next), strengthsOf(skill));
            EXPECT_EQ(std::tie(next.sInfo, next.sInfo2, next.iMPCost),
                      std::tie(skill.sInfo, skill.sInfo2, skill.iMPCost));
        } else {
            EXPECT_THAT(strengthsOf(next), testing::Pointwise(testing::Ge(), strengthsOf(skill)));
            EXPECT_NE(strengthsOf(next), strengthsOf(skill));
        }
    }
}

TEST_F(ShippedTables, DescriptionsQuoteTheSkillsNumbers) {
    for (const Skill& skill : skills()) {
        SCOPED_TRACE(skill.iid);
        std::vector<int> quoted;
        std::istringstream text(skill.sInfo + ' ' + skill.sInfo2);
        while (text.peek() != EOF) {
            if (std::isdigit(text.peek())) {
                text >> quoted.emplace_back();
            } else {
                text.ignore();
            }
        }
        for (const int number : {skill.iFixedAmount, skill.iPercent, skill.iBuffValue,
                                 skill.iRounds, skill.iStatusValue}) {
            if (number != 0) {
                EXPECT_THAT(quoted, Contains(number));
            }
        }
    }
}

TEST_F(ShippedTables, EverySkillCanBeLearnedToItsTop) {
    std::set<int> reached(Skill::kInitialRecords.begin(), Skill::kInitialRecords.end());
    for (int pass = 0; pass < Skill::kLastRecord; ++pass) {
        for (const Skill& skill : skills()) {
            const int needed = skill.iPreSkillID;
            const bool met =
                needed == 0 || (Skill::levelOf(needed) > 0 && reached.contains(needed));
            if (met && reached.contains(skill.iid) && skill.iLevel < Skill::kTopLevel) {
                reached.insert(skill.iid + 1);
            }
        }
    }
    for (const Skill& skill : skills()) EXPECT_TRUE(reached.contains(skill.iid)) << skill.iid;
}

TEST_F(ShippedTables, EffectsAreWellFormed) {
    for (const Skill& skill : skills()) {
        SCOPED_TRACE(skill.iid);
        EXPECT_GE(skill.iMultiple, 1);
        EXPECT_GE(skill.iChance, 1);
        EXPECT_EQ(skill.cEffectFlags == EFFECT_REVIVE, skill.sName == "复活术");
        EXPECT_EQ((skill.cEffectFlags & EFFECT_TIMED) != 0, skill.iBuffKind != BUFF_NONE);
        EXPECT_EQ((skill.cEffectFlags & EFFECT_STATUS) != 0, skill.iStatusType != 0);
        if (skill.cEffectFlags & EFFECT_TIMED) {
            EXPECT_EQ(std::tuple(skill.iTarget, skill.iPolarity, skill.iStatusType),
                      std::tuple(1, 1, 0));
        }
        if (skill.cEffectFlags & (EFFECT_TIMED | EFFECT_STATUS)) {
            EXPECT_GE(skill.iRounds, 1);
        }
        if (skill.iStatusType >= STATUS_COUNTER) {
            EXPECT_EQ(skill.cEffectFlags, EFFECT_STATUS);
        }
    }
}

TEST_F(ShippedTables, TheSkillsUseEveryKindOfEffect) {
    const struct {
        int Skill::*column;
        std::vector<int> kinds;
    } cases[] = {
        {&Skill::iPointType, {1, 2}},
        {&Skill::iArea, {0, 1}},
        {&Skill::iTarget, {1, 2}},
        {&Skill::iPercentStat,
         {STAT_INTELLECT, STAT_STRENGTH, STAT_AGILITY, STAT_DODGE, STAT_DEFENCES}},
        {&Skill::iBuffKind,
         {BUFF_STAMINA, BUFF_ATTACK, BUFF_INTELLECT, BUFF_STRENGTH, BUFF_AGILITY, BUFF_DEFENCE}},
        {&Skill::iStatusType,
         {STATUS_BLEED, STATUS_STUN, STATUS_COUNTER, STATUS_REFLECT, STATUS_COUNTER_KILL}},
    };
    for (const auto& each : cases) {
        std::set<int> used;
        for (const Skill& skill : skills()) used.insert(skill.*each.column);
        EXPECT_THAT(used, IsSupersetOf(each.kinds));
    }
    EXPECT_THAT(skills(), Contains(testing::Field(&Skill::cEffectFlags, EFFECT_REVIVE)));
}

TEST_F(ShippedTables, FloorsHaveTheNamesThatTheTasksWaitFor) {
    const auto dungeons = loadTable<TableRow<4>>("biglevel.txt", 13);
    const taskTable::Tasks tasks = taskTable::dungeons();
    std::size_t tasksDone = 0;
    for (int index = 0; index < Roles::kFloorCount; ++index) {
        const LevelData& floor = tables.level(index);
        EXPECT_EQ(floor.dungeonName(), dungeons[index / kFloorsPerDungeon + 1].text(1));
        EXPECT_EQ(floor.floorName(), format("第%d层", index % kFloorsPerDungeon + 1));
        tasksDone += tasksDone < tasks.size() &&
                     tasks[tasksDone]->isFinish(floor.dungeonName(), floor.floorName());
    }
    EXPECT_EQ(tasksDone, tasks.size());
}

TEST_F(ShippedTables, FloorsKeepTheirPaceAndUseEveryMonsterAndEvent) {
    EXPECT_THAT(tables.level(0).duration(), within(20, 40));
    std::map<int, std::string> homes;
    std::set<int> events;
    for (const LevelData& floor : body(tables.aLevelData)) {
        SCOPED_TRACE(floor.text(0));
        EXPECT_THAT(floor.duration(), within(20, 3600));
        EXPECT_THAT(floor.largestWave(), within(1, 3));
        EXPECT_GT(floor.encounterInterval(), 8);
        EXPECT_FALSE(myBLineATOI(floor.monsterList()).empty());
        for (const int id : myBLineATOI(floor.monsterList())) {
            EXPECT_THAT(id, within(1, BattleTables::kMonsterRows - 1));
            EXPECT_EQ(homes.emplace(id, floor.dungeonName()).first->second, floor.dungeonName());
        }
        for (const IDAndChance event : myDoubleAToI(floor.eventList())) {
            EXPECT_THAT(event.id, within(1, BattleTables::kTansuoRows - 1));
            events.insert(event.id);
        }
    }
    EXPECT_EQ(homes.size(), body(tables.aMonsterData).size());
    EXPECT_EQ(events.size(), body(tables.aTansuoData).size());
}

TEST_F(ShippedTables, MonstersCastRealSkillsAndDropThingsNearTheirLevel) {
    for (const MonsterData& row : body(tables.aMonsterData)) {
        const Monster monster(row);
        SCOPED_TRACE(monster.iid);
        if (monster.iSkillID != 0) {
            const Skill& skill = config().skill(monster.iSkillID);
            EXPECT_GE(skill.iLevel, 1);
            EXPECT_LT(skill.iStatusType, STATUS_COUNTER);
        }
        for (const IDAndChance drop : myDoubleAToI(std::string(monster.sDrop))) {
            EXPECT_THAT(drop.id, within(1, items::kFirstShard - 1));
            EXPECT_THAT(drop.chance, within(1, 1000));
            if (drop.id <= kLastGear) {
                EXPECT_NEAR(item(drop.id).iNeedLevel, monster.iLevel, 10) << drop.id;
            }
        }
    }
}

TEST_F(ShippedTables, NoEventIsRuinous) {
    std::set<int> types;
    for (const LevelData& floor : body(tables.aLevelData)) {
        // The floor's first monster is the measure of what is small there.
        const Monster monster(tables.monster(myBLineATOI(floor.monsterList()).at(0)));
        for (const IDAndChance listed : myDoubleAToI(floor.eventList())) {
            const Tansuo event(tables.aTansuoData.at(listed.id));
            SCOPED_TRACE(format("event %d on floor %s", event.iid, floor.text(0)));
            types.insert(event.iType);
            EXPECT_GE(std::min({event.iHP, event.iMP, event.iCoin, event.iEXP}), 0);
            if (event.iType != TANSUO_LOSS) continue;
            EXPECT_LE(event.iHP, monster.iMaxHP / 4);
            EXPECT_LE(event.iCoin, monster.iGold * 3);
            EXPECT_LE(event.iEXP, monster.iEXP * 3);
        }
    }
    EXPECT_THAT(types, testing::ElementsAre(TANSUO_GAIN, TANSUO_LOSS));
}

TEST_F(ShippedTables, GoodsHaveOnePriceAndResellForLess) {
    std::set<int> uses;
    for (const ShopData& goods : body(config().aShopData)) {
        SCOPED_TRACE(goods.iid);
        const Equipment& sold = item(goods.iEquipmentID);
        EXPECT_EQ(goods.sName, sold.sName);
        EXPECT_THAT(goods.iNum, within(1, sold.stacks() ? 99 : 1));
        EXPECT_NE(goods.iCoinPrice > 0, goods.iStonePrice > 0);
        const int coinsPerStone = stoneExchange::kCoins / stoneExchange::kStones;
        EXPECT_LE(goods.iNum * sold.iPrice, goods.iCoinPrice + goods.iStonePrice * coinsPerStone);
        if (!sold.stacks()) {
            EXPECT_THAT(goods.sToTip, HasSubstr(format("%d级", sold.iNeedLevel)));
        } else if (sold.iUseType == USE_EXP) {
            EXPECT_THAT(goods.sToTip, HasSubstr(format("%d点", sold.iUseValue)));
        }
        uses.insert(sold.iUseType);
    }
    EXPECT_THAT(uses, Contains(USE_CHEST));
}

TEST_F(ShippedTables, TextsAndNumbersFitTheScreen) {
    const auto fits = [](const std::string& text, int limit, int number = 0) {
        EXPECT_THAT(length(text), within(1, limit)) << text;
        EXPECT_THAT(number, within(0, kFiveDigits)) << text;
    };
    for (const Equipment& each : body(config().aEquipment)) fits(each.sName, 6, each.iPrice);
    for (const MonsterData& row : body(tables.aMonsterData)) {
        fits(row.text(1), 4, Monster(row).iMaxHP);
    }
    for (const TansuoData& row : body(tables.aTansuoData)) fits(Tansuo(row).sText, 30);
    for (const ShopData& goods : body(config().aShopData)) {
        fits(goods.sName, 7, std::max(goods.iCoinPrice, goods.iStonePrice));
    }
    for (const Skill& skill : skills()) {
        fits(skill.sName, 5, skill.iCoinCost);
        fits(skill.sInfo, 10);
        fits(skill.sInfo2, 10);
    }
}

TEST_F(ShippedTables, EveryRandomNameIsValid) {
    const auto rows = loadTable<TableRow<4>>("randomname.txt", 153, TableHeader::None);
    // No forbidden word is Chinese, so parts that are fine alone are fine together.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text(0));
        for (int column = 1; column <= 3; ++column) {
            const std::u32string part = engine::utf8::decode(row.text(column));
            EXPECT_THAT(part.size(), within(1, 2));
            EXPECT_THAT(part, testing::Each(within(U'一', U'鿿')));
        }
        EXPECT_TRUE(if_nickname_valid(row.text(1) + row.text(2) + row.text(3)));
    }
}

}  // namespace
