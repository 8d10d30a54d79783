#include "play/Monkey.h"

#include <array>

#include "app/Entry.h"
#include "engine/scene/Stage.h"
#include "play/Invariants.h"
#include "play/ScreenReader.h"
#include "play/Words.h"

namespace play {
namespace {

using namespace engine;

/// How many frames may follow an input.
constexpr std::array kPauses{0, 1, 1, 3, 10, 10, 23, 23};
constexpr std::array kTypings{"", "7", "123456", "小明", "a%sb", "勇者😀", "\xFF\xFE名"};

/// The buttons that lead towards the hub, the most direct first.
constexpr std::array kWaysOut{
    "msgbox_quxiaoN.png",  "msgbox_quedingN.png", "newplayer/btn_quedingN.png", "btn_chaN.png",
    "mining/btnbackN.png", "btn_startgameN.png",  "btn_createroleN.png",        "btn_sureN.png"};
constexpr int kMostStepsToHub = 40;
constexpr int kInputsBetweenSaveChecks = 20;

bool passes(void (*check)()) {
    try {
        check();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

/// Whether a touch in the middle of a node would stop at it.
bool isLive(const std::vector<PlacedNode>& order, const PlacedNode& placed) {
    const std::vector<PlacedNode> reached =
        Input::listenersAt(order, placed.toWindow.apply(placed.node->size().center()));
    return !reached.empty() && reached.back().node == placed.node;
}

/// The middle of a button that shows that picture and can be pressed.
std::optional<Vec2> liveButton(const std::string& picture) {
    const std::vector<PlacedNode> order = Stage::shared().drawingOrder();
    for (const PlacedNode& placed : order) {
        if (placed.node->appearance().content == picture && isLive(order, placed))
            return placed.node->windowFrame().center();
    }
    return std::nullopt;
}

}  // namespace

void Monkey::play(int inputs) {
    // A save that was edited or damaged may bring in what no play can lead to.
    const bool soundCharacters = passes(checkCharacters);
    for (int done = 1; done <= inputs; ++done) {
        step();
        if (soundCharacters) checkCharacters();
        checkSceneStack();
        if (done % kInputsBetweenSaveChecks == 0) checkSaveReadsBack();
        for (const Sight& sight : readScreen()) {
            if (sight.appearance.kind == Appearance::Picture)
                picturesSeen_.insert(sight.appearance.content);
        }
    }
    session_.setOnline(hasNetwork_);
    session_.runFrames(1);
}

void Monkey::step() {
    act();
    session_.runFrames(kPauses[below(kPauses.size())]);
}

void Monkey::findHub() {
    // A host always answers a payment in the end, if only to refuse it.
    creditPurchase(0, 0);
    for (int steps = 0; steps < kMostStepsToHub; ++steps) {
        session_.wait(0.6);
        if (liveButton("btn_fubenN.png")) return;
        if (const auto dice = liveButton("btn_shaiziN.png")) Session::tap(*dice);
        std::optional<Vec2> way;
        for (const char* picture : kWaysOut) way = way ? way : liveButton(picture);
        // With no button to press, a tap in the corner closes a popup or leaves the title.
        Session::tap(way.value_or(Vec2{5, 5}));
    }
    throw Failure("the hub cannot be reached");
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
        if (isLive(order, placed)) return placed.node->windowFrame().center();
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
        session_.setOnline(below(3) != 0 && hasNetwork_);
    } else {
        input.edit({TextEdit::Replace, kTypings[below(kTypings.size())]});
    }
}

}  // namespace play
