/*
 * Filters pick entries of the current character's bag, and the scrolling list shows them with
 * nodes built only for the rows near its view. A choice in either filter leads through
 * `applyFilters` to `shuaichaPack`, which lists the matches and calls `drawPack`. That renumbers
 * the bag, drops the built rows and sets the content's height, whereupon the scroll callback
 * builds the rows in view. Listed entries are held as plain pointers, so `drawPack` must follow
 * any removal from the bag before the list is scrolled or tapped again.
 */
#include "screens/bag/BagPanel.h"

#include "engine/core/Log.h"
#include "rules/bag/Bag.h"
#include "screens/bag/ItemLook.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr std::array kDamageWords{"所有", "物理", "魔法"};

// `FilterList` keeps a reference to its layout, so both layouts must outlive the panel, as these
// constants do.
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
/// Rows built beyond each end of the view, so that one is ready as it scrolls in.
constexpr int kMarginRows = 1;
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
          [this](int damage) { menuXialayou(damage); }) {
    // The first listing also numbers the bag. Without it `renumberEntries` would recognise no
    // entry, and the first `drawPack` would show an empty list.
    listEntries(bag::filtered(currentRole(), {}));
    const Label* caption =
        frame.add(Label::create("背包:", bold(23)),
                  {.at = variant.countCaptionAt, .anchor = anchor::kLeft, .z = 1});
    count_ = frame.add(Label::create("", regular(23), {.maxWidth = 72}),
                       {.at = endOf(*caption), .anchor = anchor::kLeft, .z = 1, .tag = 40});
    list_ = frame.add(ScrollView::create(kListSize), {.at = {647, 50}, .z = 1, .tag = 100});
    rowParts_ = list_->content().add(Node::create());
    icons_ = list_->content().add(Menu::create(), {.z = 1, .tag = 100});
    list_->setOnScroll([this] { showRows(); });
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
    // The choice is stored first, because `applyFilters` reads it back from the filter.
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
    listEntries(bag::filtered(role, {kind, damage, variant_.bothPassesEither}));
    drawPack();
}

void BagPanel::drawPack() {
    BagLog::write(variant_.log.drawStart);
    // Entries that have left the bag are dropped before anything reads the listed pointers or
    // counts them.
    renumberEntries();
    const int rows = static_cast<int>(m_vecCurPackEquipment.size());
    BagLog::write(variant_.log.rowCount, rows);
    // Rows must go before the height changes: `showRows` skips every row number it finds in
    // `built_`, and would leave old texts and icons standing for other entries. Row positions also
    // hang on the content's height, which is 980 for ten rows.
    clearRows();
    // The list keeps its distance from the top where it can, and tells of its new height, upon
    // which the rows in view are built.
    list_->setContentHeight(static_cast<float>(rows) * kRowHeight);
    BagLog::write(variant_.log.drawEnd);
}

void BagPanel::refreshPackgridnum() {
    const Roles& role = currentRole();
    count_->setText(format("%d/%d", role.vecPackEquipment.size(), role.iPackGridNum));
    // Red once no slot is free.
    count_->setColor(role.freeBagSlots() > 0 ? kWhite : kFull);
}

void BagPanel::listEntries(std::vector<Equipment*> entries) {
    const auto& bag = currentRole().vecPackEquipment;
    // `vecid` serves as the index into `listedByNumber_`, so the whole bag is numbered before the
    // table is filled. With A, B and C in the bag and only A and C listed, the table becomes {A,
    // null, C}.
    for (int index = 0; index < std::ssize(bag); ++index) bag[index]->vecid = index;
    listedByNumber_.assign(bag.size(), nullptr);
    for (const Equipment* entry : entries) listedByNumber_[entry->vecid] = entry;
    m_vecCurPackEquipment = std::move(entries);
}

void BagPanel::renumberEntries() {
    // The rows are rebuilt from the bag, so that one whose entry is gone is never looked into. An
    // entry stays listed if it was listed under the number that it still carries.
    const auto& bag = currentRole().vecPackEquipment;
    // The new table is built apart, since the loop still looks up old numbers in
    // `listedByNumber_`.
    std::vector<const Equipment*> listed(bag.size(), nullptr);
    m_vecCurPackEquipment.clear();
    for (int index = 0; index < std::ssize(bag); ++index) {
        Equipment& entry = *bag[index];
        // Reads the old number and writes the new one in a single step. If B leaves the bag A, B,
        // C with A and C listed, C moves to index 1 but still carries 2, where the old table holds
        // C, so it stays listed. An entry with a number out of range, or with one that belonged to
        // another entry, is left out until the next filtering.
        const int number = std::exchange(entry.vecid, index);
        if (number >= 0 && number < std::ssize(listedByNumber_) &&
            listedByNumber_[number] == &entry) {
            listed[index] = &entry;
            m_vecCurPackEquipment.push_back(&entry);
        }
    }
    listedByNumber_ = std::move(listed);
}

