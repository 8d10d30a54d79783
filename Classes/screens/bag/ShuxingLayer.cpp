/*
 * Shows the character's sheet beside the bag and lets the player spend points and change gear.
 * setUp() builds the labels empty, then the refresh methods fill them from the current character;
 * later changes go through the same refreshes, so no text is updated in a second place. Gear
 * changes come from the item popup through onItemAction() and end in finishGearChange(), while
 * points come from the plus buttons through menuJia(). The value labels sit in values_ in the
 * order they were built, and refreshRoleshuxing() relies on that order.
 */
#include "screens/bag/ShuxingLayer.h"

#include "engine/core/Log.h"
#include "model/Numbers.h"
#include "rules/bag/Bag.h"
#include "screens/bag/ItemLook.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"
#include "widgets/TipBox.h"

using namespace engine;

namespace {

/// The row of an attribute that points can be spent on.
struct AttributeRow {
    const char* name;
    float y;
    // The character's own value, which the plus button raises; the label shows it with the bonus
    // from `bonus` added.
    int Roles::*base;
    WornBonus bonus;
    const char* tip;
};

constexpr AttributeRow kAttributes[] = {
    {"耐力", 367, &Roles::iStamina, BONUS_STAMINA, "耐力影响HP上限"},
    {"力量", 335, &Roles::iStrength, BONUS_STRENGTH, "力量影响HP上限和物理攻击伤害"},
    {"智力", 301, &Roles::iIntellect, BONUS_INTELLECT, "智力影响MP上限和魔法攻击伤害"},
    {"敏捷", 268, &Roles::iAgility, BONUS_AGILITY, "敏捷影响出手速度和暴击率"},
    {"闪避", 235, &Roles::iDodge, BONUS_DODGE, "闪避影响格挡不受到任何伤害"},
    {"幸运", 202, &Roles::iLuck, BONUS_LUCK, "幸运影响爆出装备和合成强化装备的成功率"},
};

/// The row of a value that follows from the attributes and the gear.
struct DerivedRow {
    const char* name;
    float y;
    // A plain function pointer, which the captureless lambdas below convert to, so the table can
    // be constexpr.
    int (*value)(const Roles&);
};

constexpr DerivedRow kDerivedValues[] = {
    {"物理攻击", 170, [](const Roles& role) { return saturate(role.fPhysicalAttack); }},
    {"魔法攻击", 137, [](const Roles& role) { return saturate(role.fMagicAttack); }},
    {"物理防御", 104, [](const Roles& role) { return role.iPhysicalDefence; }},
    {"魔法防御", 71, [](const Roles& role) { return role.iMagicDefence; }},
};

constexpr float kNameX = 400;
// One height for each kind from weapon on. refreshEquipmentLan() works out its own heights for the
// names beside them, so a change here needs one there.
constexpr float kSlotCaptionY[] = {361, 309, 257, 208};
constexpr float kSkillFrameX[Roles::kSkillBarSlots] = {113, 189, 267};
// The six attributes and four derived values take the tags 21 to 30, which fit between the level's
// 20 and the points' 31.
constexpr int kFirstValueTag = 21;
constexpr int kTipTagBase = 990000;

// The order of the tests matters. Worn gear is caught before the level check, so it can be taken
// off even if the character is below its level, and it is never offered for sale while worn.
std::vector<ItemAction> actionsFor(const Equipment& item) {
    if (item.cItemClass == ITEM_USABLE) return {ItemAction::Use, ItemAction::Sell};
    if (item.cItemClass != ITEM_EQUIPMENT) return {ItemAction::Sell};
    if (item.bEquipped) return {ItemAction::Unequip};
    if (!bag::meetsLevel(currentRole(), item)) return {ItemAction::Sell};
    return {ItemAction::Equip, ItemAction::Sell};
}

constexpr BagVariant kVariant{
    .name = "ShuxingLayer",
    .frame = "bg_shuxing.png",
    .countCaptionAt = {850, 593},
    .bothPassesEither = true,
    .rowsAfterUse = RowsAfterUse::Filtered,
    .actionsFor = actionsFor,
    .closeAfterUseSeconds = 0.1,
    .log = {.kindToggle = "ShuxingLayer::menuXiala1()",
            .damageToggle = "ShuxingLayer::menuXiala2()",
            .kindChoice = "ShuxingLayer::menuXialazuo()",
            .damageChoice = "ShuxingLayer::menuXialayou( %d )",
            .drawStart = "ShuxingLayer::drawPack()",
            .drawEnd = "背包栏绘制完毕",
            .popup = "laName=%f",
            .sale = "ShuxingLayer::btnSaleCallback()",
            .soldCount = "inum=%d",
            .use = "ShuxingLayer::btnUseCallback()"},
};

}  // namespace

Scene* ShuxingLayer::createScene() {
    return dimmedScene(create());
}

ShuxingLayer::ShuxingLayer() : BagScreen(kVariant) {}

