/*
 * Runs the character selection screen, where the slots mirror the configuration's list of
 * characters. setUp builds the fixed nodes, and onEnterStage then reads the current index, draws
 * the characters and slides the slots in. m_cCurSelectID holds the choice, with -1 for none. A
 * mere change of selection needs only refreshScene, while a deletion changes the list and so needs
 * refreshSceneData before it. Starting a game commits the selection and goes to the hub.
 */
#include "screens/lobby/SelectRole.h"

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "rules/character/Creation.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "services/FileIO.h"
#include "widgets/MessageBox.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr int kDeleteQuestion = 1001;
// Used both when the mark is first made and when it changes slots, so it sits at the same spot on
// every card.
constexpr Placement kOnSlot{.at = {142, 175}, .z = 2};

int roleCount() {
    return static_cast<int>(Config::getInstance()->listRoles.size());
}

}  // namespace

Scene* SelectRole::createScene() {
    Scene* scene = dimmedScene(create(), "bg_login.jpg");
    Node* mask = scene->child(kMaskTag);
    // The mask starts invisible so that the background darkens over 0.3 s instead of at once.
    mask->setOpacity(0);
    mask->run(act::fadeIn(0.3));
    return scene;
}

bool SelectRole::setUp() {
    log::debug("SelectRole::setUp()");
    // Music that is already playing, such as the title screen's, goes on without a restart.
    if (audio::currentMusic().empty()) audio::playMusic("sound/bgm1.mp3");
    listenForBackKey();
    setScale(Config::getInstance()->fScale);

    Sprite* heading = Sprite::create("itm_select.png");
    add(heading, {.at = {windowCenter().x, height() - 0.75 * heading->height()}, .z = 1});
    buildButtons();
    // The mark hangs on slot 0, so buildButtons must have made the slots by now.
    m_pSelectMark = slots_[0]->add(Sprite::create("btn_selectS.png"), kOnSlot);
    tellOfDamagedFiles();
    return true;
}

void SelectRole::tellOfDamagedFiles() {
    if (const std::optional<std::string> copy = Settings::shared().takeDamagedCopy()) {
        add(MessageBox::create(
            format("设置已损坏,新手引导、任务与\n商城刷新的记录已重置。\n原设置保存为%s。", *copy),
            true));
    }
    if (const std::optional<DamagedSave> damaged = FileIO::takeDamagedSave()) {
        add(MessageBox::create(format("存档已损坏,读出了%d个角色。原存档保存为%s。",
                                      damaged->charactersRead, damaged->keptAs),
                               true));
    }
}

void SelectRole::buildButtons() {
    Menu* menu = add(Menu::create(), {.z = 1, .tag = 200});
    createButton_ = Button::create(threeStates("btn_createrole"), menuCreateRole);
    menu->add(createButton_, {.at = {0.33 * width(), createButton_->height()}, .tag = 207});
    startButton_ = Button::create(threeStates("btn_startgame"), [this] { menuStartGame(); });
    menu->add(startButton_, {.at = {0.66 * width(), startButton_->height()}, .tag = 208});

    // The slots are made before anything is placed, because the columns are worked out from a
    // card's width.
    for (int i = 0; i < Config::kMaxRoles; ++i) {
        slots_[i] = Button::create({"btn_selectN.png"}, [this, i] { menuSelectRole(i); });
    }
    const float card = slots_[0]->width();
    // Centres that leave equal gaps around three cards. With a width of 1200 and cards of 300 the
    // gap is 75, and the centres are 225, 600 and 975. There are three columns, so kMaxRoles must
    // not exceed 3.
    const std::array columns{(width() - card) / 4, windowCenter().x, (3 * width() + card) / 4};
    for (int i = 0; i < Config::kMaxRoles; ++i) {
        // The handler needs no slot number, since only the selected slot's delete button is
        // visible and the deletion goes by the selection.
        deleteButtons_[i] =
            menu->add(Button::create(twoStates("btn_deleterole"), [this] { menuDeleteRole(); }),
                      {.at = {columns[i], 0.23 * height()}, .tag = 201 + i});
    }
    for (int i = 0; i < Config::kMaxRoles; ++i) {
        // The slots begin at 0.8 of the height, above their resting place, and slideIn brings them
        // down to 0.52.
        menu->add(slots_[i], {.at = {columns[i], 0.8 * height()}, .tag = 204 + i});
    }
}

void SelectRole::onEnterStage() {
    log::debug("SelectRole::onEnterStage()");
    DiyHandler::onEnterStage();
    // After loading, the current character is the last one read rather than the one selected.
    m_cCurSelectID = Config::getInstance()->iCurRoleIndex;
    // Makes the saved choice current again before anything is drawn.
    creation::selectRole(m_cCurSelectID);
    log::debug("m_cCurSelectID=%d", m_cCurSelectID);
    refreshSceneData();
    refreshScene();
    slideIn();
}

