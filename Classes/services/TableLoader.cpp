/*
 * Passes each packaged table through the data directory: every load writes the copy there anew,
 * then parses what it reads back.
 */
#include "services/TableLoader.h"

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "model/Config.h"
#include "services/DataDirectory.h"

std::string readTable(const std::string& name) {
    dataDirectory::ensure(name);
    std::string packaged = engine::assets::read(name);
    // Cuts the text at its first zero byte. Without one, find gives npos, and the minimum keeps
    // the full size.
    packaged.resize(std::min(packaged.find('\0'), packaged.size()));

    const std::string copy = dataDirectory::path(name);
    if (!engine::files::write(copy, packaged)) return packaged;
    engine::log::debug("writeToFile : %s", copy);
    return engine::files::read(copy).value_or(packaged);
}

void loadConfigTables() {
    Config& config = *Config::getInstance();
    config.parseEquipmentTable(readTable("equipment.txt"));
    config.parseSkillTable(readTable("jineng.txt"));
    config.parseShopTable(readTable("shop.txt"));
}
