#pragma once

#include "rules/forge/Forge.h"

/// The forge that merges two items of one kind and quality into one of the next quality. The
/// second item is lost whether or not the attempt succeeds.
class Synthesis : public Forge {
public:
    /// Items above this quality are not offered to the forge.
    static constexpr int kTopQuality = 3;

    using Forge::Forge;

    /// The rate in percent before extra materials.
    static int initHechenggongshi(int quality);
    /// The fewest materials that an attempt takes.
    static int inithechengcailiaonum(int quality);

    PutIn putIn(Equipment& item) override;
    void takeOut(Slot slot) override;
    bool ready() const override { return Forge::ready() && slots_[SECOND]; }
    /// 0 without a main item.
    int requiredMaterials() const override;

private:
    int baseRate(const Equipment& item) const override { return initHechenggongshi(item.iPinzhi); }
    bool canImprove(const Equipment& item) const override;
    void improve(Equipment& item) override;
    void finishAttempt() override;

    PutIn putInGear(Equipment& item);
};
