/*
 * Plays campaigns to gather records, from which the figures are taken as medians. A Sample plays
 * one campaign per seed to its end and keeps the final record. An Opening starts from the weakest
 * roll instead, and stops each campaign at level 2 or at its end.
 */
#include "balance/Sample.h"

#include <limits>

namespace balance {
namespace {

constexpr creation::Attributes kAverageRoll{5, 5, 5, 5, 5, 5};
constexpr creation::Attributes kWeakestRoll{
    .strength = 3, .intellect = 3, .agility = 9, .stamina = 3, .dodge = 3, .luck = 9};

}  // namespace

Sample::Sample(const BattleTables& tables, const Playstyle& style, int states) : name_(style.name) {
    // The seeds run from 0 up, so samples of different styles start from the same generator
    // states.
    for (int seed = 0; seed < states; ++seed) {
        Campaign campaign(tables, style, kAverageRoll, seed);
        while (!campaign.over()) campaign.advance();
        campaigns_.push_back(campaign.record());
    }
}

double Sample::mostTries() const {
    return medianOf(campaigns_, [](const CampaignRecord& campaign) {
        return std::ranges::max(campaign.dungeons, {}, &DungeonRecord::mostTries).mostTries;
    });
}

std::vector<DungeonRecord> Sample::dungeon(int index) const {
    std::vector<DungeonRecord> records;
    for (const CampaignRecord& campaign : campaigns_) records.push_back(campaign.dungeons[index]);
    return records;
}

Opening::Opening(const BattleTables& tables) {
    std::vector<CampaignRecord> records;
    for (int seed = 0; seed < kStates; ++seed) {
        Campaign campaign(tables, strengthBuild(), kWeakestRoll, seed);
        campaign.advance();
        // Read after a single advance, before the loop below plays on. A floor won adds 100/1001
        // of a percent point.
        firstFloorWins += 100.0 * campaign.record().floorsWon / kStates;
        while (campaign.record().level < 2 && !campaign.over()) campaign.advance();
        records.push_back(campaign.record());
    }
    secondsToLevelTwo = medianOf(records, [](const CampaignRecord& record) {
        // A campaign that ended below level 2 sorts last as infinity. If more than half end so,
        // the median is infinite and misses its goal.
        return record.level < 2 ? std::numeric_limits<double>::infinity() : record.seconds;
    });
}

}  // namespace balance
