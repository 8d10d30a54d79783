#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Says when one character's shop restocks: at 9, 12, 18 and 21 o'clock of the game's day. Which of
/// these are done is kept in the settings store, under the character's name.
class RestockClock {
public:
    /// Starts at that time of the server's. On a new day every restock is still to come.
    RestockClock(std::string roleName, std::int64_t serverTime);

    /// Lets time pass without looking for restocks; the next `tick` finds them.
    void skip(double seconds);
    /// Lets time pass and marks the restocks that fell due as done. True when there was any.
    bool tick(double seconds);

    /// The hour of the day at which the next restock comes.
    int nextRestockHour() const;

    /// Every key that the clock of a character of that name keeps in the settings store.
    static std::vector<std::string> settingsKeys(const std::string& roleName);

private:
    static constexpr std::array<int, 4> kRestockHours{9, 12, 18, 21};

    int hour() const;
    std::string keyOf(int restockHour) const;
    void clearFlags();

    std::string dayKey_;
    double m_dShopTime;  ///< Seconds, shifted so that they read as the game's time of day.
    std::array<bool, kRestockHours.size()> m_bRefTimes{};
};
