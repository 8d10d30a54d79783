#pragma once

#include <string>

#include "services/Host.h"

/// Calls a method of the host that may ask the player something in a window of its own, beside the
/// game's, which the window system does not keep in front. So the game takes no input until the
/// host reports, through `endQuestion`, that the question is over. False when the host has no such
/// method, and then nothing is held.
bool askHost(const std::string& method, const Host::Arguments& arguments = {});
