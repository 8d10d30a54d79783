/*
 * Builds the details panel of one item and reports presses on its buttons to the handler. create()
 * makes the panel first, because describe() and addButtons() both hang their nodes on it. The
 * stats, descriptions and button looks come from tables, while the variant decides which actions
 * are offered, how attributes are coloured and how long a notice stays. The popup holds the
 * variant by reference, so the variant must outlive it.
 */
#include "screens/bag/ItemPopup.h"

#include <map>

#include "engine/core/Log.h"
#include "screens/bag/ItemLook.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr Vec2 kPictureAt{88, 391};
constexpr Vec2 kNameAt{176, 424};
constexpr float kColumnWidth = 176;
constexpr float kButtonY = 80;
constexpr int kNoticeTag = 1000;
constexpr Color kGreen{70, 188, 67};

/// One of the lines that an item's stats can give.
struct Bonus {
    // A pointer to member lets listBonuses() read each stat with the same loop.
    int Equipment::*stat;
    const char* pattern;
    // Marks the lines that turn green when the variant sets greenAttributes; damage and defence
    // stay white.
    bool attribute = false;
};

constexpr Bonus kBonuses[] = {
    {&Equipment::iPhysicalDamage, "物理伤害 +%d"},  {&Equipment::iMagicDamage, "魔法伤害 +%d"},
    {&Equipment::iPhysicalDefence, "物理防御 +%d"}, {&Equipment::iMagicDefence, "魔法防御 +%d"},
    {&Equipment::iStrength, "力量 +%d", true},      {&Equipment::iStamina, "耐力 +%d", true},
    {&Equipment::iIntellect, "智力 +%d", true},     {&Equipment::iAgility, "敏捷 +%d", true},
    {&Equipment::iDodge, "闪避 +%d", true},         {&Equipment::iLuck, "幸运 +%d", true},
};

constexpr const char* kChestDescriptions[] = {
    "开启宝箱随机获得4件物品,有几率获得蓝色装备",
    "开启宝箱随机获得6件物品,有几率获得紫色装备",
    "开启宝箱随机获得8件物品,有几率获得紫色装备",
};

/// The button of an `ItemAction`.
struct ActionLook {
    const char* title;
    const char* pictures;
};

// Indexed by the numeric value of ItemAction, so the entries must keep the order of that enum.
constexpr ActionLook kActionLooks[] = {
    {"装备", "btn_hong"}, {"放入", "btn_hong"}, {"卖出", "btn_lan"},
    {"卸下", "btn_lan"},  {"使用", "btn_lan"},
};

std::string descriptionOf(const Equipment& item) {
    if (item.cItemClass == ITEM_HECHENG_MATERIAL) return "用于合成装备";
    if (item.cItemClass == ITEM_QIANGHUA_MATERIAL) return "用于强化装备";
    if (item.cItemClass != ITEM_USABLE) return "";
    const int value = item.iUseValue;
    if (item.iUseType == USE_EXP) return format("使用后获得%d点经验", value);
    if (item.iUseType == USE_PACK) return format("使用后扩大%d个当前背包上限", value);
    // Chest values count from 1: value 3 reads the last text at index 2, while 0 or 4 gives no
    // description instead of reading outside the array.
    const bool isChest =
        item.iUseType == USE_CHEST && value >= 1 && value <= std::ssize(kChestDescriptions);
    return isChest ? kChestDescriptions[value - 1] : "";
}

const char* kindWordOf(const Equipment& item) {
    // The range check guards the array index, so an unknown type gives an empty word.
    return item.iType >= KIND_WEAPON && item.iType <= KIND_ITEM ? kKindWords[item.iType] : "";
}

}  // namespace

ItemPopup* ItemPopup::create(const BagVariant& variant, const Equipment& item, int row,
                             const Handler& onAction) {
    auto* popup = make<ItemPopup>(variant);
    popup->panel_ = Sprite::create("equipinfo.png");
    popup->setInsideNode(popup->panel_);
    popup->describe(item);
    popup->addButtons(item, row, onAction);
    return popup;
}

