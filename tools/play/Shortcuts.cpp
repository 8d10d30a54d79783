/*
 * Puts the game into a wanted state by changing the model directly or jumping to a screen. Each
 * command takes its arguments from the front of Words and throws Failure when one is missing or
 * the state does not allow it. Those that need a current character go through hero().
 */
#include "play/Shortcuts.h"

#include <map>

#include "model/Config.h"
#include "model/Numbers.h"
#include "rules/character/Creation.h"
#include "widgets/Navigation.h"
#include "widgets/NewPlayerHelper.h"

namespace play {
namespace {

const std::map<std::string, Screen> kScreens{
    {"selection", Screen::Selection},
    {"creation", Screen::Creation},
    {"hub", Screen::Hub},
    {"dungeon", Screen::Dungeon},
    {"skills", Screen::Skills},
    {"attributes", Screen::Attributes},
    {"enhancement", Screen::Enhancement},
    {"synthesis", Screen::Synthesis},
    {"shop", Screen::Shop},
    {"tasks", Screen::Tasks},
    {"mining", Screen::Mining},
    {"recharge", Screen::Recharge},
};

// Checks the pointer first, so a script without a character gets a Failure before currentRole() is
// called.
Roles& hero() {
    if (!Config::getInstance()->pCurRole) throw Failure("there is no current character");
    return currentRole();
}

}  // namespace

// The whole rest of the line is the name, so it may contain blanks.
void makeHero(Session&, Words& words) {
    if (std::ssize(Config::getInstance()->listRoles) >= Config::kMaxRoles) {
        throw Failure("there is no free slot");
    }
    creation::createRole(words.rest(), 0, {5, 5, 5, 5, 5, 5});
}

// What is given comes first, then a number. Coins, stones and experience are passed on negated,
// while the other kinds use the number as written.
void give(Session&, Words& words) {
    Roles& role = hero();
    const std::string what = words.word();
    const int amount = words.integer();
    if (what == "coins") {
        role.addCoin(negated(amount));
    } else if (what == "stones") {
        role.addStone(negated(amount));
    } else if (what == "exp") {
        role.addEXP(negated(amount));
    } else if (what == "item") {
        // A second number may follow and counts as 1 when left out.
        role.addEquipment(amount, words.empty() ? 1 : words.integer());
    } else if (what == "shards") {
        // Applies to each entry, and a negative amount takes away but stops at zero: 3 with -5
        // gives 0.
        for (int& count : role.vecShuiJingNum) count = std::max(0, cappedSum(count, amount));
    } else if (what == "floor") {
        // Sets the floor rather than adding to it, so 4 after 7 leaves 4.
        role.iUnlockLevel = std::clamp(amount, 0, Roles::kFloorCount);
    } else {
        throw Failure("that cannot be given");
    }
}

void openScreen(Session& session, Words& words) {
    const auto screen = kScreens.find(words.word());
    if (screen == kScreens.end()) throw Failure("there is no such screen");
    // Called for its check alone. Selection and creation are exempt because they can be opened
    // with no current character.
    if (screen->second != Screen::Selection && screen->second != Screen::Creation) hero();
    goTo(screen->second);
    // Runs 45 frames, so the next command finds the screen a second after the jump.
    session.wait(1);
}

// Walks the enumeration by value with both ends included, so a new type is covered when its value
// lies between them.
void skipTutorials(Session&, Words&) {
    for (int type = WORLD_MAP; type <= GUAJI_2; ++type) {
        NewPlayerHelper::create(static_cast<NewPlayerHelperType>(type));
    }
}

}  // namespace play
