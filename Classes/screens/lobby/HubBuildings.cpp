/*
 * Assembles the hub's buildings as buttons whose decorations run endless animations by themselves.
 * Each function starts from building, which joins the button's looks with its sign, and hangs
 * floating pieces, particles, a fading picture or sparkles on it. The buttons come back without a
 * tap handler or a parent, so the caller must supply both.
 */
#include "screens/lobby/HubBuildings.h"

#include "engine/ui/Particles.h"
#include "model/Random.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace hubBuildings {
namespace {

Button* building(const char* stem, const char* sign, Vec2 signPlace) {
    Button* button = Button::create(twoStates(stem));
    button->add(Sprite::create(sign), {.at = signPlace});
    return button;
}

// Rising and sinking cover the same distance, so the piece comes back to its place each round even
// when the two times differ.
void addFloating(Node& button, const char* picture, Vec2 place, float rise, double up,
                 double down) {
    button.add(Sprite::create(picture), {.at = place})
        ->run(act::forever({act::moveBy(up, {0, rise}), act::moveBy(down, {0, -rise})}));
}

void addSparkle(Node& button, Vec2 place) {
    constexpr Size kCell{80, 80};
    // A draw of 2 gives 0.08 s per cell, and a draw of 5 below gives a pause of 1.5 s.
    const double secondsEach = (rng::below(5) + 6) / 100.0;
    const double pause = (rng::below(10) + 10) / 10.0;
    Sprite* sparkle = button.add(Sprite::create("ani_shanxing.png"), {.at = place, .z = 1});
    // Shows a single cell during the first pause instead of the whole strip.
    sparkle->crop({{}, kCell});
    // With a pause at each end, two passes are separated by twice its length.
    sparkle->run(act::forever(
        {act::wait(pause), act::animateCells(kCell, 11, secondsEach), act::wait(pause)}));
}

}  // namespace

Button* dungeonGate() {
    Button* gate = building("btn_fuben", "itm_fuben.png", {260, 50});
    gate->add(Sprite::create("4.png"), {.at = {150, 154}})
        ->run(act::forever({act::fadeOut(1.3), act::fadeIn(1.3)}));
    return gate;
}

Button* mageTower() {
    Button* tower = building("btn_jineng", "itm_jineng.png", {285, 64});
    tower->add(Particles::create("001.plist"),
               {.at = {tower->width() / 2, tower->height() / 3}, .z = 1});
    return tower;
}

Button* altar() {
    Button* altar = building("btn_hecheng", "itm_hecheng.png", {285, 83});
    // The three rounds last 2.8, 2.3 and 2.7 s, so the pieces drift out of step.
    addFloating(*altar, "1.png", {65, 190}, 14, 1.4, 1.4);
    addFloating(*altar, "1.png", {140, 130}, 10, 1.1, 1.2);
    addFloating(*altar, "1.png", {250, 188}, 12, 1.3, 1.4);
    return altar;
}

Button* forge() {
    Button* forge = building("btn_qianghua", "itm_qianghua.png", {290, 70});
    addFloating(*forge, "3.png", {150, 154}, 10, 1, 1);
    return forge;
}

Button* stall() {
    Button* stall = building("btn_shop", "item_shop.png", {336, 125});
    for (const Vec2 place : {Vec2{108, 182}, {213, 127}, {132, 141}}) addSparkle(*stall, place);
    return stall;
}

}  // namespace hubBuildings
