#pragma once

#include "balance/Playstyle.h"
#include "balance/Wardrobe.h"
#include "rules/forge/Forge.h"

namespace balance {

/// What a simulated player does between two runs. It changes its character through the game's
/// rules alone, and never pays, shops or mines.
class Player {
public:
    /// `role` is the current character.
    Player(Playstyle style, Roles& role) : style_(std::move(style)), role_(role), wardrobe_(role) {}

    /// Gets ready for the next run.
    void prepare();

    /// All that the forge and the skills have cost so far.
    int coinsSpent() const { return coinsSpent_; }

private:
    void claimTasks() const;
    void useItems();
    void spendPoints();

    void learnSkills();
    /// Buys a level of a skill, or of what must be learned before it. False when it cannot.
    bool study(int skill);
    int recordOf(int skill) const;
    void arrangeBar();

    /// Each makes one attempt, or says that none could be made.
    bool synthesise();
    bool enhance();
    bool attempt(Forge& forge, Equipment& piece, Equipment* second, int scroll);

    Playstyle style_;
    Roles& role_;
    Wardrobe wardrobe_;
    std::size_t pointsSpent_ = 0;
    int coinsSpent_ = 0;
};

}  // namespace balance
