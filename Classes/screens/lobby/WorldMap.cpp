/*
 * Builds the hub and routes its taps to the other screens. The build steps depend on their order:
 * buildStatus makes the panel that the balances and several buttons are placed by, and
 * buildButtons makes the three buttons that buildMarkers decorates. Yes-or-no questions all pass
 * through ask and come back to msgCallback, told apart by their tag. The coin and stone labels are
 * written only by refreshBalances, which has to follow any change of the balances made here.
 */
#include "screens/lobby/WorldMap.h"

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Stage.h"
#include "rules/character/StoneExchange.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "screens/lobby/HubBuildings.h"
#include "widgets/MessageBox.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

enum Question { kReselect = 10000, kExchange, kRecharge };

// Gives a finished building its handler and returns it, so it can be added in one expression. The
// handler is a plain function pointer, so it cannot carry this screen's state.
Button* calling(void (*handler)(), Button* button) {
    button->setOnTap(handler);
    return button;
}

}  // namespace

Scene* WorldMap::createScene() {
    Scene* scene = Scene::create();
    scene->add(create());
    scene->add(Sprite::create("bg_world.jpg"), {.at = windowCenter(), .z = -1});
    return scene;
}

bool WorldMap::setUp() {
    listenForBackKey();
    // Starts the hub's track only in silence, which is why character selection stops its own music
    // before coming here.
    if (audio::currentMusic().empty()) audio::playMusic("sound/bgm2.mp3");
    openSchedule();
    setScale(Config::getInstance()->fScale);

    buildStatus();
    buildBalances();
    buildButtons();
    buildMarkers();
    return true;
}

void WorldMap::buildStatus() {
    const Roles& role = currentRole();
    panel_ = Sprite::create("8.png");
    // Half the scaled size, so the panel's centre lies just far enough in for it to touch the top
    // left corner.
    const Vec2 half = panel_->size().center() * Config::getInstance()->fScale;
    add(panel_, {.at = {half.x, height() - half.y}, .z = 1, .tag = 98});

    // The bars are only 15 apart, so their figures shrink until they clear each other.
    const TextBox bar{.height = 18.5, .maxWidth = 180, .down = Align::Center};
    // The same number goes on both sides, so the gauges read as full: a maximum of 250 gives
    // 250/250.
    const auto gauge = [&](int maximum, int y) {
        panel_->add(Label::create(format("%d/%d", maximum, maximum), bold(18).withOutline(), bar),
                    {.at = {242, y}});
    };
    gauge(role.maxHP(), 70);
    gauge(role.maxMP(), 55);
    panel_->add(Label::create(role.strName, bold(22), {.maxWidth = 156}),
                {.at = {173, 95}, .anchor = anchor::kLeft, .z = 2});

    // The badge is added to the layer, not to the panel, so its place is worked out from the
    // panel's position.
    const Vec2 badge = panel_->position() + Vec2{-145, -50};
    add(Sprite::create("6.png"), {.at = badge, .z = 5});
    add(Label::create(std::to_string(role.iLevel), bold(24), {.maxWidth = 36}),
        {.at = badge, .z = 6});
}

void WorldMap::buildBalances() {
    coinText_ = panel_->add(Label::create("", bold(21), {.maxWidth = 128}),
                            {.at = {165, 20}, .anchor = anchor::kLeft, .z = 2, .tag = 98});
    Sprite* backing =
        panel_->add(Sprite::create("bg_stone.png"),
                    {.at = {135, -10}, .anchor = anchor::kTopLeft, .z = 2, .scale = 0.9});
    m_pStoneText = backing->add(Label::create("", bold(21), {.maxWidth = 138}),
                                {.at = {35, 15}, .anchor = anchor::kLeft, .z = 1});
    // Both labels are created empty, so this first call gives them their text.
    refreshBalances();

    const ButtonLook plus = twoStates("mining/zengjiatili");
    panel_->add(Button::create(plus, [this] { btnAddcoincallback(); }),
                {.at = {315, 20}, .z = 5, .scale = 0.9});
    panel_->add(Button::create(plus, btnAddstonecallback),
                {.at = {315, 0}, .anchor = anchor::kTop, .z = 5, .scale = 0.9});
}

