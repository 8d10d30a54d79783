/*
 * Plays simulated campaigns with fixed builds and prints the measured figures beside their goals,
 * which add up to one yes or no. A Sample plays its campaigns while it is being constructed, so
 * that is where the time goes; after that the functions here read medians from it. The campaign
 * report prints the dungeon tables first, then passes figures through a Checklist, which writes a
 * line at once and keeps the verdict that the report returns. The skill report uses the same
 * Checklist, but compares a build with copies of itself that lack one skill.
 */
#include "balance/Report.h"

#include <set>

#include "balance/Sample.h"
#include "engine/core/Format.h"
#include "model/Config.h"

namespace balance {
namespace {

using engine::format;

/// The values that a figure may take, both ends included.
struct Goal {
    // Stands for an open upper end. It is finite, so an infinite figure still misses a goal that
    // has no upper limit.
    static constexpr double kNoLimit = 1e9;

    double least = 0;
    double most = kNoLimit;

    // The order of the cases matters: a goal of one exact value is caught first and printed as a
    // bare number. After that {.least = 95} gives "at least 95", {.most = 1.25} gives "at most
    // 1.25" and {80, 90} gives "80 to 90".
    std::string text() const {
        if (least == most) return format("%g", least);
        if (most == kNoLimit) return format("at least %g", least);
        return least == 0 ? format("at most %g", most) : format("%g to %g", least, most);
    }
};

constexpr Goal kFirstFloorWins{.least = 95};
constexpr Goal kSecondsToLevelTwo{.most = 180};
// Both ends are the same, so the median campaign has to win exactly this many floors.
constexpr Goal kAllFloors{Roles::kFloorCount, Roles::kFloorCount};
constexpr Goal kFinalLevel{80, 90};
constexpr Goal kHours{60, 150};
// The slower is divided by the faster, so the ratio cannot fall below 1 and needs no lower limit.
constexpr Goal kSlowerToFaster{.most = 1.25};
constexpr Goal kTriesOnOneFloor{.most = 10};
constexpr Goal kDefeatsPerDungeon{.least = 1};
/// So many dungeons may be won without a defeat.
constexpr int kGentleDungeons = 2;
// One floor short of completing the gentle dungeons: a character that spends and wears nothing
// must be stopped before it has won the second one.
constexpr Goal kIdlersFloors{.most = kGentleDungeons * kFloorsPerDungeon - 1};
constexpr Goal kCostOfNeglect{.least = 1.5};
/// A skill is worth taking when its build is this much slower without it.
constexpr double kLeastSkillWorth = 1.05;

/// Prints figures beside their goals, and remembers whether any was missed.
class Checklist {
public:
    explicit Checklist(std::ostream& out) : out_(out) {}

