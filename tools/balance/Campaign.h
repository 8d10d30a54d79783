#pragma once

#include <array>

#include "balance/Player.h"
#include "rules/battle/BattleTables.h"
#include "rules/character/Creation.h"

namespace balance {

inline constexpr int kFloorsPerDungeon = 12;
inline constexpr int kDungeonCount = Roles::kFloorCount / kFloorsPerDungeon;
/// A player gives up after so many defeats in a row on one floor.
inline constexpr int kPatience = 50;

/// What one dungeon took. The replays that its defeats led to count with it.
struct DungeonRecord {
    int seconds = 0;
    int tries = 0;      ///< Runs of floors not yet won.
    int defeats = 0;    ///< Of those tries.
    int mostTries = 0;  ///< On one floor.
    int coinsEarned = 0;

    // The character as it left.
    int level = 0;
    int coins = 0;
    int maxHP = 0;
    double enhancement = 0;  ///< The mean of its worn pieces.
};

/// What a whole campaign took.
struct CampaignRecord {
    std::array<DungeonRecord, kDungeonCount> dungeons{};
    int floorsWon = 0;
    int level = 1;
    int seconds = 0;
};

/// A new game, played floor by floor. It takes over the process's characters, settings and
/// generator, so there can only be one at a time.
class Campaign {
public:
    /// Each `seed` stands for a fixed state of the generator.
    Campaign(const BattleTables& tables, Playstyle style, const creation::Attributes& attributes,
             int seed);

    /// Tries the first floor not yet won. After a defeat, the floor before it is played once more.
    void advance();
    /// The last floor is won, or the player has given up.
    bool over() const;
    const CampaignRecord& record() const { return record_; }

private:
    bool run(int floor, DungeonRecord& dungeon);
    void noteCharacter(DungeonRecord& dungeon);
    int coinsEarned() const { return role_.iCoin + player_.coinsSpent(); }

    const BattleTables& tables_;
    Roles& role_;
    Player player_;
    CampaignRecord record_;
    int defeatsInARow_ = 0;
};

}  // namespace balance
