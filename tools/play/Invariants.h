#pragma once

// What must hold of the game whatever the player does. Each check throws `Failure`.
namespace play {

/// No balance or count is negative, and the worn items are just the bag's entries marked so.
void checkCharacters();

/// There is a scene, and under it nothing but the dungeon of a running battle.
void checkSceneStack();

/// The characters, written as a save and read again, would be written the same. The game is left
/// as it was.
void checkSaveReadsBack();

}  // namespace play
