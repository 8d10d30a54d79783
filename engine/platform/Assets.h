#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

/// The files packaged with the program.
namespace engine::assets {

/// The directories to look in; the first that has a file wins. Forgets earlier failures.
void setDirectories(std::vector<std::string> directories);

/// Where an asset is on disk. A missing one is reported and gives nothing.
std::optional<std::string> locate(const std::string& name);

/// An asset's bytes. A missing one is reported and reads as empty.
std::string read(const std::string& name);

/// Logs, once for each name, that an asset is missing or broken.
void reportFailure(const std::string& name);

/// The names reported so far.
const std::set<std::string>& failures();

}  // namespace engine::assets
