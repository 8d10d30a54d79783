#pragma once

#include "rules/battle/Battlefield.h"

/// Plays one round against the present wave. The character acts once, just before the first monster
/// that is still alive at its turn, and on that monster.
void playRound(Battlefield& field);

/// The damage of a normal attack before any dodge or critical hit. Draws once, for the spread.
int rollDamage(int attack, int defence);
