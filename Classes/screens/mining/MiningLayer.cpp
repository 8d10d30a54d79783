/*
 * Builds the cavern screen and keeps its time. Ores, shard panel and stamina plate are children of
 * the backdrop _bg, so it is made first. A schedule advances _nowTime each second, and from it the
 * stamina is regenerated and an open tip updated; the ores keep clocks of their own. A harvested
 * ore calls runShuiJing(), which redraws the stamina and the shard counter and sends the shards
 * flying.
 */
#include "screens/mining/MiningLayer.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "rules/mining/Stamina.h"
#include "screens/mining/Countdown.h"
#include "screens/mining/Mineral.h"
#include "screens/mining/ShardPanel.h"
#include "widgets/MessageBox.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"
#include "widgets/TipBox.h"

using namespace engine;

namespace {

/// Where an ore sits on the backdrop.
struct Ledge {
    Vec2 position;
    float tilt = 0;
};

constexpr std::array<Ledge, Roles::kOreCount> kLedges{{
    {{224.7, 373.19}},
    {{222.17, 622.13}},
    {{410.94, 494.08}},
    {{428.72, 639.37}, 16},
    {{538.91, 346.41}},
    {{679.02, 637.15}, 18},
    {{697.32, 463.65}},
    {{820.83, 330.3}},
    {{946.11, 487.81}, -11},
    {{1025.76, 334.78}, 16},
    {{1065.14, 604.16}},
    {{1160.9, 462.76}},
}};

constexpr int kStaminaTextTag = 3000;
constexpr int kStaminaTipTag = 123;
constexpr double kShardSpeed = 2000;  ///< Units a second.

std::string staminaTipText(std::int64_t secondsLeft) {
    const Countdown left(secondsLeft);
    return format("每3分钟回复一点体力。      %02d:%02d", left.minutes, left.seconds);
}

}  // namespace

Scene* MiningLayer::createScene() {
    Scene* scene = Scene::create();
    // The layer goes in as the scene's first child, which is where Mineral.cpp looks for it.
    return scene->add(create()) ? scene : nullptr;
}

bool MiningLayer::setUp() {
    openSchedule();
    _bg = add(Sprite::create("mining/bg.jpg"), {.at = size().center()});
    initMineral();
    initDuiHuan();
    add(Sprite::create("mining/beijingshang.png"), {.at = _bg->position(), .z = 2});
    _bg->add(Button::create(twoStates("mining/btnback"), [this] { btnBackCallback(); }),
             {.at = {1176.09, 723.63}});
    buildStaminaPlate();

    // Set before the first refNowTime(), so that stamina is worked out from the device's time and
    // not from 0. The plate must exist by then, because showStamina() writes to its label.
    _nowTime = static_cast<double>(clock::now());
    refNowTime(0);
    schedule("stamina", 1, [this](double seconds) { refNowTime(seconds); });
    fitWindow();
    return true;
}

void MiningLayer::initMineral() {
    for (int index = 0; index < Roles::kOreCount; ++index) {
        const Ledge& ledge = kLedges[index];
        Mineral* mineral = _bg->add(
            Mineral::create(ore::kindAt(currentRole(), index)),
            {.at = ledge.position, .tag = Mineral::kFirstTag + index, .rotation = ledge.tilt});
        // Both calls need the ore to be added already: setRefTime() finds its index by the tag and
        // refLabelRot() reads the rotation, and add() is given both.
        mineral->setRefTime();
        mineral->refLabelRot();
        _vecMineral.push_back(mineral);
    }
}

void MiningLayer::initDuiHuan() {
    _shuiJingKuang = _bg->add(ShardPanel::create(*this), {.at = {_bg->width() / 2, 131.43}});
}

void MiningLayer::buildStaminaPlate() {
    Button* plate = Button::create({"mining/tili.png"});
    const Vec2 corner{plate->width() / 2 + 20, height() - plate->height() / 2 - 10};
    // The corner is worked out in this layer's coordinates but the plate hangs on the backdrop, so
    // the backdrop's origin is taken off. With an origin at x = -50, a corner at x = 120 becomes
    // 170.
    _bg->add(plate, {.at = corner - _bg->frame().origin});
    plate->setOnTouch([this](const Touch& touch) { msgBoxTiLiCallback(touch); });

    _tiLiLabel = plate->add(Label::create("", bold(25), {.maxWidth = 108}),
                            {.at = {48.36, 31.5}, .anchor = anchor::kLeft, .tag = kStaminaTextTag});
    plate->add(Button::create(twoStates("mining/zengjiatili"), [this] { btnBuyTiLiCallback(); }),
               {.at = {180.12, 31.6}});
    showStamina();
}

