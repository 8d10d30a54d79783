#pragma once

#include "model/Roles.h"

/// The rules of the current character's skills: learning them, forgetting them, and the bar that
/// the battle casts from. Skills are named by their current record ids.
class SkillBook {
public:
    static constexpr int kResetPrice = 100;

    enum class Reset { Possible, NothingSpent, InBattle, TooFewStones };

    explicit SkillBook(Roles& role) : role_(role) {}

    static bool learned(int record) { return Skill::levelOf(record) != 0; }
    /// False when the record's skill is learned and has reached at least that record.
    bool jinengLock(int record) const;

    bool canLearn(int record) const;
    /// Pays for the skill's next level, which `canLearn` must allow, and gives its record.
    int learn(int record);

    Reset resetVerdict() const;
    /// Takes the stones, forgets every skill, empties the bar and gives all points back.
    void reset();

    /// Puts a skill in a slot of the bar, or in the first empty one if that slot is empty. A skill
    /// that is on the bar already stays where it is.
    void putOnBar(int slot, int record);
    /// The skills after that slot move up.
    void takeOffBar(int slot);

private:
    Roles& role_;
};