bool ShuxingLayer::setUp() {
    log::debug("ShuxingLayer::setUp()");
    currentRole().bLevelUp = false;
    buildFrame();
    buildWornSlots();
    // Must come before buildDerivedValues(), since both append to values_ and the refresh expects
    // the attributes first.
    buildAttributes();
    buildDerivedValues();
    buildHeader();
    buildGauges();
    // Both refreshes need the builders above to have run: they write to labels and buttons that
    // don't exist before.
    refreshEquipmentLan();
    refreshRoleshuxing();
    buildSkillBar();
    buildBag();
    add(NewPlayerHelper::create(SHU_XING));
    return true;
}

void ShuxingLayer::buildHeader() {
    const Roles& role = currentRole();
    // Keeps the number within the professions that exist, since it becomes part of the picture's
    // file name.
    const int profession = std::clamp<int>(role.cProfession, 0, Roles::kProfessionCount - 1);
    frame_->add(Sprite::create(format("create_head%d.png", profession)),
                {.at = {115, 537}, .z = 1});
    frame_->add(Label::create(format("姓名:%s", role.strName), bold(25), {.maxWidth = 215}),
                {.at = {170, 557}, .anchor = anchor::kLeft, .z = 1});
    frame_->add(Label::create(role.factionText(), bold(25)),
                {.at = {170, 517}, .anchor = anchor::kLeft, .z = 3});
    level_ = frame_->add(Label::create("", bold(25)),
                         {.at = {170, 477}, .anchor = anchor::kLeft, .z = 3, .tag = 20});
}

void ShuxingLayer::buildGauges() {
    const auto addPicture = [this](const char* picture, float y) {
        return frame_->add(Sprite::create(picture),
                           {.at = {393, y}, .anchor = anchor::kLeft, .z = 1});
    };
    const auto addReading = [this](float y, int tag) {
        return frame_->add(Label::create("", regular(20).withOutline(), {.maxWidth = 130}),
                           {.at = {510, y}, .z = 1, .tag = tag});
    };
    addPicture("HP.png", 557);
    addPicture("MP.png", 517);
    addPicture("EXP.png", 477);
    experienceBar_ = addPicture("EXP1.png", 477);
    experienceBar_->setTag(35);
    hp_ = addReading(563, 32);
    mp_ = addReading(523, 33);
    experience_ = addReading(483, 34);
}

void ShuxingLayer::buildAttributes() {
    int tag = 1;
    for (const AttributeRow& row : kAttributes) {
        Button* name = Button::around(Label::create(row.name, bold(24)), {});
        // Set after creation because the handler needs the button itself, to place the tip beside
        // it. `row` may be held by reference, as the table it lies in is static.
        name->setOnTap([this, name, &row] { menuTotip(*name, row.tip); });
        mainMenu_->add(name, {.at = {kNameX, row.y}, .tag = tag});
        addValue(row.y);
        Button* plus = Button::create(twoStates("btn_jia"), [this, &row] { menuJia(row.base); });
        // The plus buttons get the tags 11 to 16, clear of the names' 1 to 6 on the same menu.
        plusButtons_.push_back(mainMenu_->add(plus, {.at = {608, row.y}, .tag = 10 + tag}));
        ++tag;
    }
    points_ = frame_->add(Label::create("", bold(19, kGoldText), {.maxWidth = 104}),
                          {.at = {530, 403}, .anchor = anchor::kLeft, .z = 1, .tag = 31});
}

void ShuxingLayer::buildDerivedValues() {
    for (const DerivedRow& row : kDerivedValues) {
        frame_->add(Label::create(row.name, bold(24)), {.at = {kNameX, row.y}, .z = 1});
        addValue(row.y);
    }
}

void ShuxingLayer::addValue(float y) {
    // The tag follows from the number of labels so far: the first gets 21, the seventh, which is
    // the first derived value, 27.
    const int tag = kFirstValueTag + static_cast<int>(values_.size());
    values_.push_back(frame_->add(Label::create("", bold(23, kGoldText), {.maxWidth = 110}),
                                  {.at = {531, y}, .z = 1, .tag = tag}));
}

void ShuxingLayer::buildWornSlots() {
    int kind = KIND_WEAPON;
    for (const float y : kSlotCaptionY) {
        frame_->add(Label::create(kKindWords[kind++], bold(25)), {.at = {107, y}, .z = 1});
    }
}

void ShuxingLayer::buildSkillBar() {
    const std::vector<int>& bar = currentRole().vecJinenglan;
    for (int slot = 0; slot < Roles::kSkillBarSlots; ++slot) {
        const Vec2 place{kSkillFrameX[slot], 83};
        frame_->add(Sprite::create("jinengkuang.png"),
                    {.at = place, .z = 1, .tag = 50 + slot, .scale = 0.8});
        // The bar can be shorter than the number of slots; the remaining ones show an empty frame.
        if (slot >= std::ssize(bar)) continue;
        frame_->add(Sprite::create(iconOf(Config::getInstance()->skill(bar[slot]))),
                    {.at = place, .z = 2, .scale = 0.8});
    }
}