void WorldMap::buildButtons() {
    const Config& config = *Config::getInstance();
    Menu* menu = add(Menu::create(), {.z = 3});
    // Made ahead of its turn because its width is the measure for all four columns.
    Button* altar = hubBuildings::altar();
    // Four altar widths and five equal gaps fill the screen. With a width of 1320 and an altar of
    // 280 the gap is 40, so column 0 is centred at 40 + 140 = 180 and column 3 at 160 + 980 =
    // 1140, also 180 from its edge.
    const float gap = (width() - 4 * altar->width()) / 5;
    const auto column = [&](float index) {
        return (index + 1) * gap + (index + 0.5) * altar->width();
    };

    dungeonButton_ = menu->add(calling(menuFuben, hubBuildings::dungeonGate()),
                               {.at = {column(3), 0.32 * height()}});
    menu->add(calling(menuJineng, hubBuildings::mageTower()), {.at = {column(1), 0.55 * height()}});
    menu->add(calling(menuHecheng, altar), {.at = {column(0), 0.32 * height()}});
    menu->add(calling(menuQianghua, hubBuildings::forge()), {.at = {column(2), 0.57 * height()}});

    // Hidden while a fight is on, so the player cannot switch characters from here in the middle
    // of a run.
    Button* leave = Button::create(twoStates("btn_return"), [this] { menuToSelectLayer(); });
    menu->add(leave, {.at = Vec2{width(), height()} -
                            Vec2{leave->width(), leave->height()} * config.fScale,
                      .visible = !config.bFighting});
    portraitButton_ =
        menu->add(Button::create({portraitOf(currentRole().cProfession)}, menuRenwushuxing),
                  {.at = panel_->position() + Vec2{-97, 2}, .scale = 0.8});

    // Created before its neighbours because its width fixes where the row of icons begins; the
    // other two follow at steps of 100.
    tasksButton_ = Button::create(twoStates("DailyTasks/libao"), menuTask);
    const Vec2 icons = panel_->position() + Vec2{panel_->width() / 2 + tasksButton_->width(), 0};
    menu->add(Button::create(twoStates("DailyTasks/chongzhi"), menuChongzhi),
              {.at = icons + Vec2{200, 0}});
    menu->add(calling(menuShop, hubBuildings::stall()),
              {.at = {windowCenter().x, 0.22 * height()}});
    menu->add(Button::create(twoStates("mining/icon"), menuWakuang), {.at = icons + Vec2{100, 0}});
    menu->add(tasksButton_, {.at = icons});
}

void WorldMap::buildMarkers() {
    // The glow appears only if there is something to claim when the hub is built; nothing here
    // updates it later.
    if (DailyTasksDateInstance::getInstance()->canLingQu()) {
        add(Sprite::create("DailyTasks/libaoguang.png"), {.at = tasksButton_->position()})
            ->run(act::forever({act::blink(0.5)}));
    }
    // Both are required, so a character that has levelled up but has no points left gets no
    // marker.
    if (currentRole().bLevelUp && currentRole().iAttributePoints >= 1) {
        add(Sprite::create("7.png"), {.at = portraitButton_->position(), .z = 4})
            ->run(act::forever({act::fadeOut(1), act::fadeIn(1)}));
    }
    add(NewPlayerHelper::create(WORLD_MAP));
    if (NewPlayerHelper::getIsFirstPlay(GUA_JI)) {
        // Measured from the gate's own size: a gate 300 wide and 200 high puts the hand 90 to the
        // left of its centre and 80 below.
        const Vec2 offset{-0.3 * dungeonButton_->width(), 20 - dungeonButton_->height() / 2};
        add(pointingHand({}), {.at = dungeonButton_->position() + offset, .z = 4});
    }
}

void WorldMap::refreshBalances() {
    coinText_->setText(std::to_string(currentRole().iCoin));
    m_pStoneText->setText(std::to_string(currentRole().iStone));
}

void WorldMap::open(Screen screen) {
    playClick();
    goTo(screen);
}

void WorldMap::menuFuben() {
    playClick();
    // When a fight layer already exists, popping the hub returns to the scene beneath it; going to
    // the dungeon screen would open a new one instead.
    if (Config::getInstance()->bFightLayerBuilt) {
        log::debug("副本存在popscene");
        Stage::shared().pop();
    } else {
        log::debug("副本不存在进入新副本");
        goTo(Screen::Dungeon);
    }
}

void WorldMap::menuToSelectLayer() {
    ask("是否重新选择角色", kReselect);
}

void WorldMap::btnAddcoincallback() {
    // The balance decides which question is asked: 50 stones or more lead to the exchange, fewer
    // to the recharge screen.
    if (stoneExchange::affordable(currentRole())) {
        ask("是否消耗50钻石兑换20000金币？", kExchange);
    } else {
        ask("您的钻石不足50无法兑换，是否充值", kRecharge);
    }
}

void WorldMap::ask(const char* question, int tag) {
    add(MessageBox::ask(question, tag, [this](int asked, bool ok) { msgCallback(asked, ok); }));
}

void WorldMap::msgCallback(int tag, bool ok) {
    // A refusal ends every question the same way, with nothing changed.
    if (!ok) return;
    if (tag == kReselect) {
        // Silence here lets character selection start its own track, since it leaves playing music
        // alone.
        audio::stopMusic();
        goTo(Screen::Selection);
    } else if (tag == kExchange) {
        exchangeStones();
    } else if (tag == kRecharge) {
        goTo(Screen::Recharge);
    }
}

void WorldMap::exchangeStones() {
    // The trade comes first, so that the refresh at the end reads the new balances.
    stoneExchange::trade(currentRole());
    // The notice rises for 1 s, fades for 0.5 s and then removes itself, so repeated exchanges
    // leave no labels behind.
    add(Label::create("金币x20000", regular(40, {8, 252, 35}).withOutline()),
        {.at = {windowCenter().x, 0.65 * height()}, .z = 20})
        ->run(act::sequence({act::moveBy(1, {0, 80}), act::fadeOut(0.5), act::removeSelf()}));
    refreshBalances();
}
