/*
 * Runs one ore through its cycle of ready, mined and growing back. A tick each second advances the
 * ore's own clock, and refTimeLabelString() picks the look from that time and _refTime. A tap pays
 * the stamina first, then blocks the screen's touches and starts a chain of animations that ends
 * in mineralLoadTexture(). That last step harvests, reads the new time and kind back from the
 * character, and lifts the block.
 */
#include "screens/mining/Mineral.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Particles.h"
#include "model/Config.h"
#include "model/Random.h"
#include "screens/mining/Countdown.h"
#include "screens/mining/MiningLayer.h"
#include "widgets/MessageTip.h"

using namespace engine;

namespace {

// Indexed by MineralType, so the order has to follow that enum.
constexpr std::array<const char*, Roles::kOreKinds> kOrePictures{
    "mining/jinkuang.png", "mining/yinkuang.png", "mining/tongkuang.png"};
constexpr Size kOreSize{120, 110};
constexpr Color kCountdownColor{49, 209, 243};
constexpr const char* kCountdownOver = "资源重生 00:00";
constexpr int kBlockerTag = 987456;

/// Where the pickaxe is at either end of a swing.
struct Pose {
    Vec2 position;
    float rotation;
};
constexpr Pose kLifted{{184.77, 100.89}, 45};
constexpr Pose kStruck{{133.97, 44.23}, 0};
constexpr int kBlows = 5;
constexpr double kSwingSeconds = 0.2;
constexpr double kFadeSeconds = 0.15;

const char* getChongShengImagePath(std::int64_t remaining) {
    return remaining <= ore::kRegrowthSeconds / 2 ? "mining/shengzhang1.png"
                                                  : "mining/shengzhang2.png";
}

// Relies on the mining layer being the first child of the running scene, as
// MiningLayer::createScene() adds it. The cast gives null on any other screen, so callers must
// check the result.
MiningLayer* miningScreen() {
    const Scene* scene = Stage::shared().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<MiningLayer*>(scene->children().front().get());
}

/// While false, a sheet over the whole screen swallows every touch.
void setTouchEnable(bool enable) {
    MiningLayer* screen = miningScreen();
    if (!screen) return;
    if (enable) {
        screen->removeChild(kBlockerTag);
    } else {
        // The z just below INT_MAX puts the sheet over the layer's other children, and the tag is
        // how the enabling call finds it again.
        screen->add(Layer::create(), {.z = INT_MAX - 1, .tag = kBlockerTag})
            ->setTouches(Touches::Swallowed);
    }
}

}  // namespace

Mineral* Mineral::create(MineralType kind) {
    auto* mineral = make<Mineral>();
    // The kind has to be set first, because initMineral() makes the button from that kind's
    // picture. The glint does not exist yet at this point, hence the null check in
    // setMineralType().
    mineral->setMineralType(kind);
    mineral->initMineral();
    return mineral;
}

void Mineral::initMineral() {
    setSize(kOreSize);
    _mineralBtn = add(Button::create({getMineralNImagePath()}, [this] { btnCallback(); }));
    // Starts with a full text so that the label has a height to be placed by in the next
    // statement.
    _refTimeLabel = Label::create(kCountdownOver, bold(25, kCountdownColor).withOutline());
    _mineralBtn->add(_refTimeLabel, {.at = {width() / 2, _refTimeLabel->height() + 20},
                                     .anchor = anchor::kBottom});
    buildGlint();
    schedule("clock", 1, [this](double seconds) { refNowTime(seconds); });
}

void Mineral::buildGlint() {
    // Each ore has a pause of its own, so that they glint out of step.
    const double pause = rng::below(100) / 10.0;
    _guangSprite = _mineralBtn->add(Sprite::create("mining/guang10.png"), {.at = {48, 57}, .z = 1});
    // The pause comes before and after the frames, so a draw of 37 gives 3.7 seconds of wait on
    // either side and 7.4 between two glints.
    _guangSprite->run(act::forever(
        {act::wait(pause), act::animate("mining/guang%d.png", 1, 10, 0.11), act::wait(pause)}));
}

void Mineral::setMineralType(MineralType kind) {
    _mineralType = kind;
    if (kind == MINERAL_COPPER && _guangSprite) _guangSprite->setVisible(false);
}

