#include "balance/Playstyle.h"

namespace balance {
namespace {

using Points = std::vector<int Roles::*>;

constexpr auto kStrength = &Roles::iStrength;
constexpr auto kIntellect = &Roles::iIntellect;
constexpr auto kStamina = &Roles::iStamina;
constexpr auto kAgility = &Roles::iAgility;
constexpr auto kDodge = &Roles::iDodge;

// One level's five points.
const Points kWarrior{kStrength, kStamina, kStrength, kStamina, kStrength};
const Points kMage{kIntellect, kStamina, kIntellect, kStamina, kIntellect};
const Points kKnight{kStamina, kStrength, kStamina, kStrength, kStamina};
const Points kArcher{kAgility, kStamina, kAgility, kStrength, kAgility};
const Points kRogue{kDodge, kStamina, kDodge, kStrength, kStamina};

}  // namespace

Playstyle strengthBuild() {
    return {"strength", kWarrior, {3, 4, 1}};
}

Playstyle intellectBuild() {
    return {"intellect", kMage, {7, 6, 5}};
}

Playstyle idler() {
    return {.name = "idler", .wearsGear = false, .usesForge = false};
}

Playstyle withoutForgeAndSkills(Playstyle style) {
    style.bar.clear();
    style.usesForge = false;
    return style;
}

std::vector<Playstyle> showcaseBuilds() {
    return {
        strengthBuild(),
        intellectBuild(),
        {"berserker", kWarrior, {3, 2, 19}},
        {"warlord", kWarrior, {17, 18, 12}},
        {"archmage", kMage, {7, 8, 10}},
        {"priest", kMage, {7, 5, 9}},
        {"warlock", kMage, {7, 11, 20}},
        {"guardian", kKnight, {14, 1, 13}},
        {"avenger", kKnight, {14, 18, 16}},
        {"bulwark", kKnight, {14, 18, 15}},
        {"archer", kArcher, {21, 18, 22}},
        {"rogue", kRogue, {23, 24, 18}},
    };
}

}  // namespace balance
