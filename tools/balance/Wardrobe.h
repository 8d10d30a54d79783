#pragma once

#include <vector>

#include "model/Roles.h"

namespace balance {

/// A simulated player's eye for gear: what to wear, what to improve and what to sell.
class Wardrobe {
public:
    explicit Wardrobe(Roles& role) : role_(role) {}

    /// Puts on the piece of each kind that is best as it is now.
    void wearBest();
    /// For each kind, the wearable piece that will be best once the forge has caught up on it.
    std::vector<Equipment*> prospects();
    /// Other pieces of its kind and quality that are not worn, to merge into it.
    std::vector<Equipment*> fodderFor(const Equipment& piece) const;
    /// Sells all gear but what is worn, the prospects, some fodder and the best to grow into.
    void sellSpares();

private:
    enum class Reach { Wearable, Any };

    Equipment* worn(int kind) const;
    /// The best piece of a kind, if all were enhanced to `enhancement` at least. May be null.
    Equipment* best(int kind, Reach reach, int enhancement);
    Equipment* prospect(int kind, Reach reach);
    /// The damage that the character could deal before it fell, were it wearing `piece`.
    double mightWith(Equipment& piece);

    Roles& role_;
    Roles mannequin_;  ///< Tries pieces on in the character's place.
};

}  // namespace balance
