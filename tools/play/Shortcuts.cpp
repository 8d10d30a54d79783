#include "play/Shortcuts.h"

#include <map>

#include "model/Config.h"
#include "model/Numbers.h"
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

Roles& hero() {
    if (!Config::getInstance()->pCurRole) throw Failure("there is no current character");
    return currentRole();
}

}  // namespace

void makeHero(Session&, Words& words) {
    Config& config = *Config::getInstance();
    if (std::ssize(config.listRoles) >= Config::kMaxRoles) throw Failure("there is no free slot");
    Roles& role = *config.listRoles.emplace_back(std::make_unique<Roles>());
    config.pCurRole = &role;
    config.iCurRoleIndex = static_cast<int>(config.listRoles.size()) - 1;
    role.strName = words.rest();
    role.iStrength = role.iAgility = role.iStamina = role.iIntellect = role.iDodge = role.iLuck = 5;
    role.refreshRoleGongfang();
    role.addCoin(role.getCoin());
    role.addStone(role.getStone());
}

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
        role.addEquipment(amount, words.empty() ? 1 : words.integer());
    } else if (what == "shards") {
        for (int& count : role.vecShuiJingNum) count = std::max(0, cappedSum(count, amount));
    } else if (what == "floor") {
        role.iUnlockLevel = std::clamp(amount, 0, Roles::kFloorCount);
    } else {
        throw Failure("that cannot be given");
    }
}

void openScreen(Session& session, Words& words) {
    const auto screen = kScreens.find(words.word());
    if (screen == kScreens.end()) throw Failure("there is no such screen");
    if (screen->second != Screen::Selection && screen->second != Screen::Creation) hero();
    goTo(screen->second);
    session.wait(1);
}

void skipTutorials(Session&, Words&) {
    for (int type = WORLD_MAP; type <= GUAJI_2; ++type) {
        NewPlayerHelper::create(static_cast<NewPlayerHelperType>(type));
    }
}

}  // namespace play
