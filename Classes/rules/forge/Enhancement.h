#pragma once

#include "rules/forge/Forge.h"

/// The forge that raises an item's enhancement level by one step an attempt.
class Enhancement : public Forge {
public:
    static constexpr int kRequiredMaterials = 2;

    using Forge::Forge;

    /// The rate in percent before extra materials, by the item's quality and level.
    static int initQianghuagongshi(const Equipment* item);

    PutIn putIn(Equipment& item) override;
    int requiredMaterials() const override { return kRequiredMaterials; }

private:
    int baseRate(const Equipment& item) const override { return initQianghuagongshi(&item); }
    bool canImprove(const Equipment& item) const override;
    void improve(Equipment& item) override;
};
