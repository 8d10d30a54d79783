/*
 * Configures the shared forge screen for synthesis. The constructor hands ForgeScreen the bag
 * variant, the texts and pictures, and a Synthesis object for the current character; setUp() then
 * builds the frame, three slots, the forge controls and the bag, and adds the beginner's helper
 * last. actionsFor() decides from an item's class and quality which buttons its popup offers.
 */
#include "screens/bag/HechengLayer.h"

#include "rules/forge/Synthesis.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"

namespace {

// The order matters: ItemPopup puts the first action on the left and the last on the right.
std::vector<ItemAction> actionsFor(const Equipment& item) {
    if (item.cItemClass == ITEM_USABLE) return {ItemAction::Use, ItemAction::Sell};
    const bool fits = item.cItemClass == ITEM_EQUIPMENT || item.cItemClass == ITEM_HECHENG_MATERIAL;
    // The quality limit holds for materials as well as gear; anything above it falls through to
    // Sell alone.
    if (fits && item.iPinzhi <= Synthesis::kTopQuality)
        return {ItemAction::PutIn, ItemAction::Sell};
    return {ItemAction::Sell};
}

constexpr BagVariant kVariant{
    .name = "HechengLayer",
    .frame = "bg_hecheng.png",
    .countCaptionAt = {852, 590},
    .rowsAfterUse = RowsAfterUse::Unchanged,
    .actionsFor = actionsFor,
    .greenAttributes = false,
    .log = {.filteredEntry = "iid=%d",
            .rowCount = "HechengLayer::drawPack()size=%d",
            .row = "m_vecCurPackEquipment[i]->iPinzhi=%d"},
};

constexpr ForgeScreen::Look kLook{
    .title = "item_hecheng.png",
    .attemptButton = "btn_equiphe",
    .note = "说明:两个相同品质的装备合成一个高品质的装备,合成材料越多成功率越大",
    .noteHeight = 120,
    .wornNotice = "装备正在使用无法合成",
    .alreadyInNotice = "物品不能重复放入",
    .attemptLogLine = "HechengLayer::menuHecheng()m_iChenggonglv=%d",
};

}  // namespace

engine::Scene* HechengLayer::createScene() {
    return dimmedScene(create());
}

HechengLayer::HechengLayer()
    : ForgeScreen(kVariant, kLook, std::make_unique<Synthesis>(currentRole())) {}

bool HechengLayer::setUp() {
    buildFrame();
    addSlot(Forge::MAIN, {.at = {206, 489}, .hint = "请放入主装备", .centresCaption = true});
    addSlot(Forge::SECOND, {.at = {496, 489}, .hint = "请放入副装备", .centresCaption = true});
    addSlot(Forge::MATERIAL, {.at = {348, 354}, .hint = "请放入材料"});
    buildForge();
    buildBag();
    add(NewPlayerHelper::create(HE_CHENG));
    return true;
}
