#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written in one step.
namespace engine::files {

/// Whether anything at all is at that path.
bool exists(const std::string& path);

/// Nothing when the file cannot be read.
std::optional<std::string> read(const std::string& path);

/// Overwrites a file in place. For copies that can be made again.
bool write(const std::string& path, std::string_view bytes);

/// Replaces a file so that a crash or a full disk leaves either all of the old or all of the new.
bool replace(const std::string& path, std::string_view bytes);

/// The first of "PATH.damaged", "PATH.damaged.1", ... that is not taken.
std::string freeDamagedName(const std::string& path);

/// Makes a directory with its parents; true when it is there afterwards.
bool makeDirectory(const std::string& path);

}  // namespace engine::files