void Mineral::setRefTime() {
    _refTime = currentRole().vecMineralRefTime[index()];
    log::debug(" setRefTime _refTime %ld", _refTime);
    // Uses the device's time directly, since _nowTime is still 0 before the first tick.
    refTimeLabelString(clock::now());
}

void Mineral::refLabelRot() {
    _refTimeLabel->setRotation(-rotation());
}

void Mineral::resetClock() {
    _nowTime = static_cast<double>(clock::now());
}

void Mineral::refNowTime(double seconds) {
    if (_nowTime <= 0) resetClock();
    _nowTime += seconds;
    refTimeLabelString(static_cast<std::int64_t>(_nowTime));
}

void Mineral::refTimeLabelString(std::int64_t now) {
    const bool ready = ore::isReady(_refTime, now);
    if (ready) {
        showReady();
    } else {
        showRegrowing(ore::secondsLeft(_refTime, now));
    }
    _mineralBtn->setEnabled(ready);
    _refTimeLabel->setVisible(!ready);
    _guangSprite->setVisible(ready && _mineralType != MINERAL_COPPER);
}

void Mineral::showReady() {
    _refTimeLabel->setText(kCountdownOver);
    _mineralBtn->setLook({getMineralNImagePath()});
    // An ore of a damaged kind has no picture to take its size from, and only mining mends it.
    _mineralBtn->setSize(kOreSize);
}

void Mineral::showRegrowing(std::int64_t remaining) {
    const Countdown left(remaining);
    // The first zero is fixed text, so the minutes must stay a single digit: 299 seconds left
    // reads 04:59.
    _refTimeLabel->setText(format("资源重生 0%d:%02d", left.minutes, left.seconds));
    _mineralBtn->setLook({getChongShengImagePath(remaining)});
}

std::string Mineral::getMineralNImagePath() const {
    return ore::checkKind(_mineralType) ? kOrePictures[_mineralType] : "";
}

void Mineral::btnCallback() {
    if (ore::payStamina(currentRole(), index())) {
        setTouchEnable(false);
        swingPickaxe();
    } else if (MiningLayer* screen = miningScreen()) {
        screen->add(MessageTip::create("体力不足 快去购买体力吧!"), {.z = 99999});
    }
}

void Mineral::swingPickaxe() {
    Sprite* pickaxe =
        _mineralBtn->add(Sprite::create("mining/gao.png"), {.at = kLifted.position,
                                                            .anchor = {0.78, 0.2},
                                                            .rotation = kLifted.rotation,
                                                            .opacity = 0});
    pickaxe->setGlobalOrder(1);
    const auto swingTo = [this](const Pose& pose) {
        return act::together({act::call([this] { suiPian(); }),
                              act::rotateTo(kSwingSeconds, pose.rotation),
                              act::moveTo(kSwingSeconds, pose.position)});
    };
    // Five blows of two 0.2 second swings take 2 seconds, and with the fades and the wait the
    // pickaxe is gone after 2.4. swingTo() throws sparks on the way down and on the way up, so
    // there are ten bursts.
    pickaxe->run(act::sequence({
        act::fadeIn(kFadeSeconds),
        act::repeat(kBlows, act::sequence({swingTo(kStruck), swingTo(kLifted)})),
        act::wait(0.1),
        act::fadeOut(kFadeSeconds),
        act::removeSelf(),
        act::call([this] { mineralFadeOut(); }),
    }));
}

void Mineral::suiPian() {
    _mineralBtn->add(Particles::create("mining/stars.plist"), {.at = {53.53, 64.58}, .z = 1});
}

void Mineral::mineralFadeOut() {
    _mineralBtn->run(
        act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { mineralLoadTexture(); })}));
}

void Mineral::mineralLoadTexture() {
    _mineralBtn->run(act::fadeIn(kFadeSeconds));
    Roles& role = currentRole();
    const ore::Yield yield = ore::harvest(role, index(), clock::now());
    _refTime = role.vecMineralRefTime[index()];
    log::debug("_refTime %ld", _refTime);
    // Passing the mining time as the present means that no time has passed yet, so the countdown
    // starts from its beginning.
    refTimeLabelString(_refTime);
    setMineralType(ore::kindAt(role, index()));
    setTouchEnable(true);
    if (MiningLayer* screen = miningScreen()) screen->runShuiJing(yield, position());
}
