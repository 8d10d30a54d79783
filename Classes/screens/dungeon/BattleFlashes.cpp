/*
 * Turns one battle event into short effects on the panel: a rising number, a blood splash or a
 * cast animation. flashEvent() picks the effect and its colour by the event's kind, and a Spot
 * turns the fighter concerned into a place. Each effect ends by removing its own node, so the
 * caller has nothing to keep or clean up.
 */
#include "screens/dungeon/BattleFlashes.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/dungeon/FighterFrames.h"

using namespace engine;
using Kind = BattleEvent::Kind;
using Points = BattleEvent::Points;

namespace {

constexpr Color kHPLoss{252, 30, 30};
constexpr Color kHPGain{46, 230, 41};
constexpr Color kMPChange{4, 103, 187};

/// Where something shows: at a fixed point for the character, and beside its frame for a monster.
struct Spot {
    Vec2 role;
    Vec2 fromMonster;

    // The character's point is absolute, while a monster's is an offset from the place of its
    // slot, so it follows the layout of the monsters.
    Vec2 of(Who who) const { return who.isRole() ? role : monsterPlace(who.slot) + fromMonster; }
};

// Hits, bleeding and passive damage have separate columns, at x 100, 170 and 210 for the
// character, so numbers shown together don't cover each other.
constexpr Spot kAmountSpot{{100, 525}, {-30, -30}};
constexpr Spot kBleedSpot{{170, 525}, {-85, -30}};
constexpr Spot kPassiveSpot{{210, 525}, {-130, -30}};
constexpr Spot kBloodSpot{{90, 540}, {-20, 0}};
constexpr Spot kCastSpot{{93, 550}, {-29, 0}};
constexpr Vec2 kRecoveredMPPlace{100, 500};

void drawfightshuzhi(Node& panel, Color color, Vec2 at, int amount) {
    panel
        .add(Label::create(format(amount > 0 ? "+%d" : "%d", amount),
                           regular(40, color).withOutline()),
             {.at = at, .z = 4})
        ->run(act::sequence({act::moveBy(0.5, {0, 30}), act::fadeOut(0.2), act::removeSelf()}));
}

void showBlood(Node& panel, Who victim) {
    Sprite* blood =
        panel.add(Sprite::create("anixueguang/1.png"), {.at = kBloodSpot.of(victim), .z = 2});
    blood->setFlipped(victim.isRole());
    // A splash on the character starts its animation 0.2 seconds late, one on a monster at once.
    blood->run(act::sequence({act::wait(victim.isRole() ? 0.2 : 0),
                              act::animate("anixueguang/%d.png", 1, 4, 0.05), act::removeSelf()}));
}

void showCast(Node& panel, Who caster) {
    panel.add(Sprite::create("aniskill/10001.png"), {.at = kCastSpot.of(caster), .z = 5})
        ->run(
            act::sequence({act::animate("aniskill/%d.png", 10001, 10007, 0.1), act::removeSelf()}));
}

}  // namespace

void flashEvent(Node& panel, const BattleEvent& event) {
    const auto showLoss = [&](Spot spot) {
        drawfightshuzhi(panel, kHPLoss, spot.of(event.target), negated(event.amount));
    };
    const auto showChange = [&](Color hpColor, Vec2 at) {
        // An event that touched neither HP nor MP shows no number, not even a zero.
        if (event.points == Points::Neither) return;
        // The caller's colour applies to HP alone; MP has one colour for gain and loss, and the
        // sign tells them apart.
        drawfightshuzhi(panel, event.points == Points::HP ? hpColor : kMPChange, at, event.change);
    };

    switch (event.kind) {
        // All three kinds show both the number and the blood, a dodged hit included.
        case Kind::Hit:
        case Kind::DodgedHit:
        case Kind::CriticalHit:
            showLoss(kAmountSpot);
            return showBlood(panel, event.target);
        case Kind::Bled:
            return showLoss(kBleedSpot);
        case Kind::Countered:
        case Kind::Reflected:
        case Kind::CounterKilled:
            return showLoss(kPassiveSpot);
        case Kind::Cast:
            return showCast(panel, event.actor);
        case Kind::SelfCast:
            return showChange(kHPGain, kAmountSpot.of(event.target));
        case Kind::EnemyCast:
            return showChange(kHPLoss, kAmountSpot.of(event.target));
        // Recovery uses the character's fixed points without asking for the target. MP stands 25
        // below HP, so both can be read when they come together.
        case Kind::Recovered:
            return showChange(kHPGain,
                              event.points == Points::HP ? kAmountSpot.role : kRecoveredMPPlace);
        default:
            return;
    }
}