void ItemPopup::refuse(const std::string& notice) {
    // The tag marks a notice that is still on the panel. Repeated presses therefore don't pile up
    // labels, and once the notice has removed itself the next one can appear.
    if (panel_->child(kNoticeTag)) return;
    panel_
        ->add(Label::create(notice, bold(26)),
              {.at = {panel_->width() / 2, kButtonY + 60}, .z = 1, .tag = kNoticeTag})
        ->run(act::sequence({act::wait(variant_.noticeStaySeconds),
                             act::fadeOut(variant_.noticeFadeSeconds), act::removeSelf()}));
}

void ItemPopup::describe(const Equipment& item) {
    const Sprite* picture = panel_->add(Sprite::create(iconOf(item)), {.at = kPictureAt});
    panel_->add(qualityFrame(item), {.at = kPictureAt});
    panel_->add(nameLabel(item, 28, kColumnWidth), {.at = kNameAt, .anchor = anchor::kLeft});
    BagLog::write(variant_.log.popup, kNameAt.y);
    // The foot line hangs 25 below the picture: with a picture 80 high it lies at 391 - 40 - 25 =
    // 326.
    const float footY = kPictureAt.y - picture->height() / 2 - 25;
    panel_->add(requirementLabel(item, 20), {.at = {42, footY}, .anchor = anchor::kLeft});

    // The count has to be known first, since the description is placed below the bonus lines. With
    // none it starts at 424 - 30 = 394, with two at 424 - 90 = 334, under the second bonus at 374.
    const int lines = listBonuses(item);
    if (const std::string description = descriptionOf(item); !description.empty()) {
        const float x = item.cItemClass == ITEM_USABLE ? kNameAt.x : 170;
        panel_->add(Label::create(description, bold(24), {.width = 170, .height = 80}),
                    {.at = {x, kNameAt.y - 30.0 * (lines + 1)}, .anchor = anchor::kTopLeft});
    }
    panel_->add(Label::create(kindWordOf(item), bold(20)),
                {.at = {95, footY}, .anchor = anchor::kLeft});
}

int ItemPopup::listBonuses(const Equipment& item) {
    int lines = 0;
    for (const Bonus& bonus : kBonuses) {
        // A stat of zero takes no line and isn't counted, so the list has no gaps.
        if (item.*bonus.stat == 0) continue;
        ++lines;
        const Color color = bonus.attribute && variant_.greenAttributes ? kGreen : kWhite;
        panel_->add(Label::create(format(bonus.pattern, item.*bonus.stat), bold(20, color),
                                  {.maxWidth = kColumnWidth}),
                    {.at = kNameAt - Vec2{0, 25 * lines}, .anchor = anchor::kLeft});
    }
    return lines;
}

void ItemPopup::addButtons(const Equipment& item, int row, const Handler& onAction) {
    const std::vector<ItemAction> actions = variant_.actionsFor(item);
    // The list must hold at least one action, because front() is read unchecked. A single button
    // stands at 188; with more, only the first and the last get a place, at 109 and 265.
    std::map<ItemAction, float> places{{actions.front(), 188}};
    if (actions.size() > 1) places = {{actions.front(), 109}, {actions.back(), 265}};

    // The map runs in enum order, but each x belongs to its action, so the buttons still stand in
    // the order the variant gave.
    for (const auto& [offered, x] : places) {
        const ActionLook& look = kActionLooks[static_cast<int>(offered)];
        Button* button = Button::create(twoStates(look.pictures),
                                        [=, this, action = offered] { onAction(action, *this); });
        button->add(Label::create(look.title, bold(34)), {.at = button->size().center()});
        panel_->add(button, {.at = {x, kButtonY}, .tag = row});
    }
}