void MiningLayer::fitWindow() {
    const float scale = Config::getInstance()->fScale;
    setScale(scale);
    log::debug("fScale:%f", scale);
    if (scale == 1) return;
    // Scaled down, the backdrop would leave bars above and below; a taller one stands in for it.
    _bg->setOpacity(0);
    // The ores and the panel are children of the backdrop, so it stays in place, above bg2.jpg at
    // 0 and under beijingshang.png at 2.
    _bg->setZ(1);
    add(Sprite::create("mining/bg2.jpg"), {.at = size().center(), .z = 0});
}

void MiningLayer::runShuiJing(const ore::Yield& yield, Vec2 from) {
    showStamina();
    _shuiJingKuang->showCount(yield.colour);

    // The shards are added to this layer, not to the backdrop, so both ends of the flight go
    // through window coordinates into the layer's.
    const Vec2 start = toLocal(_bg->toWindow(from));
    const Vec2 counter = _shuiJingKuang->counterPoint(yield.colour);
    const Vec2 target = toLocal(counter);
    const Vec2 onBackdrop = _bg->toLocal(counter);
    log::debug("type : %d 数量 : %d Point X:%f  Y:%f", yield.colour, yield.count, onBackdrop.x,
               onBackdrop.y);
    // Shard i sets off after 0.3 + 0.2 * i seconds and flies at a constant speed: the third leaves
    // at 0.7 seconds and, over 1000 units, lands at 1.2. A count of 0 sends none.
    for (int i = 0; i < yield.count; ++i) {
        add(Sprite::create(ShardPanel::iconOf(yield.colour)), {.at = start, .z = 200})
            ->run(act::sequence({act::wait(0.3 + 0.2 * i),
                                 act::moveTo((target - start).length() / kShardSpeed, target),
                                 act::removeSelf()}));
    }
}

void MiningLayer::handle_refresh_layer() {
    _nowTime = static_cast<double>(clock::now());
    for (Mineral* mineral : _vecMineral) mineral->resetClock();
}

void MiningLayer::refNowTime(double seconds) {
    _nowTime += seconds;
    if (stamina::regenerate(currentRole(), _nowTime)) showStamina();
    refreshStaminaTip();
}

void MiningLayer::showStamina() {
    _tiLiLabel->setText(format("%d/%d", currentRole().iTiLi, stamina::kFull));
}

void MiningLayer::refreshStaminaTip() {
    if (TipBox* tip = TipBox::getShowingTipBox(_bg)) {
        tip->setInfo(staminaTipText(stamina::secondsToNextPoint(currentRole(), _nowTime)));
    }
}

void MiningLayer::msgBoxTiLiCallback(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) return;
    // The tag check keeps further taps from stacking tips. The full period is only a first text;
    // refreshStaminaTip() below puts in the time really left without waiting for the next tick.
    if (!_bg->child(kStaminaTipTag)) {
        const std::string text = staminaTipText(stamina::kSecondsPerPoint);
        _bg->add(TipBox::create("", text, _bg->toLocal(touch.point), false),
                 {.z = 999, .tag = kStaminaTipTag});
    }
    refreshStaminaTip();
}

void MiningLayer::btnBuyTiLiCallback() {
    // Only Offer::Open leads to a question, and the stamina is bought in its callback once the
    // player agrees.
    switch (stamina::offer(currentRole())) {
        case stamina::Offer::AlreadyFull:
            add(MessageBox::create("您的体力已满", true));
            break;
        case stamina::Offer::TooFewStones:
            add(MessageBox::create("钻石不足，无法购买，快去充值吧", true));
            break;
        case stamina::Offer::Open:
            add(MessageBox::ask(
                format("是否消耗%d钻石购买%d体力?", stamina::kPackPrice, stamina::kPackPoints),
                kNoTag, [this](int, bool ok) { msgBoxGouMaiTiLiCallback(ok); }));
            break;
    }
}

void MiningLayer::msgBoxGouMaiTiLiCallback(bool ok) {
    if (!ok) return;
    stamina::buyPack(currentRole());
    showStamina();
}

void MiningLayer::btnBackCallback() {
    goTo(Screen::Hub);
}
