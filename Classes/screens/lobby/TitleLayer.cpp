/*
 * Shows the title picture with its animated decorations and starts the music. The picture itself
 * is the button, so tapping it plays the click and opens character selection.
 */
#include "screens/lobby/TitleLayer.h"

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"

using namespace engine;

Scene* TitleLayer::createScene() {
    Scene* scene = Scene::create();
    scene->add(create());
    return scene;
}

bool TitleLayer::setUp() {
    audio::playMusic("sound/bgm1.mp3");

    Button* picture =
        add(Menu::create(), {.z = 1})
            ->add(Button::create({"bg_login.jpg"}, menuQQLogin), {.at = size().center()});
    // The two stands mirror each other about x = 683 of the picture, and each one's flame lies
    // behind it by its lower z.
    for (const int x : {400, 966}) {
        picture->add(Sprite::create("latai.png"), {.at = {x, 310}, .z = 2});
        picture->add(Sprite::create("anifire/001.png"), {.at = {x, 375}, .z = 1})
            ->run(act::forever({act::animate("anifire/00%d.png", 1, 15, 0.1)}));
    }

    Sprite* name = Sprite::create("gamename.png");
    // Subtracting half the height puts the top edge of the name, not its centre, at 0.92 of the
    // screen's height.
    add(name, {.at = {width() / 2, 0.92 * height() - name->height() / 2}, .z = 2});
    add(Sprite::create("clickbegin.png"), {.at = {width() / 2, 0.2 * height()}, .z = 2})
        ->run(act::forever({act::fadeOut(0.5), act::fadeIn(0.5)}));

    log::debug("_strPlayerUID : %s", Config::getInstance()->_strPlayerUID);
    return true;
}

void TitleLayer::menuQQLogin() {
    log::debug("TitleLayer::menuQQLogin()");
    playClick();
    goTo(Screen::Selection);
}
