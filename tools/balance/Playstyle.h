#pragma once

#include <vector>

#include "model/Roles.h"

namespace balance {

/// How a simulated player builds its character, and which parts of the game it bothers with.
struct Playstyle {
    const char* name = "";
    /// The attributes that its points go to, in turn. Empty for one who spends none.
    std::vector<int Roles::*> points{};
    /// The skills that it wants on the bar, by their numbers from 1 to 24.
    std::vector<int> bar{};
    bool wearsGear = true;
    bool usesForge = true;
};

Playstyle strengthBuild();
Playstyle intellectBuild();
/// Spends and wears nothing.
Playstyle idler();
/// The same points and gear as `style`, but no forge and no skills.
Playstyle withoutForgeAndSkills(Playstyle style);
/// Builds that between them have every skill on the bar.
std::vector<Playstyle> showcaseBuilds();

}  // namespace balance
