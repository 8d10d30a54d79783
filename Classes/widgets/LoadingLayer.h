#pragma once

#include "engine/scene/Layer.h"

/// The purchase spinner: covers the screen and swallows touches until the host answers.
class LoadingLayer : public engine::Layer {
public:
    /// Removes any earlier spinner.
    static LoadingLayer* create() { return engine::make<LoadingLayer>(); }
    /// Safe at any time; does nothing when no spinner shows.
    static void removeIt();
    ~LoadingLayer() override;

private:
    bool setUp() override;

    static inline LoadingLayer* SLL = nullptr;
};
