/*
 * Lets the player pick a dungeon and send the character into battle on one of its floors. A level
 * is a single number, dungeon times 12 plus floor, which the unlocking, the selection and the
 * battle share. The panel is built once, on first entering the stage, and a confirmed floor adds
 * the battle layer as a child of this screen. From then on the bFighting flag in Config decides
 * whether another battle may start, whether the running marker shows and how the back button
 * leaves. The menu is disabled while the battle view is open, until battleViewClosed() enables it.
 */
#include "screens/dungeon/BigLevel.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/DigitLabel.h"
#include "model/UnixTime.h"
#include "screens/dungeon/Fighting.h"
#include "screens/dungeon/SummaryPanel.h"
#include "services/TableLoader.h"
#include "widgets/MessageBox.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

/// One raw row of "biglevel.txt".
using BigData = TableRow<4>;

constexpr int kFirstDungeonTag = 1000;
// Also the id of the question that menuFighting() asks; msgCallback() subtracts it to get the
// floor back.
constexpr int kFirstFloorTag = 2000;
constexpr int kBattleTag = 20;
// The same number as kBattleTag without a clash, since the badge is looked up on the panel and the
// battle on the screen itself.
constexpr int kBadgeTag = 20;
constexpr int kFirstFloorHandTag = 99;
constexpr int kSecondFloorHandTag = 98;
// The view button and the running marker are moved here when they should not be seen.
constexpr Vec2 kOutOfSight{0, -10000};

/// Three columns that fill the left half of the panel.
Vec2 dungeonPlace(int dungeon, Size panel, Size button) {
    const int row = dungeon / 3;
    // The width left over in the half sets the margins and gaps. With a panel 1000 wide and
    // buttons 100 wide it is 200, so the columns are centred at 150, 300 and 450.
    const double spare = panel.width / 2 - 3 * button.width;
    return {
        spare / 2 + button.width / 2 + (button.width + spare / 4) * (dungeon % 3),
        0.7 * panel.height - button.height / 2 - (0.11 * panel.height + 0.2 * button.height) * row};
}

Vec2 floorPlace(int floor, Size panel, Size button) {
    // Four columns to a row: floor 5 falls in row 1, column 1, and with a button 90 wide its x is
    // 660 + 84 = 744.
    const int row = floor / 4;
    return {660 + (114 - button.width / 3.0) * (floor % 4),
            0.605 * panel.height - 0.14 * panel.height * row};
}

}  // namespace

Scene* BigLevel::createScene() {
    return dimmedScene(create());
}

bool BigLevel::setUp() {
    listenForBackKey();
    setScale(Config::getInstance()->fScale);
    // The clamp keeps a stored level outside the range from indexing past the buttons. Level 30
    // selects dungeon 2 and, by its remainder, floor 6.
    m_iMorenLastlvl = std::clamp(currentRole().iLastLevel, 0, Roles::kFloorCount - 1);
    m_iCurBigLevel = m_iMorenLastlvl / kFloors;
    return true;
}

void BigLevel::onEnterStage() {
    DiyHandler::onEnterStage();
    // The screen enters the stage again after waiting under the hub, and must not build a second
    // panel.
    if (panel_) return;

    panel_ = add(Sprite::create("bg_fuben.png"), {.z = 1, .tag = 10});
    // Starts above the window, from where the move at the end of this method slides it in.
    panel_->setPosition({windowCenter().x, height() + panel_->height() / 2});
    menu_ = panel_->add(Menu::create(), {.z = 1, .tag = 10});
    // The tiles carry their own names; loading only keeps the data directory's copy current.
    loadTable<BigData>("biglevel.txt", kDungeons + 1);

    // The builders read the panel's size and add to its menu, so both must exist by now.
    buildDungeons();
    menu_->add(closeButton([this] { menuBack(); }), {.at = {975, 741}});
    buildFloors();
    panel_->run(act::moveTo(0.3, windowCenter()));
    // Comes after buildFloors(), because the hand points at the first floor's button.
    buildTutorial();
}

void BigLevel::buildDungeons() {
    for (int dungeon = 0; dungeon < kDungeons; ++dungeon) {
        Button* button = Button::create({.normal = format("btn_biglevelN%d.png", dungeon),
                                         .disabled = format("btn_biglevelD%d.png", dungeon)},
                                        [this, dungeon] { menuRefreshMianban(dungeon); });
        m_pBigLevelItem[dungeon] =
            menu_->add(button, {.at = dungeonPlace(dungeon, panel_->size(), button->size()),
                                .tag = kFirstDungeonTag + dungeon});
    }
    // Touches all the dungeon buttons, so it has to wait until the loop has filled the array.
    unlockBigLevel();
    m_pBigLevelH = panel_->add(Sprite::create("biglevelH.png"),
                               {.at = m_pBigLevelItem[m_iCurBigLevel]->position(), .z = 2});
}