void SelectRole::slideIn() {
    for (int i = 0; i < Config::kMaxRoles; ++i) {
        const Vec2 rest{slots_[i]->position().x, 0.52 * height()};
        // Each slot starts 0.1 s after its left neighbour, so they land one by one.
        slots_[i]->run(act::sequence({act::wait(0.1 * i), act::moveTo(0.2, rest)}));
    }
    for (Button* button : {createButton_, startButton_}) {
        button->setOpacity(0);
        button->run(act::fadeIn(0.7));
    }
}

void SelectRole::refreshSceneData() {
    log::debug("SelectRole::refreshSceneData()");
    // Removes the previous portraits and lines, which would otherwise pile up under the new ones
    // after a deletion. The selection mark is not in this list and survives.
    for (Node* node : std::exchange(m_listSlotNodes, {})) node->removeFromParent();
    for (int i = 0; i < Config::kMaxRoles; ++i) {
        // Characters fill the slots from the left without gaps: with two of them, slots 0 and 1
        // are used and slot 2 is empty.
        m_bSlotUsed[i] = i < roleCount();
        if (m_bSlotUsed[i]) drawRole(*Config::getInstance()->listRoles[i], *slots_[i]);
    }
}

void SelectRole::drawRole(const Roles& role, Node& slot) {
    m_listSlotNodes.push_back(
        slot.add(Sprite::create(portraitOf(role.iHeadID)), {.at = {142, 260}, .z = 3}));
    const auto line = [&](const std::string& text, int y) {
        m_listSlotNodes.push_back(slot.add(Label::create(text, bold(28), {.maxWidth = 232}),
                                           {.at = {35, y}, .anchor = anchor::kLeft, .z = 3}));
    };
    line(format("姓名:%s", role.strName), 155);
    line(format("等级:%d", role.iLevel), 120);
    line(format("职业:%s", Roles::professionName(role.cProfession)), 85);
    line(role.factionText(), 50);
}

void SelectRole::refreshScene() {
    // With no selection the index is -1, so the mark is hidden, the slot array is not touched and
    // no delete button matches.
    m_pSelectMark->setVisible(m_cCurSelectID >= 0);
    if (m_cCurSelectID >= 0) slots_[m_cCurSelectID]->add(m_pSelectMark, kOnSlot);
    for (int i = 0; i < Config::kMaxRoles; ++i) deleteButtons_[i]->setVisible(i == m_cCurSelectID);
    startButton_->setEnabled(roleCount() > 0);
    createButton_->setEnabled(roleCount() < Config::kMaxRoles);
}

void SelectRole::menuSelectRole(int slot) {
    // Taps on an empty slot or on the one already chosen change nothing, so the selection cannot
    // land on a slot without a character.
    if (!m_bSlotUsed[slot] || m_cCurSelectID == slot) return;
    log::debug("SelectRole::menuSelectRole%d()", slot + 1);
    m_cCurSelectID = slot;
    refreshScene();
}

void SelectRole::menuCreateRole() {
    log::debug("SelectRole::menuCreateRole()");
    if (roleCount() >= Config::kMaxRoles) return;
    playClick();
    goTo(Screen::Creation);
}

void SelectRole::menuStartGame() const {
    if (m_cCurSelectID < 0) return;
    log::debug("m_cSelectRoleID=%d", m_cCurSelectID);
    playClick();
    // The choice becomes current before the hub is built, since the hub draws the current
    // character. Dropping the daily tasks' instance keeps the previous character's from being
    // carried along, and stopping the music lets the hub start its own track.
    creation::selectRole(m_cCurSelectID);
    DailyTasksDateInstance::destroyInstance();
    audio::stopMusic();
    goTo(Screen::Hub);
}

void SelectRole::menuDeleteRole() {
    add(MessageBox::ask("角色删除后不可恢复，\n是否确认删除？", kDeleteQuestion,
                        [this](int tag, bool ok) { msgCallback(tag, ok); }));
}

void SelectRole::msgCallback(int tag, bool ok) {
    if (tag != kDeleteQuestion || !ok) return;
    log::debug("SelectRole::msgCallback() deletes %d", m_cCurSelectID);
    creation::deleteRole(m_cCurSelectID);
    // The list has changed, so the old index may point at another character or past the end; the
    // selection is taken again from the configuration before redrawing.
    m_cCurSelectID = Config::getInstance()->iCurRoleIndex;
    refreshSceneData();
    refreshScene();
}
