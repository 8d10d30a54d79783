#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/Equipment.h"

/// One slot of a forge screen: a frame with a hint, and the icon of what lies in it.
class ForgeSlot {
public:
    /// How an icon goes when its slot is emptied.
    enum class Exit { FlyOut, Vanish };

    /// Where a slot stands on the screen's frame, and how it looks.
    struct Layout {
        engine::Vec2 at;
        const char* hint;
        bool centresCaption = false;  ///< Centres name and level as a pair, not the name alone.
    };

    ForgeSlot(const Layout& layout, engine::Node& frame, engine::Node& mainMenu,
              std::function<void()> onTap);

    engine::Node& button() const { return *button_; }

    /// Shows what the slot now holds, or that it is empty. A new item flies in; `pieces` is the
    /// count on a material.
    void show(const Equipment* item, int pieces, Exit exit);

private:
    void removeIcon(Exit exit);
    void flyIn(const Equipment& item);
    void addCaption(const Equipment& item, bool centred);

    engine::Node& frame_;
    bool centresCaption_;
    engine::Button* button_;
    const Equipment* shown_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* number_ = nullptr;  ///< The level of gear, or the count of a material.
};
