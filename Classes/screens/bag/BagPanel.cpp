#include "screens/bag/BagPanel.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "rules/bag/Bag.h"
#include "screens/bag/ItemLook.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr std::array kDamageWords{"所有", "物理", "魔法"};

constexpr FilterList::Layout kKindFilter{
    .words = kKindWords,
    .buttonX = 745,
    .listX = 745,
    .captionTag = 36,
    .listTag = 38,
};
constexpr FilterList::Layout kDamageFilter{
    .words = kDamageWords,
    .buttonX = 888,
    .listX = 884,
    .captionTag = 37,
    .listTag = 39,
};

constexpr Size kListSize{324, 484};
constexpr float kRowHeight = 98;
constexpr Color kFull{255, 0, 0};

}  // namespace

BagPanel::BagPanel(const BagVariant& variant, Node& frame, Node& mainMenu,
                   std::function<void(int, Equipment&)> onPick)
    : variant_(variant),
      onPick_(std::move(onPick)),
      kindFilter(
          kKindFilter, frame, mainMenu, [this] { menuXiala1(); },
          [this](int kind) { menuXialazuo(kind); }),
      damageFilter(
          kDamageFilter, frame, mainMenu, [this] { menuXiala2(); },
          [this](int damage) { menuXialayou(damage); }),
      m_vecCurPackEquipment(bag::filtered(currentRole(), {})) {
    const Label* caption =
        frame.add(Label::create("背包:", bold(23)),
                  {.at = variant.countCaptionAt, .anchor = anchor::kLeft, .z = 1});
    count_ = frame.add(Label::create("", regular(23), {.maxWidth = 72}),
                       {.at = endOf(*caption), .anchor = anchor::kLeft, .z = 1, .tag = 40});
    list_ = frame.add(ScrollView::create(kListSize), {.at = {647, 50}, .z = 1, .tag = 100});
    refreshPackgridnum();
}

void BagPanel::menuXiala1() {
    BagLog::write(variant_.log.kindToggle);
    kindFilter.toggle();
}

void BagPanel::menuXiala2() {
    BagLog::write(variant_.log.damageToggle);
    damageFilter.toggle();
}

void BagPanel::menuXialazuo(int kind) {
    BagLog::write(variant_.log.kindChoice);
    kindFilter.choose(kind);
    applyFilters();
}

void BagPanel::menuXialayou(int damage) {
    BagLog::write(variant_.log.damageChoice, damage);
    damageFilter.choose(damage);
    applyFilters();
}

void BagPanel::shuaichaPack(int kind, int damage) {
    const Roles& role = currentRole();
    log::debug("%s::shuaichaPack(),Totalsize=%lu", variant_.name, role.vecPackEquipment.size());
    for (const auto& entry : role.vecPackEquipment) {
        BagLog::write(variant_.log.filteredEntry, entry->iid);
    }
    m_vecCurPackEquipment = bag::filtered(role, {kind, damage, variant_.bothPassesEither});
    drawPack();
}

void BagPanel::drawPack() {
    BagLog::write(variant_.log.drawStart);
    renumberEntries();
    const int rows = static_cast<int>(m_vecCurPackEquipment.size());
    BagLog::write(variant_.log.rowCount, rows);
    list_->setContentHeight(static_cast<float>(rows) * kRowHeight);
    list_->content().removeChildren();
    Menu* icons = list_->content().add(Menu::create(), {.z = 1, .tag = 100});
    for (int row = 0; row < rows; ++row) drawRow(row, *icons);
    BagLog::write(variant_.log.drawEnd);
}

void BagPanel::refreshPackgridnum() {
    const Roles& role = currentRole();
    count_->setText(format("%d/%d", role.vecPackEquipment.size(), role.iPackGridNum));
    count_->setColor(role.freeBagSlots() > 0 ? kWhite : kFull);
}

void BagPanel::renumberEntries() {
    // The rows are rebuilt from the bag, so that one whose entry is gone is never looked into.
    const std::unordered_set<const Equipment*> listed(m_vecCurPackEquipment.begin(),
                                                      m_vecCurPackEquipment.end());
    m_vecCurPackEquipment.clear();
    int index = 0;
    for (const auto& entry : currentRole().vecPackEquipment) {
        entry->vecid = index++;
        if (listed.contains(entry.get())) m_vecCurPackEquipment.push_back(entry.get());
    }
}

void BagPanel::drawRow(int row, Node& icons) {
    const Equipment& item = *m_vecCurPackEquipment[row];
    BagLog::write(variant_.log.row, item.iPinzhi);
    Node& content = list_->content();
    const float top = content.height() - 14 - kRowHeight * static_cast<float>(row);
    const auto write = [&content](Label* label, Vec2 at) {
        return endOf(*content.add(label, {.at = at, .anchor = anchor::kLeft}));
    };

    const Vec2 afterName = write(nameLabel(item, 24, 230), {25, top});
    if (item.qianghua != 0) {
        write(Label::create(format(" +%d", item.qianghua), regular(22)), afterName);
    }
    if (item.bEquipped) write(Label::create("装备中", bold(22)), {242, top - 28});
    write(requirementLabel(item, 22), write(Label::create("要求 ", bold(22)), {109, top - 28}));
    write(Label::create(format("%d", item.iPrice), regular(22)),
          write(Label::create("价格 ", bold(22)), {109, top - 56}));
    content.add(Sprite::create("equipxian.png"), {.at = {kListSize.width / 2, top - 76}});
    icons.add(rowIcon(row), {.at = {56, top - 42}, .tag = row, .scale = 0.65});
}

Button* BagPanel::rowIcon(int row) {
    Equipment& item = *m_vecCurPackEquipment[row];
    Button* icon = Button::create({iconOf(item)}, [this, row, &item] { onPick_(row, item); });
    if (item.stacks()) {
        icon->add(Label::create(format("x%d", item.inum), bold(30).withOutline(),
                                {.maxWidth = icon->width() - 10}),
                  {.at = {icon->width() - 5, 5}, .anchor = anchor::kBottomRight});
    }
    icon->add(qualityFrame(item), {.at = icon->size().center()});
    return icon;
}
