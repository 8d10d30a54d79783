#include "balance/Wardrobe.h"

#include <algorithm>
#include <set>

#include "model/Random.h"
#include "rules/bag/Bag.h"
#include "rules/battle/CombatRound.h"
#include "rules/forge/Synthesis.h"

namespace balance {
namespace {

constexpr int kKinds[] = {KIND_WEAPON, KIND_UPPER_BODY, KIND_LOWER_BODY, KIND_JEWELLERY};
/// A new piece is expected to reach this enhancement; beyond it most attempts fail.
constexpr int kExpectedEnhancement = 5;
// Further pieces of the same kind and quality are sold.
constexpr std::size_t kFodderKept = 3;

/// What a heavy blow does through that defence. It is always the same roll, and the game's
/// generator is left as it was.
int blowThrough(int defence) {
    constexpr int kHeavyBlow = 1'000'000;
    const std::uint64_t state = rng::state();
    // A fixed state gives each defence the same roll, so two pieces differ by their stats and not
    // by luck.
    rng::setState(0);
    const int damage = rollDamage(kHeavyBlow, defence);
    rng::setState(state);
    // Never 0, because mightWith() divides by it.
    return std::max(1, damage);
}

}  // namespace

void Wardrobe::wearBest() {
    for (const int kind : kKinds) {
        // An enhancement of 0 raises nothing, so the pieces are compared as they are.
        Equipment* piece = best(kind, Reach::Wearable, 0);
        if (piece && !piece->bEquipped) bag::equip(role_, *piece);
    }
}

std::vector<Equipment*> Wardrobe::prospects() {
    std::vector<Equipment*> pieces;
    for (const int kind : kKinds) {
        if (Equipment* piece = prospect(kind, Reach::Wearable)) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Equipment*> Wardrobe::fodderFor(const Equipment& piece) const {
    // Above this quality there is no fodder to look for.
    if (piece.iPinzhi > Synthesis::kTopQuality) return {};
    std::vector<Equipment*> fodder = bag::filtered(role_, {.kind = piece.iType});
    std::erase_if(fodder, [&](const Equipment* other) {
        return other == &piece || other->bEquipped || other->iPinzhi != piece.iPinzhi ||
               !bag::meetsLevel(role_, *other);
    });
    return fodder;
}

void Wardrobe::sellSpares() {
    for (const int kind : kKinds) {
        const Equipment* next = prospect(kind, Reach::Wearable);
        // Some of these may be null or the same piece. Neither matters, as the set is just asked
        // about real pieces from the bag.
        std::set<const Equipment*> kept{worn(kind), next, prospect(kind, Reach::Any)};
        if (next) {
            std::vector<Equipment*> fodder = fodderFor(*next);
            // Shortens the list to at most kFodderKept and never lengthens it, which would add
            // null entries.
            fodder.resize(std::min(fodder.size(), kFodderKept));
            kept.insert(fodder.begin(), fodder.end());
        }
        for (Equipment* piece : bag::filtered(role_, {.kind = kind})) {
            if (!kept.contains(piece)) bag::sell(role_, *piece);
        }
    }
}

Equipment* Wardrobe::worn(int kind) const {
    const auto found = std::ranges::find(role_.vecBodyEquipment, kind, &Equipment::iType);
    return found == role_.vecBodyEquipment.end() ? nullptr : *found;
}

Equipment* Wardrobe::best(int kind, Reach reach, int enhancement) {
    Equipment* winner = nullptr;
    double highest = 0;
    for (Equipment* piece : bag::filtered(role_, {.kind = kind})) {
        if (reach == Reach::Wearable && !bag::meetsLevel(role_, *piece)) continue;
        // Works on a copy, so the piece in the bag is not enhanced. The loop goes up one level at
        // a time: with a target of 5, a piece at 2 passes through 3, 4 and 5, while one at 7 stays
        // at 7.
        Equipment imagined(*piece);
        while (imagined.qianghua < enhancement) imagined.qianghuaEquipment(++imagined.qianghua);
        const double might = mightWith(imagined);
        // On a tie the earlier piece wins, and one with no might at all is never chosen.
        if (might > highest) {
            highest = might;
            winner = piece;
        }
    }
    return winner;
}

Equipment* Wardrobe::prospect(int kind, Reach reach) {
    const Equipment* present = worn(kind);
    // A new piece is judged as if it had caught up with the worn one, but no further than can be
    // expected: worn at 3 gives 3, worn at 7 gives 5, and nothing worn gives 0.
    return best(kind, reach, present ? std::min(present->qianghua, kExpectedEnhancement) : 0);
}

double Wardrobe::mightWith(Equipment& piece) {
    mannequin_ = role_;
    mannequin_.vecBodyEquipment = role_.vecBodyEquipment;
    // The piece takes the place of the worn one of its kind, so the two never count together. With
    // nothing worn, there is nothing to erase.
    std::erase(mannequin_.vecBodyEquipment, worn(piece.iType));
    mannequin_.vecBodyEquipment.push_back(&piece);
    bag::refreshStats(mannequin_);

    const Fighter fighter(mannequin_);
    // Health over damage per blow is how many blows the character survives, and attack is what it
    // deals meanwhile. Attack 200, health 3000 and a blow of 500 give 1200. Starting with 1.0
    // keeps the product out of integer arithmetic, where it could overflow or lose its fraction.
    return 1.0 * fighter.attack() * mannequin_.maxHP() / blowThrough(fighter.physicalDefence());
}

}  // namespace balance
