#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/Equipment.h"

// How an item is shown, wherever the bag's screens show one.

/// The word for each `ItemKind`; 0 stands for all of them.
inline constexpr std::array kKindWords{"所有", "武器", "上身", "下身", "首饰", "道具"};

/// The name in the colour of its quality, shrunk if it is wider than `maxWidth`.
engine::Label* nameLabel(const Equipment& item, int fontSize, float maxWidth);

/// The level that the item asks for, in red while the current character is below it.
engine::Label* requirementLabel(const Equipment& item, int fontSize);

/// The border that goes over the icon.
engine::Sprite* qualityFrame(const Equipment& item);

/// The middle of a label's right edge, where a text that follows it starts.
engine::Vec2 endOf(const engine::Node& label);
