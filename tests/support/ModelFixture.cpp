#include "support/ModelFixture.h"

#include "engine/core/Counted.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Settings.h"
#include "model/Random.h"
#include "rules/character/Creation.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "services/DataDirectory.h"
#include "services/TimeService.h"

ModelFixture::ModelFixture() {
    engine::assets::setDirectories({TAVO_ASSET_DIR});
    dataDirectory::set(data.path());
    engine::Settings::shared().open(data.path());
    setTimeServer("");
    DailyTasksDateInstance::destroyInstance();
    Config::reset();
    Config::getInstance();
    rng::setState(rng::kInitialState);
}

ModelFixture::~ModelFixture() {
    engine::drainReleasePool();
}

Roles& ModelFixture::addRole(const std::string& name) {
    return creation::createRole(name, 0, {});
}

Equipment& ModelFixture::defineItem(int id) {
    Equipment& item = config().aEquipment[id];
    item.iid = id;
    item.sName = "物品" + std::to_string(id);
    item.iType = KIND_WEAPON;
    return item;
}
