/*
 * Keeps one folder path for the whole process, ending in a slash, so that a file's path is plain
 * concatenation.
 */
#include "services/DataDirectory.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace dataDirectory {
namespace {

std::string folder = kDefault;

}  // namespace

void set(const std::string& path) {
    folder = path.ends_with('/') ? path : path + '/';
}

std::string path(const std::string& file) {
    return folder + file;
}

void ensure(const std::string& file) {
    if (engine::files::exists(folder)) return;
    engine::log::debug("创建路径");
    // The file is written only after the folder could be made.
    if (engine::files::makeDirectory(folder)) engine::files::write(path(file), "");
}

}  // namespace dataDirectory
