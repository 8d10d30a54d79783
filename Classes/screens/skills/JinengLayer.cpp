/*
 * Lets the player choose, learn, drag and reset skills. A touch is handled in panel coordinates
 * and may be a tap, which selects a skill and shows its details, or a drag, which can end on the
 * skill bar. SkillBook makes the changes to the character; afterwards refreshCharacter redraws
 * counters, masks and bar, and refreshSkillInfo does so together with the details and the learn
 * button. Skills are passed around as record ids, with 0 for none.
 */
#include "screens/skills/JinengLayer.h"

#include "engine/core/Log.h"
#include "widgets/MessageBox.h"
#include "widgets/Navigation.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

// Shared by the slot buttons, their icons and the drop test, so that a skill lands where the slot
// is drawn.
constexpr std::array<Vec2, Roles::kSkillBarSlots> kSlotPlaces{{{401, 53}, {511, 53}, {621, 53}}};
constexpr int kGridRows = 4;
/// A touch that moves less than this is a tap.
constexpr float kTapReach = 10;
/// A skill dropped this near a slot's centre lands in it.
constexpr float kDropReach = 40;

std::string iconOfRecord(int record) {
    return iconOf(Config::getInstance()->skill(record));
}

}  // namespace

Scene* JinengLayer::createScene() {
    return dimmedScene(create());
}

bool JinengLayer::setUp() {
    listenForBackKey();
    openSchedule();
    setScale(Config::getInstance()->fScale);
    setTouches(Touches::Swallowed);

    panel_ = add(Sprite::create("bg_jineng.png"), {.at = windowCenter(), .z = 1, .tag = 10});
    buildButtons();
    buildCounters();
    // Needs panel_, since the details build their nodes into it.
    details_.emplace(*panel_);
    buildGrid();
    m_pDragIcon = panel_->add(Sprite::create(), {.z = 3, .visible = false});
    // Has to follow all the building steps, because it writes to the counters, the grid's masks
    // and the bar icons without checking them.
    refreshCharacter();

    add(NewPlayerHelper::create(JI_NENG));
    return true;
}

void JinengLayer::buildButtons() {
    Menu* menu = panel_->add(Menu::create(), {.tag = 1});
    learnButton_ =
        menu->add(Button::create(threeStates("btn_xuexi"), [this] { menuLvlupcallback(); }),
                  {.at = {975, 412}, .tag = 4});
    // No skill is chosen at first; refreshSkillInfo decides about the button after a tap.
    learnButton_->setEnabled(false);
    menu->add(Button::create(twoStates("btn_reset"), [this] { menuResetcallback(); }),
              {.at = {885, 53}, .tag = 5});
    menu->add(closeButton(menuBackcallback), {.at = {1045, 610}});
    for (int slot = 0; slot < Roles::kSkillBarSlots; ++slot) {
        menu->add(Button::create({"jinengkuang2.png"}, [this, slot] { menuKuangcallback(slot); }),
                  {.at = kSlotPlaces[slot], .z = 1, .tag = slot});
        barIcons_[slot] =
            panel_->add(Sprite::create(), {.at = kSlotPlaces[slot], .z = 1, .tag = 1000 + slot});
    }
}

void JinengLayer::buildCounters() {
    panel_->add(Sprite::create("bg_coin.png"), {.at = {86, 56}, .anchor = anchor::kLeft});
    coinText_ = panel_->add(Label::create("", regular(28), {.maxWidth = 124}),
                            {.at = {133, 56}, .anchor = anchor::kLeft, .z = 1, .tag = 2});
    pointsText_ = panel_->add(Label::create("", regular(28), {.maxWidth = 84}),
                              {.at = {583, 127}, .anchor = anchor::kLeft, .tag = 3});
}

void JinengLayer::buildGrid() {
    for (int i = 0; i < Skill::kSkillCount; ++i) {
        // Fills column by column: i = 6 is column 1, row 2, at (85 + 106, 470 - 2 * 97) = (191,
        // 276).
        const Vec2 place{85 + 106 * (i / kGridRows), 470 - 97 * (i % kGridRows)};
        panel_->add(Sprite::create("jinengkuang.png"), {.at = place});
        gridIcons_[i] = panel_->add(Sprite::create(iconOfRecord(currentRole().vecSkillID[i])),
                                    {.at = place, .z = 1, .tag = 100 + i});
        gridMasks_[i] =
            panel_->add(Sprite::create("jinengmengban.png"), {.at = place, .z = 2, .tag = 200 + i});
    }
}

void JinengLayer::refreshSkillInfo() {
    log::debug("JinengLayer::refreshSkillInfo()id=%d", m_iCurselectskillID);
    details_->show(m_iCurselectskillID);
    // A skill already learned offers an upgrade through the same button, so only its look changes.
    learnButton_->setLook(
        threeStates(SkillBook::learned(m_iCurselectskillID) ? "btn_shengji" : "btn_xuexi"));
    learnButton_->setEnabled(book_.canLearn(m_iCurselectskillID));
    refreshCharacter();
}