void BigLevel::buildFloors() {
    for (int floor = 0; floor < kFloors; ++floor) {
        Button* button =
            Button::create(twoStates("btn_smalllevel"), [this, floor] { menuFighting(floor); });
        m_pSmallLevelItem[floor] =
            menu_->add(button, {.at = floorPlace(floor, panel_->size(), button->size()),
                                .tag = kFirstFloorTag + floor});
        button->add(Label::create(format("第%d层", floor + 1), bold(24, kBlack)),
                    {.at = {28, -21}, .z = 1});
        Sprite* lock = Sprite::create("lock.png");
        m_vecLock[floor] = button->add(lock, {.at = {button->width() - lock->width() / 2, 25}});
    }
    // Needs both the buttons and the locks of all floors.
    unlockLevel();
    // The marker and the view button start out of sight; refreshChaziChankan() brings them in.
    m_pFightingSign = panel_->add(Sprite::create("fighting.png"), {.at = kOutOfSight, .z = 2});
    viewButton_ = menu_->add(Button::create(twoStates("btn_chakan"), [this] { menuChakanCall(); }),
                             {.at = kOutOfSight, .z = 1, .tag = 10});
}

void BigLevel::buildTutorial() {
    add(NewPlayerHelper::create(GUA_JI));
    if (NewPlayerHelper::getIsFirstPlay(ZHAN_DOU)) {
        panel_->add(pointingHand(m_pSmallLevelItem[0]->position()),
                    {.z = 4, .tag = kFirstFloorHandTag});
    }
}

void BigLevel::unlockLevel() {
    for (int floor = 0; floor < kFloors; ++floor) {
        // The frontier itself is open. With iUnlockLevel at 17 and dungeon 1 selected, floors 0 to
        // 5 open, as 12 + 5 = 17.
        const bool open = m_iCurBigLevel * kFloors + floor <= currentRole().iUnlockLevel;
        m_pSmallLevelItem[floor]->setEnabled(open);
        m_vecLock[floor]->setVisible(!open);
    }
}

void BigLevel::unlockBigLevel() {
    for (int dungeon = 0; dungeon < kDungeons; ++dungeon) {
        // Whole division gives the frontier's dungeon: 17 / 12 = 1 opens dungeons 0 and 1.
        m_pBigLevelItem[dungeon]->setEnabled(dungeon <= currentRole().iUnlockLevel / kFloors);
    }
}

void BigLevel::refreshChaziChankan() {
    log::debug("BigLevel::refreshChaziChankan()");
    const bool fighting = Config::getInstance()->bFighting;
    const bool selected = m_iCurBigLevel == m_iMorenLastlvl / kFloors;
    const Node& door = *m_pSmallLevelItem[m_iMorenLastlvl % kFloors];
    // The middle of the floor button's lower edge; the view button hangs below this point and the
    // marker stands on it.
    const Vec2 sill = door.position() - Vec2{0, door.height() / 2};

    // The view button needs only the right dungeon, whereas the marker also needs a running
    // battle.
    viewButton_->setPosition(selected ? sill - Vec2{0, viewButton_->height() / 2} : kOutOfSight);
    m_pFightingSign->setPosition(
        selected && fighting ? sill + Vec2{0, m_pFightingSign->height() / 2} : kOutOfSight);
    if (!fighting) panel_->removeChild(kBadgeTag);
}

void BigLevel::menuRefreshMianban(int dungeon) {
    // Stores the new choice and compares the old one, so pressing the selected dungeon again does
    // not replay the fade.
    if (std::exchange(m_iCurBigLevel, dungeon) == dungeon) return;
    m_pBigLevelH->setPosition(m_pBigLevelItem[dungeon]->position());
    unlockLevel();
    for (int floor = 0; floor < kFloors; ++floor) {
        Button& button = *m_pSmallLevelItem[floor];
        // A quick change of dungeon can arrive during the last fade, which would otherwise run on
        // beside the new one.
        button.stopActions();
        button.setOpacity(0);
        // The floors appear one after another; the last, floor 11, starts after 0.22 seconds and
        // is done at 0.42.
        button.run(act::sequence({act::wait(0.02 * floor), act::fadeIn(0.2)}));
    }
    refreshChaziChankan();
}

