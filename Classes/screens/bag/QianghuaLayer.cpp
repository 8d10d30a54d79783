/*
 * Configures the shared forge screen for enhancement. The constructor passes ForgeScreen the bag
 * variant, the look and an Enhancement object for the current character; setUp() builds the frame,
 * a slot for gear and one for material, then the forge controls, the bag and the beginner's
 * helper.
 */
#include "screens/bag/QianghuaLayer.h"

#include "rules/forge/Enhancement.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"

namespace {

std::vector<ItemAction> actionsFor(const Equipment& item) {
    // Sell comes first here, so the popup shows it on the left at 109 and Use on the right at 265.
    if (item.cItemClass == ITEM_USABLE) return {ItemAction::Sell, ItemAction::Use};
    if (item.cItemClass == ITEM_EQUIPMENT || item.cItemClass == ITEM_QIANGHUA_MATERIAL) {
        return {ItemAction::PutIn, ItemAction::Sell};
    }
    return {ItemAction::Sell};
}

// With a stay of 0 and a fade of 1, a refusal in the popup starts to fade at once and is gone
// after a second.
constexpr BagVariant kVariant{
    .name = "QianghuaLayer",
    .frame = "bg_hecheng.png",
    .countCaptionAt = {852, 590},
    .rowsAfterUse = RowsAfterUse::WholeBag,
    .actionsFor = actionsFor,
    .noticeStaySeconds = 0,
    .noticeFadeSeconds = 1,
    .log = {.filteredEntry = "iid=%d",
            .drawStart = "QianghuaLayer::drawPack()",
            .rowCount = "Curpacksize=%d",
            .sale = "QianghuaLayer::btnSaleCallback()",
            .use = "QianghuaLayer::btnUseCallback()"},
};

constexpr ForgeScreen::Look kLook{
    .title = "item_qianghua.png",
    .attemptButton = "btn_equipqiang",
    .note = "说明:放入强化材料越多成功率会大幅提升",
    .noteHeight = 100,
    .needOpacity = 180,
    .wornNotice = "装备正在使用无法强化",
    .alreadyInNotice = "同样物品不能重复放入",
    .attemptLogLine = "QianghuaLayer::menuQianghua()",
};

}  // namespace

engine::Scene* QianghuaLayer::createScene() {
    return dimmedScene(create());
}

QianghuaLayer::QianghuaLayer()
    : ForgeScreen(kVariant, kLook, std::make_unique<Enhancement>(currentRole())) {}

bool QianghuaLayer::setUp() {
    buildFrame();
    addSlot(Forge::MAIN, {.at = {206, 430}, .hint = "请放入装备"});
    addSlot(Forge::MATERIAL, {.at = {496, 430}, .hint = "请放入材料"});
    buildForge();
    buildBag();
    add(NewPlayerHelper::create(QIANG_HUA));
    return true;
}
