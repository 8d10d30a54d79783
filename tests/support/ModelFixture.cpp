#include "support/ModelFixture.h"

#include "engine/core/Counted.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Settings.h"
#include "model/Random.h"
#include "services/DataDirectory.h"

ModelFixture::ModelFixture() {
    engine::assets::setDirectories({TAVO_ASSET_DIR});
    dataDirectory::set(data.path());
    engine::Settings::shared().open(data.path());
    Config::reset();
    Config::getInstance();
    rng::setState(rng::kInitialState);
}

ModelFixture::~ModelFixture() {
    engine::drainReleasePool();
}

Roles& ModelFixture::addRole(const std::string& name) {
    Roles& role = *config().listRoles.emplace_back(std::make_unique<Roles>());
    role.strName = name;
    config().pCurRole = &role;
    config().iCurRoleIndex = static_cast<int>(config().listRoles.size()) - 1;
    role.addCoin(role.getCoin());
    role.addStone(role.getStone());
    return role;
}

Equipment& ModelFixture::defineItem(int id) {
    Equipment& item = config().aEquipment[id];
    item.iid = id;
    item.sName = "物品" + std::to_string(id);
    item.iType = KIND_WEAPON;
    return item;
}
