/*
 * Runs an attempt for both kinds of forge. Slots point at entries of the bag without owning them,
 * so an entry must leave its slot before it is sold or used up. Rate and material count move
 * together, one point for each extra piece, and are reset together. Derived forges supply the base
 * rate, the requirement and the improvement.
 */
#include "rules/forge/Forge.h"

#include <algorithm>

#include "model/Numbers.h"
#include "model/Random.h"
#include "rules/bag/Bag.h"

namespace {

constexpr int kCertain = 100;
// A luck of 1000 adds one percentage point.
constexpr double kLuckPerPercent = 1000;

}  // namespace

int Forge::costOf(const Equipment& item) {
    // Level 4 and quality 2 cost 5 * 1000 * 0.5 = 2500 coins.
    return std::max(0, saturate((item.qianghua + 1.0) * 1000 * (item.iPinzhi / 4.0)));
}

void Forge::takeOut(Slot slot) {
    if (!slots_[slot]) return;
    slots_[slot] = nullptr;
    if (slot != MATERIAL) return;
    m_bCailiaoEnough = false;
    m_iCailiaonum = 0;
    m_iChenggonglv = 0;
}

bool Forge::sell(Equipment& item) {
    for (const Slot slot : {MAIN, SECOND, MATERIAL}) {
        if (slots_[slot] == &item) takeOut(slot);
    }
    return bag::sell(role_, item);
}

bool Forge::addMaterial() {
    // `ready` comes first because it guarantees a material in the slot that the last test reads.
    if (!ready() || m_iChenggonglv >= kCertain || m_iCailiaonum >= slots_[MATERIAL]->inum) {
        return false;
    }
    ++m_iCailiaonum;
    ++m_iChenggonglv;
    return true;
}

bool Forge::removeMaterial() {
    if (!ready() || m_iCailiaonum <= requiredMaterials()) return false;
    --m_iCailiaonum;
    --m_iChenggonglv;
    return true;
}

Forge::Outcome Forge::attempt() {
    // The order matters: `canImprove` needs the main item that `ready` has made sure of.
    if (!ready() || role_.iCoin < cost() || !canImprove(*slots_[MAIN])) return Outcome::Refused;
    // Paid before the roll, so a failure costs as much as a success.
    role_.addCoin(cost());
    const bool success = rng::below(kCertain) < m_iChenggonglv + role_.iLuck / kLuckPerPercent;
    if (success) improve(*slots_[MAIN]);
    finishAttempt();
    return success ? Outcome::Success : Outcome::Failure;
}

void Forge::finishAttempt() {
    Equipment& material = *slots_[MATERIAL];
    // Emptying the slot sets the count to 0, so it is saved first.
    const int spent = m_iCailiaonum;
    takeOut(MATERIAL);
    bag::consume(role_, material, spent);
}

bool Forge::holds(const Equipment& item) const {
    return std::find(slots_.begin(), slots_.end(), &item) != slots_.end();
}

void Forge::place(Slot slot, Equipment& item) {
    slots_[slot] = &item;
    resetRate();
}

void Forge::resetRate() {
    // Without a main item the rate stays as it was.
    if (slots_[MAIN]) m_iChenggonglv = baseRate(*slots_[MAIN]);
}

void Forge::countMaterials() {
    const int stack = slots_[MATERIAL]->inum;
    m_bCailiaoEnough = stack >= requiredMaterials();
    m_iCailiaonum = std::min(stack, requiredMaterials());
}