    // Both ends count as met. A figure that is not a number fails, because both comparisons are
    // then false.
    void check(const std::string& what, double figure, Goal goal) {
        note(figure >= goal.least && figure <= goal.most,
             format("%-62s %6.4g  (%s)", what, figure, goal.text()));
    }
    // One missed line makes the verdict false for good; later lines are still printed, so a run
    // shows each miss and not just the first.
    void note(bool met, const std::string& line) {
        out_ << (met ? "ok    " : "FAIL  ") << line << '\n';
        allMet_ = allMet_ && met;
    }
    bool allMet() const { return allMet_; }

private:
    std::ostream& out_;
    bool allMet_ = true;
};

// A dungeon that was never entered has no tries and counts as 0, which avoids dividing by zero.
// Otherwise 12 tries with 3 defeats give 100.0 * 9 / 12 = 75.
double winRate(const DungeonRecord& dungeon) {
    return dungeon.tries == 0 ? 0 : 100.0 * (dungeon.tries - dungeon.defeats) / dungeon.tries;
}

// Each column is a median of its own over the campaigns, so the figures in one row need not come
// from the same campaign.
void printDungeons(const BattleTables& tables, const Sample& build, std::ostream& out) {
    out << "The " << build.name() << " build\n"
        << "dungeon      level  hours  win rate  defeats  most tries  coins earned  coins held"
           "     HP  forge\n";
    for (int index = 0; index < kDungeonCount; ++index) {
        const std::vector<DungeonRecord> records = build.dungeon(index);
        // The measure may be a pointer to a member or a function such as winRate, since medianOf
        // calls it through std::invoke.
        const auto median = [&](auto measure) { return medianOf(records, measure); };
        out << format("%2d %s %6.0f %6.1f %8.0f%% %8.0f %11.0f %13.0f %11.0f %6.0f %+6.1f\n",
                      index + 1, tables.level(index * kFloorsPerDungeon).dungeonName(),
                      median(&DungeonRecord::level),
                      median(&DungeonRecord::seconds) / kSecondsPerHour, median(winRate),
                      median(&DungeonRecord::defeats), median(&DungeonRecord::mostTries),
                      median(&DungeonRecord::coinsEarned), median(&DungeonRecord::coins),
                      median(&DungeonRecord::maxHP), median(&DungeonRecord::enhancement));
    }
    // Compares the campaigns by their seconds alone. There must be at least one campaign, as
    // minmax has no answer for an empty range.
    const auto [fastest, slowest] =
        std::ranges::minmax(build.campaigns(), {}, &CampaignRecord::seconds);
    out << format("The luckiest campaign took %.0f hours and the unluckiest %.0f.\n\n",
                  fastest.seconds / kSecondsPerHour, slowest.seconds / kSecondsPerHour);
}

// Takes the lowest of the medians, so one dungeon without defeats cannot hide behind harder ones:
// medians of 4, 0 and 7 give 0 and miss the goal. The first kGentleDungeons are left out, as they
// may be won without a defeat.
double fewestDefeats(const Sample& build) {
    double fewest = Goal::kNoLimit;
    for (int index = kGentleDungeons; index < kDungeonCount; ++index) {
        fewest = std::min(fewest, medianOf(build.dungeon(index), &DungeonRecord::defeats));
    }
    return fewest;
}

void checkBuild(Checklist& list, const Sample& build, const Sample& neglected) {
    const std::string who = format("%s: ", build.name());
    list.check(who + "floors won", build.floorsWon(), kAllFloors);
    list.check(who + "final level", build.level(), kFinalLevel);
    list.check(who + "hours of battle", build.hours(), kHours);
    list.check(who + "tries on the hardest floor", build.mostTries(), kTriesOnOneFloor);
    list.check(who + "fewest defeats in a dungeon from the third on", fewestDefeats(build),
               kDefeatsPerDungeon);
    // The hours of a build that was stopped end where it got stuck, so a ratio of them would mean
    // nothing. Being stopped is itself proof that neglect costs something, and is noted as met.
    // With 37 floors won, the line names floor 38.
    if (neglected.finishes()) {
        list.check(who + "times the hours without forge and skills",
                   neglected.hours() / build.hours(), kCostOfNeglect);
    } else {
        list.note(true, who + format("without forge and skills, stopped on floor %.0f",
                                     neglected.floorsWon() + 1));
    }
}

void checkSkill(Checklist& list, int skill, const Sample& with, const Sample& without) {
    const std::string& name = Config::getInstance()->skill(skill * Skill::kRecordsPerSkill).sName;
    // The complete build has to finish within the campaign's own limit of hours, or its skills
    // prove nothing by being missed.
    const bool viable = with.finishes() && with.hours() <= kHours.most;
    // Against 100 hours with the skill, the build must need at least 105 without it. Not finishing
    // at all counts as missing the skill, whatever its hours say.
    const bool missed = !without.finishes() || without.hours() >= kLeastSkillWorth * with.hours();
    list.note(
        viable && missed,
        format("%-10s %6.0f %8s  %2d %s", with.name(), with.hours(),
               without.finishes() ? format("%.0f", without.hours()) : "stopped", skill, name));
}

}  // namespace

bool reportCampaign(const BattleTables& tables, int states, std::ostream& out) {
    // Each call plays `states` whole campaigns, so the two main samples are kept and used again
    // below.
    const auto play = [&](const Playstyle& style) { return Sample(tables, style, states); };
    const Sample strength = play(strengthBuild());
    const Sample intellect = play(intellectBuild());
    printDungeons(tables, strength, out);
    printDungeons(tables, intellect, out);

    Checklist list(out);
    // Plays its own fixed number of campaigns, whatever `states` is.
    const Opening opening(tables);
    list.check("weakest character: wins of the first floor in 100", opening.firstFloorWins,
               kFirstFloorWins);
    list.check("weakest character: seconds to level 2", opening.secondsToLevelTwo,
               kSecondsToLevelTwo);
    checkBuild(list, strength, play(withoutForgeAndSkills(strengthBuild())));
    checkBuild(list, intellect, play(withoutForgeAndSkills(intellectBuild())));
    // The braces matter: the list form of std::minmax returns its values, while the form with two
    // arguments would return references to temporaries that are gone by the next line.
    const auto [faster, slower] = std::minmax({strength.hours(), intellect.hours()});
    list.check("the slower build's hours over the faster's", slower / faster, kSlowerToFaster);
    list.check("spending and wearing nothing: floors won", play(idler()).floorsWon(),
               kIdlersFloors);
    return list.allMet();
}

bool reportSkills(const BattleTables& tables, int states, std::ostream& out) {
    out << "      build       hours  without  skill\n";
    Checklist list(out);
    std::set<int> measured;
    for (const Playstyle& style : showcaseBuilds()) {
        const Sample with(tables, style, states);
        for (const int skill : style.bar) {
            // A skill is measured in the first build that carries it and skipped in later ones,
            // which saves a whole sample each time.
            if (!measured.insert(skill).second) continue;
            Playstyle lacking = style;
            // Nothing but this skill leaves the copy, so a difference in hours comes from its
            // absence.
            std::erase(lacking.bar, skill);
            checkSkill(list, skill, with, Sample(tables, lacking, states));
        }
    }
    // Guards the showcase builds themselves: a skill that none of them carries would otherwise go
    // unmeasured without a word.
    list.note(measured.size() == Skill::kSkillCount,
              format("%zu skills measured", measured.size()));
    return list.allMet();
}

}  // namespace balance
