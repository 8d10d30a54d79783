/*
 * Finds assets by trying the directories in order, and remembers the names that failed so that
 * each is logged once until the directories are set again. Reading goes through locate first and
 * then loads the bytes.
 */
#include "engine/platform/Assets.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine::assets {
namespace {

std::vector<std::string> searchPath;
std::set<std::string> failed;

}  // namespace

void setDirectories(std::vector<std::string> directories) {
    searchPath = std::move(directories);
    failed.clear();
}

std::optional<std::string> locate(const std::string& name) {
    for (std::string path : searchPath) {
        path.append("/").append(name);
        if (files::exists(path)) return path;
    }
    reportFailure(name);
    return std::nullopt;
}

std::string read(const std::string& name) {
    const std::optional<std::string> path = locate(name);
    std::optional<std::string> bytes = path ? files::read(*path) : std::nullopt;
    // After a failed locate the name is already in the set and nothing more is logged; this is for
    // a file that is found but cannot be read.
    if (!bytes) reportFailure(name);
    return std::move(bytes).value_or("");
}

void reportFailure(const std::string& name) {
    if (failed.insert(name).second) log::error("missing or broken asset: %s", name);
}

const std::set<std::string>& failures() {
    return failed;
}

}  // namespace engine::assets
