/*
 * Follows the game's time of day from one server time plus the seconds passed in, and flags each
 * restock hour that has been reached. The flags are kept in memory and in the settings store, from
 * which the constructor reads them back. `tick` moves the time through `skip`, which may clear the
 * flags, and then looks for hours that are due.
 */
#include "rules/shop/RestockClock.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "rules/ServerDay.h"

using namespace engine;

namespace {

constexpr int kHour = 3600;
/// The time of day at which an open shop forgets the restocks of the day before.
constexpr int kClearingTime = 1 * kHour;
/// After the character's name, the key of the day of the last restocks; the restock's hour after
/// that is the key of its flag.
constexpr const char* kDayKey = "RefTimes";

double dayOf(double time) {
    return std::floor(time / serverDay::kSeconds);
}

int secondOfDay(double time) {
    return static_cast<int>(time - dayOf(time) * serverDay::kSeconds);
}

}  // namespace

RestockClock::RestockClock(std::string roleName, std::int64_t serverTime)
    : dayKey_(std::move(roleName) + kDayKey),
      m_dShopTime(static_cast<double>(serverDay::shifted(serverTime))) {
    Settings& settings = Settings::shared();
    const int today = serverDay::numberOf(serverTime);
    const int lastDay = settings.getInt(dayKey_);
    const int second = secondOfDay(m_dShopTime);
    log::debug("getTime:%ld", serverDay::shifted(serverTime));
    log::debug("日子数:%d %d", today, lastDay);
    log::debug("时间:%d:%d:%d", hour(), second % kHour / 60, second % 60);

    // Clearing must come before the loop below, which would otherwise read the flags of an earlier
    // day as done.
    if (lastDay < today) {
        log::debug("隔天了，重置! :%d -- %d", today, lastDay);
        clearFlags();
    }
    settings.setInt(dayKey_, today);
    for (std::size_t i = 0; i < kRestockHours.size(); ++i) {
        m_bRefTimes[i] = settings.getBool(keyOf(kRestockHours[i]));
    }
}

void RestockClock::skip(double seconds) {
    const double before = m_dShopTime;
    m_dShopTime += seconds;
    // Taking an hour off both times puts the edge of the day at 01:00. A step from 00:30 to 01:30
    // compares 23:30 with 00:30 of the next day and clears the flags.
    if (dayOf(m_dShopTime - kClearingTime) > dayOf(before - kClearingTime)) clearFlags();
}

bool RestockClock::tick(double seconds) {
    skip(seconds);
    bool due = false;
    for (std::size_t i = 0; i < kRestockHours.size(); ++i) {
        // Hours already passed fall due together: a first tick at 13:00 on a new day marks 9 and
        // 12 but returns a single true.
        if (m_bRefTimes[i] || hour() < kRestockHours[i]) continue;
        m_bRefTimes[i] = due = true;
        Settings::shared().setBool(keyOf(kRestockHours[i]), true);
    }
    return due;
}

int RestockClock::nextRestockHour() const {
    for (const int restockHour : kRestockHours) {
        if (hour() < restockHour) return restockHour;
    }
    // From 21:00 until midnight the next restock is tomorrow's first.
    return kRestockHours.front();
}

int RestockClock::hour() const {
    return secondOfDay(m_dShopTime) / kHour;
}

std::string RestockClock::keyOf(int restockHour) const {
    return dayKey_ + std::to_string(restockHour);
}

// Being static, this cannot call `keyOf` and must build the same keys: `HeroRefTimes`,
// `HeroRefTimes9` and so on for the name Hero.
std::vector<std::string> RestockClock::settingsKeys(const std::string& roleName) {
    const std::string dayKey = roleName + kDayKey;
    std::vector<std::string> keys{dayKey};
    for (const int restockHour : kRestockHours)
        keys.push_back(dayKey + std::to_string(restockHour));
    return keys;
}

void RestockClock::clearFlags() {
    m_bRefTimes.fill(false);
    for (const int restockHour : kRestockHours)
        Settings::shared().setBool(keyOf(restockHour), false);
}
