#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine::files {
namespace {

/// An open file, closed when it goes.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    std::optional<std::string> readAll() const {
        std::string bytes;
        std::array<char, 16384> chunk{};
        for (;;) {
            const ssize_t count = ::read(number_, chunk.data(), chunk.size());
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(number_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return number_ >= 0;
    }

    bool flushToDisk() const { return ::fsync(number_) == 0; }

private:
    int number_;
};

constexpr int kOverwrite = O_WRONLY | O_CREAT | O_TRUNC;

}  // namespace

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::optional<std::string> read(const std::string& path) {
    return Descriptor(path, O_RDONLY).readAll();
}

bool write(const std::string& path, std::string_view bytes) {
    return Descriptor(path, kOverwrite).writeAll(bytes);
}

bool replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    const Descriptor file(temporary, kOverwrite);
    if (!file.writeAll(bytes) || !file.flushToDisk() ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself only survives a power cut once the directory is on disk.
    Descriptor(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY).flushToDisk();
    return true;
}

std::string freeDamagedName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 1; exists(name); ++number) name = path + ".damaged." + std::to_string(number);
    return name;
}

bool makeDirectory(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace engine::files
