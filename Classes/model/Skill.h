#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// One level of one skill: a row of "jineng.txt". The battle keeps copies as running effects.
///
/// A skill is a block of six consecutive record ids, for the levels 0 (not learned) to 5.
struct Skill {
    static constexpr int kSkillCount = 24;
    static constexpr int kTopLevel = 5;
    static constexpr int kRecordsPerSkill = kTopLevel + 1;
    static constexpr int kLastRecord = kSkillCount * kRecordsPerSkill;
    /// The level-0 record of every skill, in the order of the skills screen's grid.
    static constexpr std::array<int, kSkillCount> kInitialRecords{
        1,   7,   13,  19,  25, 31, 37, 43, 49, 55,  61,  67,
        121, 127, 133, 139, 73, 79, 85, 91, 97, 103, 109, 115};

    static constexpr bool isRecord(int id) { return id >= 1 && id <= kLastRecord; }
    /// The skill, from 1 to 24, that a record id belongs to.
    static constexpr int numberOf(int id) { return (id - 1) / kRecordsPerSkill + 1; }
    /// The skill level that a record id stands for.
    static constexpr int levelOf(int id) { return (id - 1) % kRecordsPerSkill; }

    Skill() = default;
    explicit Skill(std::string_view line);

    int iid = 0;
    std::string sName;
    std::string sText;
    int iValue = 0;
    int iLevel = 0;
    int iPreSkillID = 0;           ///< The record that must be reached first; 0 for none.
    std::int8_t cEffectFlags = 0;  ///< Bits: 1 instant, 2 timed buff, 4 status; 8 alone revives.
    int iPointType = 0;            ///< The instant amount changes 1 HP, 2 MP.
    std::int8_t cAmountFlags = 0;  ///< Bits: 1 fixed amount, 2 percentage of a stat.
    int iFixedAmount = 0;
    int iPercentStat = 0;
    int iPercent = 0;
    int iBuffKind = 0;
    int iBuffValue = 0;
    int iRounds = 0;
    int iMPCost = 0;
    int iArea = 0;      ///< 1 hits every living monster.
    int iTarget = 0;    ///< 1 is the caster, anything else the enemy.
    int iPolarity = 0;  ///< 1 is a benefit, anything else harm.
    int iMultiple = 0;
    int iChance = 0;
    int iReserved = 0;
    std::string sInfo;
    std::string sInfo2;
    int iCoinCost = 0;  ///< The price of the next level.
    int iIconID = 0;
    int iStatusType = 0;
    int iStatusValue = 0;
};
