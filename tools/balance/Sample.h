#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "balance/Campaign.h"

namespace balance {

/// The middle one of what `measure` gives for the records, of which there is an odd number.
template <class Record, class Measure>
double medianOf(const std::vector<Record>& records, Measure measure) {
    std::vector<double> values;
    values.reserve(records.size());
    for (const Record& record : records) values.push_back(std::invoke(measure, record));
    std::ranges::sort(values);
    return values[values.size() / 2];
}

inline constexpr double kSecondsPerHour = 3600;

/// The campaigns of one playstyle from several states of the generator. Its figures are medians.
class Sample {
public:
    /// Plays them all to their end. `states` is odd.
    Sample(const BattleTables& tables, const Playstyle& style, int states);

    const char* name() const { return name_; }
    double floorsWon() const { return medianOf(campaigns_, &CampaignRecord::floorsWon); }
    bool finishes() const { return floorsWon() == Roles::kFloorCount; }
    double level() const { return medianOf(campaigns_, &CampaignRecord::level); }
    double hours() const {
        return medianOf(campaigns_, &CampaignRecord::seconds) / kSecondsPerHour;
    }
    /// The tries that a campaign's hardest floor took.
    double mostTries() const;

    const std::vector<CampaignRecord>& campaigns() const { return campaigns_; }
    /// Every campaign's record of one dungeon, counted from 0.
    std::vector<DungeonRecord> dungeon(int index) const;

private:
    const char* name_;
    std::vector<CampaignRecord> campaigns_;
};

/// How the weakest character that the dice can roll gets through its first minutes.
struct Opening {
    static constexpr int kStates = 1001;

    explicit Opening(const BattleTables& tables);

    double firstFloorWins = 0;  ///< In percent.
    double secondsToLevelTwo = 0;
};

}  // namespace balance
