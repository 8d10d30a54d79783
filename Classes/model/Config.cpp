/*
 * Holds the single Config and fills its tables from text. The instance is made on first use and
 * lives until reset, after which earlier pointers to it dangle and the next getInstance starts
 * again with empty tables and a new identifier.
 */
#include "model/Config.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "model/Random.h"

namespace {

std::unique_ptr<Config>& instance() {
    static std::unique_ptr<Config> config;
    return config;
}

int drawIdentifierPart() {
    // Gives 100,000,000 to 110,000,000, so the part always has nine digits.
    return static_cast<int>(rng::fraction() * 10'000'000.F + 100'000'000.F);
}

}  // namespace

Config* Config::getInstance() {
    if (!instance()) instance() = std::make_unique<Config>(Config());
    return instance().get();
}

void Config::reset() {
    instance().reset();
}

Config::Config() {
    // Two statements fix the order of the draws, which one call with both as arguments would not.
    const int first = drawIdentifierPart();
    const int second = drawIdentifierPart();
    engine::log::debug("%d   %d", first, second);
    _strPlayerUID = engine::format("%ld_%d_%d", engine::clock::now(), first, second);
    engine::log::debug("%d  ", _strPlayerUID.size());
    engine::log::debug("strpl%s", _strPlayerUID);
}

void Config::parseEquipmentTable(std::string_view text) {
    aEquipmentData = parseTable<EquipmentData>(text, kItemRows);
    // Starts at 1, so template 0 stays the blank one that item() returns for a bad id.
    for (int id = 1; id < kItemRows; ++id) aEquipment[id] = Equipment(aEquipmentData[id]);
}

void Config::parseSkillTable(std::string_view text) {
    aSkill = parseTable<Skill>(text, aSkill.size());
}

void Config::parseShopTable(std::string_view text) {
    aShopData = parseTable<ShopData>(text, aShopData.size());
}

void Config::setIntegerForKey(const char* key, int value) const {
    // Needs a current character, since pCurRole is dereferenced unchecked.
    engine::Settings::shared().setInt(pCurRole->strName + key, value);
}
