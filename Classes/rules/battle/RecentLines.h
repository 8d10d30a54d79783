#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "rules/battle/BattleEvent.h"

/// The events of the newest log lines, kept until the log gets round to showing them. Older lines
/// are overwritten, so hours of battle take no more memory than a minute.
class RecentLines {
public:
    static constexpr std::size_t kCapacity = 30;

    void add(const BattleEvent& event);
    void clear() { opened_ = 0; }

    std::size_t size() const { return opened_ < kCapacity ? opened_ : kCapacity; }
    /// A line's events; line 0 is the oldest.
    std::span<const BattleEvent> operator[](std::size_t line) const;

private:
    std::array<std::vector<BattleEvent>, kCapacity> lines_;
    std::size_t opened_ = 0;
};