// Anything other than Equip is taken as Unequip, so no further action may be passed on to this
// method.
void ShuxingLayer::onItemAction(ItemAction action, Equipment& item, ItemPopup& popup) {
    if (action == ItemAction::Equip) return btnZhuangbeiCallback(item, popup);
    btnXiexiaCallback(item, popup);
}

void ShuxingLayer::btnZhuangbeiCallback(Equipment& item, ItemPopup& popup) {
    log::debug("ShuxingLayer::btnZhuangbeiCallback()");
    finishGearChange(bag::equip(currentRole(), item), popup);
}

void ShuxingLayer::btnXiexiaCallback(Equipment& item, ItemPopup& popup) {
    log::debug("ShuxingLayer::btnXiexiaCallback()");
    finishGearChange(bag::unequip(currentRole(), item), popup);
}

// On refusal nothing is redrawn and the popup stays open to carry the notice. On success the worn
// names, the values and the bag are all redrawn before the popup closes.
void ShuxingLayer::finishGearChange(bool changed, ItemPopup& popup) {
    if (!changed) return popup.refuse("副本正在进行中无法操作");
    refreshEquipmentLan();
    refreshRoleshuxing();
    bag_->drawPack();
    popup.close();
}

void ShuxingLayer::menuJia(int Roles::*attribute) {
    bag::spendPoint(currentRole(), attribute);
    // The new point can change derived values too, and spending the last one must hide the plus
    // buttons, so the whole sheet is refreshed.
    refreshRoleshuxing();
}

void ShuxingLayer::menuTotip(const Node& name, const char* tip) {
    const int tag = kTipTagBase + name.tag();
    // The tag is unique to each attribute, so a second tap adds no second tip while the first is
    // open.
    if (child(tag)) return;
    // Turns a place on the frame into one in the window, taking the frame to be centred there.
    // With a window centre of (480, 320) and a frame centre of (470, 300), a name at (400, 367)
    // gives (450, 387), 40 of it the shift to the right.
    const Vec2 point = name.position() + windowCenter() - frame_->size().center() + Vec2{40, 0};
    add(TipBox::create("", tip, {std::trunc(point.x), std::trunc(point.y)}, false),
        {.z = 999, .tag = tag});
}

void ShuxingLayer::refreshRoleshuxing() {
    Roles& role = currentRole();
    // Has to run before the labels are written, because the rows below read the stored results.
    bag::refreshStats(role);
    // One iterator runs through both loops, so the tables must keep the order in which their
    // labels were built.
    auto value = values_.begin();
    for (const AttributeRow& row : kAttributes) {
        (*value++)->setText(format("%d", role.withBonus(role.*row.base, row.bonus)));
    }
    for (const DerivedRow& row : kDerivedValues) (*value++)->setText(format("%d", row.value(role)));
    level_->setText(format("等级:%d", role.iLevel));
    points_->setText(format("剩余点数:%d", role.iAttributePoints));
    for (Button* plus : plusButtons_) plus->setVisible(role.iAttributePoints > 0);
    refreshGauges();
}

void ShuxingLayer::refreshGauges() {
    const Roles& role = currentRole();
    hp_->setText(format("%d/%d", role.maxHP(), role.maxHP()));
    mp_->setText(format("%d/%d", role.maxMP(), role.maxMP()));
    const int need = Roles::experienceToLeave(role.iLevel);
    experience_->setText(format("%d/%d", role.iEXP, need));
    // The lower bound of 1 prevents a division by zero, and the clamp keeps the bar within its
    // picture when the experience exceeds the need.
    const double ratio = std::clamp(1.0 * role.iEXP / std::max(need, 1), 0.0, 1.0);
    // The first 55 units always show. 50 of 200 experience gives 0.25 * 180 + 55 = 100, an empty
    // bar 55 and a full one 235.
    experienceBar_->crop({{0, 0}, {static_cast<float>(ratio) * 180 + 55, 30}});
}

void ShuxingLayer::refreshEquipmentLan() {
    const std::vector<Equipment*>& worn = currentRole().vecBodyEquipment;
    log::debug("bodysize=%lu", worn.size());
    // The list is emptied as the old labels go, so it keeps no pointers to removed nodes and the
    // new ones start afresh.
    for (Label* label : std::exchange(slotLabels, {})) label->removeFromParent();
    const auto write = [this](Label* label, Vec2 at) {
        slotLabels.push_back(frame_->add(label, {.at = at, .anchor = anchor::kLeft, .z = 1}));
    };
    for (const Equipment* item : worn) {
        Label* name = nameLabel(*item, 20, 120);
        name->setColor(qualityColor(item->iPinzhi, kBlack));
        // Type 1 lands at 412 - 52 = 360 and type 2 at 308, level with the captions at 361 and
        // 309.
        write(name, {155, 412 - 52.0 * item->iType});
        if (item->qianghua == 0) continue;
        // Needs the name to be placed already, since endOf() reads its position; the level follows
        // after a gap of 5.
        write(Label::create(format("+%d", item->qianghua), bold(20)), endOf(*name) + Vec2{5, 0});
    }
}
