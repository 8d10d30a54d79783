/*
 * Pays out the rewards of a won run: gold and experience in full, but a reduced list of drops.
 * Long lists are cut first, then what the bag cannot hold is taken out. The log names the
 * remaining drops, and those same drops go into the bag, so both agree.
 */
#include "rules/battle/WinDrop.h"

#include <set>

#include "model/Config.h"

using Kind = BattleEvent::Kind;

namespace {

/// Of more drops than this, only the first half and one more remain.
constexpr std::size_t kDropsKeptWhole = 3;

std::vector<int> halved(std::vector<int> drops) {
    // Eight drops become 8 / 2 + 1 = 5, and four become three; the earliest rolled stay.
    if (drops.size() > kDropsKeptWhole) drops.resize(drops.size() / 2 + 1);
    return drops;
}

/// The drops that the bag has room for. A refusal costs the *first* drop of the same item.
std::vector<int> fitting(const std::vector<int>& drops, const Roles& role) {
    int room = role.freeBagSlots();
    std::set<int> newStacks;
    // Counts refusals by item id, so an id must be below `kItemRows`.
    std::vector<int> refusals(Config::kItemRows);
    for (const int id : drops) {
        const bool stacks = Config::getInstance()->item(id).stacks();
        // A stackable item needs a slot just once, for a stack neither in the bag nor begun by an
        // earlier drop.
        if (stacks && (newStacks.contains(id) || role.findStack(id))) continue;
        if (room <= 0) {
            ++refusals[id];
            continue;
        }
        --room;
        if (stacks) newStacks.insert(id);
    }

    std::vector<int> kept;
    for (const int id : drops) {
        // With room for two and unstackable drops 5, 9, 5, the last 5 is refused. This pass then
        // skips the first 5 and keeps 9, 5.
        if (refusals[id]-- <= 0) kept.push_back(id);
    }
    return kept;
}

void reportDrops(const Battlefield& field, const std::vector<int>& drops) {
    if (drops.empty()) return;
    field.report({.kind = Kind::DropsWon});
    std::set<int> named;
    for (const int id : drops) {
        if (!named.insert(id).second) continue;
        const int count = saturate(std::count(drops.begin(), drops.end(), id));
        field.report({.kind = Kind::Drop, .amount = count, .item = id});
    }
}

}  // namespace

void WinDrop::pay(const Battlefield& field) const {
    field.report({.kind = Kind::GoldWon, .amount = iGold});
    field.report({.kind = Kind::ExpWon, .amount = iEXP});
    Roles& role = currentRole();
    // `addEXP` and `addCoin` subtract their argument, so a reward is passed negated.
    role.addEXP(negated(iEXP));
    role.addCoin(negated(iGold));

    const std::vector<int> drops = fitting(halved(vecItemID), role);
    reportDrops(field, drops);
    for (const int id : drops) role.addEquipment(id, 1);
}
