#include "play/Monkey.h"

#include <array>

#include "app/Entry.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "play/Words.h"

namespace play {
namespace {

using namespace engine;

/// How many frames may follow an input.
constexpr std::array kPauses{0, 1, 1, 3, 10, 10, 23, 23};
constexpr std::array kTypings{"", "7", "123456", "小明", "a%sb", "勇者😀", "\xFF\xFE名"};

void checkCharacters() {
    for (const auto& role : Config::getInstance()->listRoles) {
        if (std::min({role->iCoin, role->iStone, role->iEXP, role->iTiLi, role->iAttributePoints,
                      role->iSkillPoints, std::ranges::min(role->vecShuiJingNum)}) < 0) {
            throw Failure("a balance is negative");
        }
        std::ptrdiff_t worn = 0;
        for (const auto& entry : role->vecPackEquipment) {
            if (entry->inum < 1) throw Failure("a stack is empty");
            const auto listed = std::ranges::count(role->vecBodyEquipment, entry.get());
            if (listed != (entry->bEquipped ? 1 : 0)) throw Failure("the worn list is wrong");
            worn += listed;
        }
        if (worn != std::ssize(role->vecBodyEquipment))
            throw Failure("a worn item is not in the bag");
    }
}

}  // namespace

void Monkey::play(int inputs) {
    const bool online = session_.online();
    for (int done = 0; done < inputs; ++done) {
        act();
        session_.runFrames(kPauses[below(kPauses.size())]);
        checkCharacters();
    }
    session_.setOnline(online);
    session_.runFrames(1);
}

Vec2 Monkey::anywhere() {
    const Size window = Stage::shared().size();
    const int x = below(static_cast<int>(window.width));
    return {x, below(static_cast<int>(window.height))};
}

Vec2 Monkey::onControl() {
    const std::vector<PlacedNode> order = Stage::shared().drawingOrder();
    std::vector<PlacedNode> listeners;
    std::ranges::copy_if(order, std::back_inserter(listeners), [](const PlacedNode& placed) {
        return placed.node->touches() == Touches::Swallowed;
    });
    std::ranges::shuffle(listeners, random_);
    for (const PlacedNode& placed : listeners) {
        const Vec2 point = placed.toWindow.apply(placed.node->size().center());
        const std::vector<PlacedNode> reached = Input::listenersAt(order, point);
        if (!reached.empty() && reached.back().node == placed.node) return point;
    }
    return anywhere();
}

void Monkey::drag() {
    Input& input = Stage::shared().input();
    const Vec2 from = below(2) == 0 ? anywhere() : onControl();
    const Vec2 to = below(2) == 0 ? anywhere() : onControl();
    input.press(from);
    for (const float progress : {0.3F, 0.7F, 1.F}) {
        input.move(from + (to - from) * progress);
        session_.runFrames(below(3));
    }
    input.release(to);
}

void Monkey::act() {
    Input& input = Stage::shared().input();
    const int roll = below(100);
    if (roll < 70) {
        const Vec2 point = onControl();
        Session::tap(point);
        if (roll < 10) Session::tap(point);
    } else if (roll < 78) {
        Session::tap(anywhere());
    } else if (roll < 86) {
        drag();
    } else if (roll < 88) {
        input.backKey();
    } else if (roll < 91) {
        session_.wait(below(6));
    } else if (roll < 93) {
        session_.away(below(2) == 0 ? below(30) : below(20000));
    } else if (roll < 95) {
        const int gold = below(2) * 5000;
        creditPurchase(gold, below(3) * 100);
    } else if (roll < 96) {
        reportShare();
    } else if (roll < 97) {
        session_.setOnline(below(3) != 0);
    } else {
        input.edit({TextEdit::Replace, kTypings[below(kTypings.size())]});
    }
}

}  // namespace play
