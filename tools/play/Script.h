#pragma once

#include <iosfwd>
#include <string_view>

#include "play/Session.h"
#include "play/Words.h"

namespace play {

/// Runs one command; docs/play-driver.md lists them. Blank lines and comments do nothing. Throws
/// `Failure` when the command fails, or an asset was found missing.
void runCommand(Session& session, std::string_view line);

/// Runs a command a line. The `Failure` names the line.
void runScript(Session& session, std::istream& script);

/// The same for commands separated by line feeds or by "; ".
void runCommands(Session& session, std::string commands);

}  // namespace play
