/*
 * Gives tests a stage with one empty scene and a clock that they move by hand. The constructor
 * opens the stage and settles the pushed scene, so a test can use it without waiting for a frame.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/platform/Canvas.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"

/// An empty scene on the stage, with no game.
class StageFixture : public testing::Test {
protected:
    StageFixture() {
        engine::assets::setDirectories({TAVO_ASSET_DIR});
        stage.open(canvas.pixelSize());
        scene = engine::Scene::create();
        stage.push(scene);
        stage.settle();
    }
    // The members still exist here, so scenes that leave can write to `events`.
    ~StageFixture() override { stage.close(); }

    void wait(double seconds) {
        // Rounds to whole frames of 1/45 s, so wait(0.1) advances 5 frames.
        for (long frame = 0; frame < std::lround(seconds * 45); ++frame) stage.advance(1.0 / 45);
    }

    void tap(engine::Vec2 point) {
        stage.input().press(point);
        stage.input().release(point);
    }

    /// A 56 x 56 button that notes its name in `events` when tapped.
    engine::Button* button(const std::string& name) {
        return engine::Button::create({"btn_chaN.png", "btn_chaS.png"},
                                      [this, name] { events.push_back(name); });
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    engine::Canvas canvas{1366, 768};
    engine::Stage& stage = engine::Stage::shared();
    engine::Scene* scene;
    std::vector<std::string> events;
};
