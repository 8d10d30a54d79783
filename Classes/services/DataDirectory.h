#pragma once

#include <string>

/// The folder that holds the save file, the settings and the copies of the tables.
namespace dataDirectory {

inline constexpr const char* kDefault = "/mnt/sdcard/tavo/";

void set(const std::string& path);

/// The folder's path with `file` appended.
std::string path(const std::string& file = "");

/// Makes the folder if it is missing, with an empty `file` in it.
void ensure(const std::string& file);

}  // namespace dataDirectory
