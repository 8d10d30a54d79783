#pragma once

#include <array>
#include <string>

#include "engine/scene/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/mining/Ore.h"

/// The tray at the foot of the mining screen: a counter and an exchange button for each colour of
/// crystal shard, and the button for the rules.
class ShardPanel : public engine::Sprite {
public:
    /// The panel opens its dialogs on `screen`, which it must be part of.
    static ShardPanel* create(engine::Node& screen) { return engine::make<ShardPanel>(screen); }
    explicit ShardPanel(engine::Node& screen);

    static std::string iconOf(ShardColour colour);

    /// Brings a counter up to date with the character.
    void showCount(ShardColour colour);
    /// The centre of a counter's icon, in the window.
    engine::Vec2 counterPoint(ShardColour colour) const;

private:
    /// The parts of one colour's counter.
    struct Counter {
        engine::Sprite* icon = nullptr;
        engine::Label* count = nullptr;
    };

    void buildCounter(ShardColour colour);
    void btnDuiHuanCallback(ShardColour colour, engine::TouchPhase phase);
    void msgBoxCallback(int tag, bool ok);
    void btnGuiZeCallback();

    engine::Node& screen_;
    std::array<Counter, Roles::kShardColours> counters_;
};