void BigLevel::menuFighting(int floor) {
    if (Config::getInstance()->bFighting) {
        add(MessageBox::create("正在战斗中……", true));
        return;
    }
    add(MessageBox::ask("是否进入战斗？", kFirstFloorTag + floor,
                        [this](int tag, bool ok) { msgCallback(tag, ok); }));
}

void BigLevel::msgCallback(int tag, bool ok) {
    if (!ok) return;
    Config& config = *Config::getInstance();
    // The floor comes from the tag and the dungeon from the present selection: tag 2005 in dungeon
    // 3 gives 36 + 5 = 41.
    m_iMorenLastlvl = m_iCurBigLevel * kFloors + tag - kFirstFloorTag;
    config.bFighting = true;
    log::debug("BigLevel::msgCallback %d", m_iMorenLastlvl);
    config.iStartFightTime = unixTime::stored(clock::now());
    addReturnBadge();
    // bFighting must already be true, or this would take off the badge that was just added.
    refreshChaziChankan();
    menu_->setEnabled(false);

    // A run that ended while its view was parked leaves its layer behind. Unless it is removed and
    // forgotten, getInstence() would hand out the old run again.
    if (Fighting* finished = battleLayer()) {
        log::debug("fighting Layer 存在 先删除");
        finished->removeFromParent();
        Fighting::destroyInstence();
    }
    // Missed seconds left from before must not be played into the new run.
    config.iBackgroundTime = config.iLeaveFightTime = 0;
    Fighting* battle = Fighting::getInstence();
    // The layer builds its run from this level when it enters the stage, so the level has to be
    // set before the add.
    battle->setData(m_iMorenLastlvl);
    add(battle, {.z = 2, .tag = kBattleTag});

    if (NewPlayerHelper::getIsFirstPlay(CHAKAN_ZHANDOU)) panel_->removeChild(kFirstFloorHandTag);
    panel_->removeChild(kSecondFloorHandTag);
}

void BigLevel::addReturnBadge() {
    const std::int64_t back = returnTime(BattleTables::loadLevels().level(m_iMorenLastlvl));
    panel_
        ->add(Sprite::create("bg_huiguitime.png"),
              {.at = m_pBigLevelItem[m_iCurBigLevel]->position(), .z = 5, .tag = kBadgeTag})
        ->add(DigitLabel::create(clock::localText(back, "%H:%M"), "number.png", {8, 10}),
              {.at = {71, 78}, .anchor = anchor::kLeft, .z = 1});
}

Fighting* BigLevel::battleLayer() const {
    return child<Fighting>(kBattleTag);
}

void BigLevel::menuChakanCall() {
    Fighting* battle = battleLayer();
    if (!battle) {
        add(MessageBox::create("当前无战斗", true));
        return;
    }
    Config& config = *Config::getInstance();
    // The battle plays the seconds it missed before it is shown, so the view opens on its present
    // state.
    if (config.iLeaveFightTime >= 1) {
        log::debug("BigLevel::menuChakanCall");
        closeSchedule();
        config.bLeaveFight = false;
        battle->handle_refresh_fightinglayer();
    }
    battle->show();
    menu_->setEnabled(false);
}

void BigLevel::battleViewClosed() {
    menu_->setEnabled(true);
    // A running battle keeps its view button. For a finished one the button goes, since
    // Fighting::close() removes the layer right after this call.
    if (Config::getInstance()->bFighting) return;
    viewButton_->setPosition(kOutOfSight);
    if (!NewPlayerHelper::getIsFirstPlay(CLOSE_CHA1) && NewPlayerHelper::getIsFirstPlay(GUAJI_2)) {
        panel_->add(pointingHand({739, 568}), {.z = 4, .tag = kSecondFloorHandTag});
        NewPlayerHelper::create(GUAJI_2);
    }
}

void BigLevel::handle_refresh_fightinglayer() {
    if (Fighting* battle = battleLayer()) battle->handle_refresh_fightinglayer();
}

void BigLevel::menuBack() {
    log::debug("BigLevel::menuBack");
    Config& config = *Config::getInstance();
    // Without a battle the screen is left for good. With one, the hub is pushed on top, so that
    // this screen and its battle layer stay alive underneath.
    if (!config.bFighting) {
        Fighting::destroyInstence();
        return goTo(Screen::Hub);
    }
    openSchedule();
    config.bLeaveFight = true;
    log::debug("压栈方法");
    config.bFightLayerBuilt = true;
    pushScreen(Screen::Hub);
}
