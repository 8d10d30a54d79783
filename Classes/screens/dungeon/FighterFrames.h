#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/Roles.h"
#include "rules/battle/Monster.h"

/// The character's frame in the arena: portrait, name, level and the gauges of HP and MP.
class RoleFrame : public engine::Sprite {
public:
    static RoleFrame* create(const Roles& role) { return engine::make<RoleFrame>(role); }
    explicit RoleFrame(const Roles& role);

    void showGauges(const Roles& role);

private:
    engine::Sprite* hpBar_;
    engine::Sprite* mpBar_;
    engine::Label* hpText_;
    engine::Label* mpText_;
};

/// A monster's frame as the monster is at this moment.
engine::Node* monsterFrame(const Monster& monster);

/// Where the right edge of a wave's `slot`th frame stands on the log panel.
engine::Vec2 monsterPlace(int slot);
