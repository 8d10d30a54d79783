#pragma once

#include <array>

#include "model/Roles.h"

/// What enhancement and synthesis share: slots that point at entries of the current character's
/// bag, a count of materials that raises the rate, and an attempt that is paid for and rolled.
class Forge {
public:
    /// Only synthesis uses the second slot.
    enum Slot { MAIN, SECOND, MATERIAL, SLOT_COUNT };

    /// What came of offering an item.
    enum class PutIn { Placed, NotPlaced, Worn, AlreadyIn, EquipmentFirst };
    enum class Outcome { Refused, Success, Failure };

    explicit Forge(Roles& role) : role_(role) {}
    virtual ~Forge() = default;

    /// The coins that an attempt on an item costs.
    static int costOf(const Equipment& item);

    /// Offers an entry of the bag, which goes to the slot that suits it.
    virtual PutIn putIn(Equipment& item) = 0;
    virtual void takeOut(Slot slot);
    /// Sells an entry of the bag, first emptying the slot that holds it. Refused for a worn item.
    bool sell(Equipment& item);

    // One material more or less is one point of the rate. False when nothing changed.
    bool addMaterial();
    bool removeMaterial();

    /// Pays, rolls and uses up what the slots offer; the main item stays in its slot. Refused,
    /// at no cost, when not `ready`, when coins are short or when the item can go no higher.
    Outcome attempt();

    const Equipment* in(Slot slot) const { return slots_[slot]; }
    /// Whether the slots hold all that an attempt needs.
    virtual bool ready() const { return slots_[MAIN] && m_bCailiaoEnough; }
    /// The fewest materials that an attempt takes.
    virtual int requiredMaterials() const = 0;
    int materials() const { return m_iCailiaonum; }
    /// In percent, before luck.
    int rate() const { return m_iChenggonglv; }
    int cost() const { return slots_[MAIN] ? costOf(*slots_[MAIN]) : 0; }

protected:
    virtual int baseRate(const Equipment& item) const = 0;
    virtual bool canImprove(const Equipment& item) const = 0;
    virtual void improve(Equipment& item) = 0;
    /// Uses up the materials.
    virtual void finishAttempt();

    bool holds(const Equipment& item) const;
    /// Puts an item in a slot, and starts the rate again from the main item's.
    void place(Slot slot, Equipment& item);
    void resetRate();
    /// Offers the required number of materials, or the whole stack if that is short.
    void countMaterials();

    Roles& role_;
    std::array<Equipment*, SLOT_COUNT> slots_{};
    bool m_bCailiaoEnough = false;
    int m_iChenggonglv = 0;
    int m_iCailiaonum = 0;
};
