/*
 * Rolls, names, creates and deletes characters, which `Config` owns in one list. The current
 * character is kept there twice, as an index and as a pointer, and `selectRole` sets both
 * together. Creating and deleting therefore end with a call to it. Some data is kept under the
 * character's name outside the list, so it has to be reset or removed when a name is reused or
 * given up.
 */
#include "rules/character/Creation.h"

#include "engine/platform/Settings.h"
#include "model/Config.h"
#include "model/MemoryProtect.h"
#include "model/Random.h"
#include "rules/TextChecks.h"
#include "rules/shop/RestockClock.h"
#include "services/TableLoader.h"

namespace creation {
namespace {

constexpr int kAttributeTotal = 30;
constexpr int kLeastMainAttribute = 3;
// Professions 0 to 2 belong to faction 0 and 3 to 5 to faction 1, by whole division.
constexpr int kProfessionsPerFaction = 3;

/// A row of "randomname.txt": a number, a surname and two given names.
using Name = TableRow<4>;
constexpr int kNameRows = 153;
// Surnames are drawn from the first 82 rows, given names from the whole table.
constexpr int kSurnameRows = 82;

}  // namespace

Attributes rollAttributes() {
    const auto draw = [] { return rng::scaled(10000) % 9 + 1; };
    for (;;) {
        // A braced list is evaluated from left to right.
        const Attributes a{draw(), draw(), draw(), draw(), draw(), draw()};
        // An unfit set is thrown away whole and drawn afresh. For example 5, 5, 5, 5, 5, 5 passes,
        // while 2, 6, 6, 6, 5, 5 also adds up to 30 but has too little strength.
        if (std::min({a.strength, a.intellect, a.stamina}) >= kLeastMainAttribute &&
            a.strength + a.intellect + a.agility + a.stamina + a.dodge + a.luck ==
                kAttributeTotal) {
            return a;
        }
    }
}

std::string randomName() {
    const auto table = loadTable<Name>("randomname.txt", kNameRows, TableHeader::None);
    std::string name = table[rng::below(kSurnameRows)].text(1);
    name += table[rng::below(kNameRows)].text(2);
    name += table[rng::below(kNameRows)].text(3);
    return name;
}

NameVerdict judgeName(const std::string& name) {
    // A name in use is reported as taken even if it would also fail the check below.
    for (const auto& role : Config::getInstance()->listRoles) {
        if (role->strName == name) return NameVerdict::Taken;
    }
    return if_nickname_valid(name) ? NameVerdict::Fine : NameVerdict::Invalid;
}

Roles& createRole(const std::string& name, int profession, const Attributes& attributes) {
    auto& roles = Config::getInstance()->listRoles;
    // The list holds pointers, so this reference stays good when the list grows and moves its
    // elements.
    Roles& role = *roles.emplace_back(std::make_unique<Roles>());
    role.iStrength = attributes.strength;
    role.iIntellect = attributes.intellect;
    role.iAgility = attributes.agility;
    role.iStamina = attributes.stamina;
    role.iDodge = attributes.dodge;
    role.iLuck = attributes.luck;
    role.iHeadID = profession;
    role.cProfession = static_cast<std::int8_t>(profession);
    role.cFaction = static_cast<std::int8_t>(profession / kProfessionsPerFaction);
    role.strName = name;
    // Has to follow the attributes and the profession set above, so that it works from the new
    // values.
    role.refreshRoleGongfang();

    // A deleted character of the same name has left its balances there.
    MemoryProtect& store = *MemoryProtect::getInstanceByKey(name);
    store.setInt(kCoinKey, role.iCoin);
    store.setInt(kStoneKey, role.iStone);
    selectRole(static_cast<int>(roles.size()) - 1);
    return role;
}

void deleteRole(int index) {
    auto& roles = Config::getInstance()->listRoles;
    // A copy, because erasing destroys the character and its name with it.
    const std::string name = roles[index]->strName;
    roles.erase(roles.begin() + index);
    // Left behind, they would pass to the next character of that name, and pile up for ever.
    if (std::ranges::none_of(roles, [&](const auto& role) { return role->strName == name; })) {
        engine::Settings::shared().remove(RestockClock::settingsKeys(name));
    }
    // Erasing shifts the later positions and may have destroyed the current character, so the old
    // index and pointer cannot be kept.
    selectRole(roles.empty() ? -1 : 0);
}

void selectRole(int index) {
    Config& config = *Config::getInstance();
    config.iCurRoleIndex = index;
    config.pCurRole = index < 0 ? nullptr : config.listRoles[index].get();
}

}  // namespace creation
