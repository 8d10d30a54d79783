#pragma once

#include "play/Session.h"
#include "play/Words.h"

/// Commands that set a scene up without playing for it.
namespace play {

void makeHero(Session& session, Words& words);
void give(Session& session, Words& words);
void openScreen(Session& session, Words& words);
void skipTutorials(Session& session, Words& words);

}  // namespace play
