#pragma once

#include "play/Session.h"

/// How far a made-up character has come.
enum class Career { MidGame, Rich };

/// Adds such a character, with the shipped items worn and skills on its bar, and makes it current.
/// The rich one has a full bag and nearly as much money as there can be.
void addCharacter(play::Session& session, Career career);
