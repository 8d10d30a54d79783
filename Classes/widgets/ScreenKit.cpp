/*
 * Offers stateless helpers for building screens: scenes, button looks, decorations and picture
 * names. Some return a new node that the caller still has to add, while `showPressHighlight` and
 * `dimBehind` attach theirs to the node they are given.
 */
#include "widgets/ScreenKit.h"

#include <array>

#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kHighlightTag = 200;

constexpr std::array<Color, 5> kQualityColors{
    {{255, 255, 255}, {70, 188, 67}, {141, 215, 228}, {174, 50, 211}, {217, 15, 21}}};

}  // namespace

Vec2 windowCenter() {
    const Config& config = *Config::getInstance();
    // Both halves are cut to whole units: a width of 805 gives 402.
    return {config.iWinWidth / 2, config.iWinHeight / 2};
}

Scene* dimmedScene(Node* screen, const std::string& backdrop) {
    Scene* scene = Scene::create();
    scene->add(screen);
    scene->add(Sprite::create(backdrop), {.at = windowCenter(), .z = -2});
    scene->add(Sprite::create("mengban.png"), {.at = windowCenter(), .z = -1, .tag = kMaskTag});
    return scene;
}

ButtonLook twoStates(const std::string& stem) {
    return {stem + "N.png", stem + "S.png"};
}

ButtonLook threeStates(const std::string& stem) {
    return {stem + "N.png", stem + "S.png", stem + "D.png"};
}

Button* closeButton(std::function<void()> onTap) {
    return Button::create(twoStates("btn_cha"), std::move(onTap));
}

void showPressHighlight(Button& button, const Touch& touch, const std::string& picture,
                        int opacity) {
    if (touch.phase == TouchPhase::Moved) return;
    // Any phase but a move first takes the old highlight off. So a new touch never stacks a second
    // one, and each phase that ends a touch clears it.
    button.removeChild(kHighlightTag);
    if (touch.phase != TouchPhase::Began) return;
    button.add(Sprite::create(picture),
               {.at = button.size().center(), .tag = kHighlightTag, .opacity = opacity});
}

Sprite* pointingHand(Vec2 target) {
    Sprite* hand = Sprite::create("shou.png");
    hand->setRotation(45);
    // The offset follows the picture's size: for a hand of 80 by 100 and a target at (300, 400)
    // the position is (260, 320). The two moves cancel out, so the hand does not drift.
    hand->setPosition(target - Vec2{hand->width() / 2, hand->height() * 0.8});
    hand->run(act::forever({act::moveBy(0.5, {30, 30}), act::moveBy(0.5, {-30, -30})}));
    return hand;
}

Sprite* dimBehind(Label& label, Size size) {
    Sprite* strip =
        label.add(Sprite::create("mengban.png"), {.at = label.size().center(), .z = -1});
    strip->crop({{0, 0}, size});
    return strip;
}

Color qualityColor(int quality, Color otherwise) {
    // Qualities count from 1 and the table from 0: quality 5 reads entry 4, while 0 and 6 give
    // `otherwise`.
    return quality >= 1 && quality <= 5 ? kQualityColors[quality - 1] : otherwise;
}

std::string iconOf(const Equipment& item) {
    return format("equipitem/equip_%d.png", item.iIconID);
}

std::string iconOf(const Skill& skill) {
    return format("jinengitem/%d.png", skill.iIconID);
}

std::string portraitOf(int hero) {
    return format("head_%d.png", hero);
}
