#pragma once

#include "engine/scene/Scene.h"

/// The game's screens. They open each other by these names and include nothing of one another.
enum class Screen {
    Title,
    Selection,
    Creation,
    Hub,
    Dungeon,
    Skills,
    Attributes,
    Enhancement,
    Synthesis,
    Shop,
    Tasks,
    Mining,
    Recharge,
};

/// Tells navigation how scenes are built. The application does this once.
void setSceneBuilder(engine::Scene* (*build)(Screen));

/// Replaces the running scene with a new one of that screen.
void goTo(Screen screen);

/// Covers the running scene, which is kept, with a new one of that screen.
void pushScreen(Screen screen);

/// The sound of a button that changes the screen.
void playClick();
