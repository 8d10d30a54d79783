#pragma once

#include <string>

#include "model/Roles.h"

/// Making and unmaking characters.
namespace creation {

/// The attributes that a new character starts with.
struct Attributes {
    int strength = 0;
    int intellect = 0;
    int agility = 0;
    int stamina = 0;
    int dodge = 0;
    int luck = 0;
};

/// Draws six values from 1 to 9, in the order above, until they add up to 30 with strength,
/// intellect and stamina at least 3.
Attributes rollAttributes();

/// Draws the three parts of a name from "randomname.txt".
std::string randomName();

enum class NameVerdict { Fine, Taken, Invalid };
NameVerdict judgeName(const std::string& name);

/// Adds a level-1 character without coins or stones to `Config`, and makes it current.
Roles& createRole(const std::string& name, int profession, const Attributes& attributes);

/// Destroys the character at that position, with what the settings keep under its name unless
/// another character bears it. The first one left, if any, becomes current.
void deleteRole(int index);

/// Makes the character at that position current; -1 for none.
void selectRole(int index);

}  // namespace creation