void BagPanel::showRows() {
    const int rows = static_cast<int>(m_vecCurPackEquipment.size());
    // The row at a distance from the content's top, in floats until it is known to fit an int.
    const auto rowAt = [rows](float distance) {
        // Clamping keeps a distance above the content's top at row 0, and one past its end at
        // `rows`.
        return static_cast<int>(std::clamp(distance / kRowHeight, 0.F, static_cast<float>(rows)));
    };
    // `end` is exclusive. In a view 484 high, scrolled by 200, the edges fall in rows 2 and 6, so
    // rows 1 to 7 are built if the list has that many. An empty list gives 0 for both bounds and
    // builds nothing.
    const int first = std::max(rowAt(list_->scrolled()) - kMarginRows, 0);
    const int end = std::min(rowAt(list_->scrolled() + list_->height()) + 1 + kMarginRows, rows);
    std::erase_if(built_, [&](const auto& entry) {
        const auto& [row, nodes] = entry;
        if (row >= first && row < end) return false;
        // A row's texts and icon hang under different parents, so both must be removed.
        nodes.parts->removeFromParent();
        nodes.icon->removeFromParent();
        return true;
    });
    for (int row = first; row < end; ++row) {
        // Rows already built are kept, so a scroll costs only the rows that newly come near the
        // view.
        if (!built_.contains(row)) drawRow(row);
    }
}

void BagPanel::clearRows() {
    for (const auto& [row, nodes] : built_) {
        nodes.parts->removeFromParent();
        nodes.icon->removeFromParent();
    }
    built_.clear();
}

void BagPanel::drawRow(int row) {
    const Equipment& item = *m_vecCurPackEquipment[row];
    BagLog::write(variant_.log.row, item.iPinzhi);
    // By row, so that the rows draw, and the driver reads them, in their order however they came.
    Node* parts = rowParts_->add(Node::create(), {.z = row});
    // Counted down from the content's top, as y grows upwards: with a height of 980, row 2 has its
    // name at 980 - 14 - 196 = 770.
    const float top = list_->content().height() - 14 - kRowHeight * static_cast<float>(row);
    // Adds a label and returns where it ends, so that the next text can follow it whatever its
    // width.
    const auto write = [parts](Label* label, Vec2 at) {
        return endOf(*parts->add(label, {.at = at, .anchor = anchor::kLeft}));
    };

    const Vec2 afterName = write(nameLabel(item, 24, 230), {25, top});
    if (item.qianghua != 0) {
        write(Label::create(format(" +%d", item.qianghua), regular(22)), afterName);
    }
    if (item.bEquipped) write(Label::create("装备中", bold(22)), {242, top - 28});
    // The inner call writes the caption first and yields the place for the value.
    write(requirementLabel(item, 22), write(Label::create("要求 ", bold(22)), {109, top - 28}));
    write(Label::create(format("%d", item.iPrice), regular(22)),
          write(Label::create("价格 ", bold(22)), {109, top - 56}));
    parts->add(Sprite::create("equipxian.png"), {.at = {kListSize.width / 2, top - 76}});
    Button* icon =
        icons_->add(rowIcon(row), {.at = {56, top - 42}, .z = row, .tag = row, .scale = 0.65});
    built_.emplace(row, BuiltRow{parts, icon});
}

Button* BagPanel::rowIcon(int row) {
    Equipment& item = *m_vecCurPackEquipment[row];
    // The handler holds the row number and a reference to the entry, both good only until the bag
    // changes; `drawPack` then replaces the icon.
    Button* icon = Button::create({iconOf(item)}, [this, row, &item] { onPick_(row, item); });
    if (item.stacks()) {
        // The count is kept 10 narrower than the icon, ending 5 from its right edge.
        icon->add(Label::create(format("x%d", item.inum), bold(30).withOutline(),
                                {.maxWidth = icon->width() - 10}),
                  {.at = {icon->width() - 5, 5}, .anchor = anchor::kBottomRight});
    }
    icon->add(qualityFrame(item), {.at = icon->size().center()});
    return icon;
}
