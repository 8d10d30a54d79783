#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// The right-hand side of the skills panel: the chosen skill's icon and what its record says.
class SkillDetails {
public:
    /// Builds the empty view into the skills panel.
    explicit SkillDetails(engine::Node& panel);

    void show(int record);

private:
    engine::Sprite* m_pSkillIcon;
    engine::Label* name_;
    engine::Label* level_;
    engine::Label* effect_;
    engine::Label* secondEffect_;
    engine::Label* chance_;
    engine::Label* magicCost_;
    engine::Label* prerequisite_;
    engine::Label* coinCost_;
};
