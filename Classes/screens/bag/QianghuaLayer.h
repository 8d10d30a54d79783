#pragma once

#include "engine/scene/Scene.h"
#include "screens/bag/ForgeScreen.h"

/// The enhancement screen: scrolls and coins raise an item's enhancement level.
class QianghuaLayer : public ForgeScreen {
public:
    static engine::Scene* createScene();
    static QianghuaLayer* create() { return engine::make<QianghuaLayer>(); }
    QianghuaLayer();

private:
    bool setUp() override;
};
