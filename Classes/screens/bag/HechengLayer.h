#pragma once

#include "engine/scene/Scene.h"
#include "screens/bag/ForgeScreen.h"

/// The synthesis screen: two matching items, scrolls and coins make one of the next quality.
class HechengLayer : public ForgeScreen {
public:
    static engine::Scene* createScene();
    static HechengLayer* create() { return engine::make<HechengLayer>(); }
    HechengLayer();

private:
    bool setUp() override;
};
