/*
 * Reads a skill's level from its record id, so learning a level means moving on to the next id.
 * `learn` and `reset` charge without checking; `canLearn` and `resetVerdict` have to be asked
 * first.
 */
#include "rules/skills/SkillBook.h"

#include "engine/core/Log.h"
#include "model/Config.h"

bool SkillBook::jinengLock(int record) const {
    return std::ranges::none_of(role_.vecSkillID, [&](int current) {
        // A learned skill covers its current record and those below it down to level 0: with
        // record 103 at level 3, records 100 to 103 are not locked.
        return learned(current) && record <= current && record >= current - Skill::levelOf(current);
    });
}

bool SkillBook::canLearn(int record) const {
    const Config& config = *Config::getInstance();
    const Skill& skill = config.skill(record);
    // The id is tested too, so that a wrong level in the table cannot lead into the next skill.
    const bool belowTop = std::max(skill.iLevel, Skill::levelOf(record)) < Skill::kTopLevel;
    return belowTop && role_.iSkillPoints >= 1 && skill.iCoinCost <= role_.iCoin &&
           (skill.iPreSkillID == 0 || !jinengLock(config.skill(skill.iPreSkillID).iid));
}

int SkillBook::learn(int record) {
    role_.addCoin(Config::getInstance()->skill(record).iCoinCost);
    --role_.iSkillPoints;
    std::ranges::replace(role_.vecSkillID, record, record + 1);
    // The bar holds record ids too and would otherwise keep the old level.
    std::ranges::replace(role_.vecJinenglan, record, record + 1);
    return record + 1;
}

SkillBook::Reset SkillBook::resetVerdict() const {
    // A character has one point for each level after the first, so 9 free points at level 10 mean
    // that none is spent.
    if (cappedSum(role_.iSkillPoints, 1) == role_.iLevel) return Reset::NothingSpent;
    if (Config::getInstance()->bFighting) return Reset::InBattle;
    return role_.iStone < kResetPrice ? Reset::TooFewStones : Reset::Possible;
}

void SkillBook::reset() {
    role_.iSkillPoints = std::max(role_.iLevel, 1) - 1;
    role_.vecSkillID = Skill::kInitialRecords;
    role_.vecJinenglan.clear();
    role_.addStone(kResetPrice);
}

void SkillBook::putOnBar(int slot, int record) {
    std::vector<int>& bar = role_.vecJinenglan;
    if (std::ranges::count(bar, record) > 0) {
        engine::log::debug("有相同的不能放入");
    } else if (slot < std::ssize(bar)) {
        bar[slot] = record;
    } else {
        // The bar has no gaps: with two skills on it, slot 3 becomes position 2.
        bar.push_back(record);
    }
}

void SkillBook::takeOffBar(int slot) {
    std::vector<int>& bar = role_.vecJinenglan;
    if (slot < std::ssize(bar)) bar.erase(bar.begin() + slot);
}
