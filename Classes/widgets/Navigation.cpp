/*
 * Has scenes built by an installed function and hands them to the stage, so `setSceneBuilder` must
 * run before the first `goTo` or `pushScreen`.
 */
#include "widgets/Navigation.h"

#include "engine/platform/Audio.h"
#include "engine/scene/Stage.h"

namespace {

engine::Scene* (*buildScene)(Screen) = nullptr;

}  // namespace

void setSceneBuilder(engine::Scene* (*build)(Screen)) {
    buildScene = build;
}

void goTo(Screen screen) {
    engine::Stage::shared().replace(buildScene(screen));
}

void pushScreen(Screen screen) {
    engine::Stage::shared().push(buildScene(screen));
}

void playClick() {
    engine::audio::playEffect("sound/eff1.mp3");
}
