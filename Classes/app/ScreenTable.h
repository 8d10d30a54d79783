#pragma once

#include "widgets/Navigation.h"

/// A new scene of that screen.
engine::Scene* buildScene(Screen screen);
