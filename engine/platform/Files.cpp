#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine::files {
namespace {

/// An open file, closed when it goes.
class Descriptor {
public:
    /// Never waits for a peer: a FIFO opens at once, or not at all.
    Descriptor(const std::string& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666)),
          error_(number_ < 0 ? errno : 0) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int error() const { return error_; }

    bool isRegular() const {
        struct stat status {};
        return number_ >= 0 && ::fstat(number_, &status) == 0 && S_ISREG(status.st_mode);
    }

    /// Up to one byte more than `largest`, which tells that there are more.
    std::optional<std::string> readUpTo(std::size_t largest) {
        std::string bytes;
        std::array<char, 16384> chunk{};
        while (bytes.size() <= largest) {
            const std::size_t room = largest - bytes.size();
            const std::size_t wanted = room < chunk.size() ? room + 1 : chunk.size();
            const ssize_t count = ::read(number_, chunk.data(), wanted);
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) {
                error_ = errno;
                return std::nullopt;
            }
            if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        if (!isRegular()) return false;
        while (!bytes.empty()) {
            const ssize_t count = ::write(number_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

    bool flushToDisk() const { return ::fsync(number_) == 0; }

private:
    int number_;
    int error_;
};

/// Writes a file under a name of its own beside `path` and renames it to `path`. Whatever was
/// there goes as a whole, and no other name of it changes: a link is replaced, not written
/// through. On failure, nothing is left under the new name.
bool renameInto(const std::string& path, std::string_view bytes, bool durable) {
    const std::string temporary = path + ".tmp";
    // Whatever a crash or a stranger left under that name goes first, so that the new file is a
    // file of our own and nothing beyond it is written through a link. Only one game at a time
    // writes in the folder, so no other writer's file is there.
    ::unlink(temporary.c_str());
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.writeAll(bytes) || (durable && !file.flushToDisk()) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

Contents readRegular(const std::string& path, std::size_t largest) {
    Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) {
        // A link to what is not there, such as a drive that is not mounted, is still something.
        const bool nothing = file.error() == ENOENT && !exists(path);
        return {.found = nothing ? Found::Nothing : Found::Unreadable, .error = file.error()};
    }
    if (!file.isRegular()) return {.found = Found::NotAFile};
    std::optional<std::string> bytes = file.readUpTo(largest);
    if (!bytes) return {.found = Found::Unreadable, .error = file.error()};
    if (bytes->size() <= largest) return {.found = Found::Bytes, .bytes = std::move(*bytes)};
    bytes->resize(largest);
    return {.found = Found::TooLarge, .bytes = std::move(*bytes)};
}

std::optional<std::string> read(const std::string& path) {
    Contents contents = readRegular(path);
    if (contents.found != Found::Bytes) return std::nullopt;
    return std::move(contents.bytes);
}

std::string refusal(const std::string& path, const Contents& contents) {
    if (contents.found == Found::NotAFile) {
        return path + " is not a regular file: move it away, or give another --data-dir.";
    }
    return "The game cannot read " + path + " (" + std::strerror(contents.error) +
           "): make it readable, or give another --data-dir.";
}

bool write(const std::string& path, std::string_view bytes) {
    return renameInto(path, bytes, false);
}

bool replace(const std::string& linkedPath, std::string_view bytes) {
    // The new file goes beside the one that it replaces, since a rename cannot leave its disk.
    const std::string path = linkTarget(linkedPath);
    if (!renameInto(path, bytes, true)) return false;
    // The rename itself only survives a power cut once the directory is on disk.
    Descriptor(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY).flushToDisk();
    return true;
}

std::string linkTarget(const std::string& path) {
    namespace fs = std::filesystem;
    // As many links as the system itself follows before it gives up on a loop.
    constexpr int kMostLinks = 40;
    fs::path at = path;
    std::error_code error;
    for (int links = 0; links < kMostLinks && fs::is_symlink(fs::symlink_status(at, error));
         ++links) {
        const fs::path next = fs::read_symlink(at, error);
        if (error) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at.string();
}

std::string freeDamagedName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 1; exists(name); ++number) name = path + ".damaged." + std::to_string(number);
    return name;
}

std::optional<std::string> setAside(const std::string& path) {
    const std::string file = linkTarget(path);
    std::string aside = freeDamagedName(file);
    if (std::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

bool makeDirectory(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace engine::files
