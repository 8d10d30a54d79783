#pragma once

#include "engine/scene/Scene.h"
#include "widgets/DiyHandler.h"

/// The title screen. A tap anywhere goes on to character selection.
class TitleLayer : public DiyHandler {
public:
    static engine::Scene* createScene();
    static TitleLayer* create() { return engine::make<TitleLayer>(); }

private:
    bool setUp() override;
    static void menuQQLogin();
};