void JinengLayer::refreshCharacter() {
    const Roles& role = currentRole();
    coinText_->setText(std::to_string(role.iCoin));
    pointsText_->setText(format("SP:%d", role.iSkillPoints));
    for (int i = 0; i < Skill::kSkillCount; ++i)
        gridMasks_[i]->setVisible(!SkillBook::learned(role.vecSkillID[i]));
    for (int slot = 0; slot < Roles::kSkillBarSlots; ++slot) {
        // vecJinenglan may hold fewer records than the bar has slots: with two in it, slots 0 and
        // 1 show icons and slot 2 is cleared.
        const bool filled = slot < std::ssize(role.vecJinenglan);
        barIcons_[slot]->setPicture(filled ? iconOfRecord(role.vecJinenglan[slot]) : "");
    }
}

int JinengLayer::skillAt(Vec2 point) const {
    for (int i = 0; i < Skill::kSkillCount; ++i) {
        // frame() is compared with a point that onTouch has already converted to the panel's
        // space, the icons' parent.
        if (gridIcons_[i]->frame().contains(point)) return currentRole().vecSkillID[i];
    }
    return 0;
}

void JinengLayer::onTouch(const Touch& touch) {
    const Vec2 point = panel_->toLocal(touch.point);
    if (touch.phase == TouchPhase::Began) return beginTouch(point);
    if (touch.phase == TouchPhase::Moved) {
        if (!m_bDragging) return;
        // The icon stays hidden until the finger has moved more than 10 units, so a tap does not
        // flash it. Once shown, it stays until the touch ends, even if the finger returns.
        if ((point - m_beginPoint).length() > kTapReach) m_pDragIcon->setVisible(true);
        m_pDragIcon->setPosition(point);
        return;
    }
    if (touch.phase == TouchPhase::Ended) endTouch(point);
    // Reached by every phase other than Began and Moved, so a touch that does not finish normally
    // ends the drag without dropping anything.
    m_bDragging = false;
    m_pDragIcon->setVisible(false);
}

void JinengLayer::beginTouch(Vec2 point) {
    m_beginPoint = point;
    m_iDragskillID = skillAt(point);
    // A touch beside the grid passes record 0 here, so the answer for 0 decides whether it starts
    // a drag.
    m_bDragging = !book_.jinengLock(m_iDragskillID);
    if (m_bDragging) m_pDragIcon->setPicture(iconOfRecord(m_iDragskillID));
}

void JinengLayer::endTouch(Vec2 point) {
    const int record = skillAt(point);
    // Selection does not depend on m_bDragging, so a locked skill can still be tapped to read its
    // details.
    if (record != 0 && (point - m_beginPoint).length() < kTapReach) {
        m_iCurselectskillID = record;
        refreshSkillInfo();
    }
    // Runs after a tap too; fangruJinenglan does nothing unless the point is near a bar slot.
    if (m_bDragging) fangruJinenglan(point, m_iDragskillID);
}

void JinengLayer::fangruJinenglan(Vec2 point, int record) {
    log::debug("JinengLayer::fangruJinenglan()_id=%d", record);
    for (int slot = 0; slot < Roles::kSkillBarSlots; ++slot) {
        const Vec2 miss = point - kSlotPlaces[slot];
        // The reach is a square, tested on each axis. A drop at (440, 80) misses slot 0 by 39 and
        // 27 and lands in it. Slots are 110 apart, so their 80-wide squares cannot overlap and at
        // most one matches.
        if (std::abs(miss.x) > kDropReach || std::abs(miss.y) > kDropReach) continue;
        book_.putOnBar(slot, record);
        return refreshCharacter();
    }
}

void JinengLayer::menuKuangcallback(int slot) {
    book_.takeOffBar(slot);
    refreshCharacter();
}

void JinengLayer::menuLvlupcallback() {
    log::debug("JinengLayer::menuLvlupcallback()m_iCurselectskillID=%d", m_iCurselectskillID);
    // The answer replaces the selection, since the skill's next level may be another record; the
    // details and the next press then work on that one.
    m_iCurselectskillID = book_.learn(m_iCurselectskillID);
    refreshSkillInfo();
}

void JinengLayer::menuResetcallback() {
    log::debug("JinengLayer::menuResetcallback()");
    // Only the Possible verdict asks a question, so msgCallback can reset without looking at its
    // tag.
    switch (book_.resetVerdict()) {
        case SkillBook::Reset::NothingSpent:
            add(MessageBox::create("当前无法重置", true));
            break;
        case SkillBook::Reset::InBattle:
            add(MessageBox::create("副本战斗中无法重置", true));
            break;
        case SkillBook::Reset::TooFewStones:
            add(MessageBox::create("钻石不足100无法重置", true));
            break;
        case SkillBook::Reset::Possible:
            add(MessageBox::ask("是否重置技能\n将消耗100钻石", kNoTag,
                                [this](int tag, bool ok) { msgCallback(tag, ok); }));
            break;
    }
}

void JinengLayer::menuBackcallback() {
    goTo(Screen::Hub);
}

void JinengLayer::msgCallback(int /*tag*/, bool ok) {
    if (!ok) return;
    book_.reset();
    // The record chosen before may be of a level that the reset took away, so the selection
    // returns to the first initial skill.
    m_iCurselectskillID = Skill::kInitialRecords.front();
    refreshSkillInfo();
}
