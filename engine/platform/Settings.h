#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The persistent store of flags and counters. A key may hold any bytes. Every change is written
/// at once, by replacing the file atomically.
class Settings {
public:
    /// The program's store. It lives in memory only until `open` gives it a file.
    static Settings& shared();

    /// The largest file that is read; the same bound as `bytes` lets in.
    static constexpr std::size_t kLargestFile = std::size_t{256} * 1024;

    /// Loads the store kept in `directory`. A damaged or oversized file is set aside and reads as
    /// empty. One that is no regular file, or that cannot be read at all, is left alone: the result
    /// is then a sentence for the player, and the store keeps nothing.
    std::optional<std::string> open(const std::string& directory);
    const std::string& path() const { return path_; }

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }
    /// Forgets those keys, with one write.
    void remove(const std::vector<std::string>& keys);

    /// Writes what an earlier, failed write left unsaved.
    void flush();

    /// The name of the copy that the last `open` set aside as damaged, once: later calls give
    /// nothing.
    std::optional<std::string> takeDamagedCopy() { return std::exchange(damagedCopy_, {}); }

    /// Told whether each attempt to write the file succeeded. Kept across `open`. When the file
    /// could be neither read nor set aside, every change is a failed write.
    void setWriteListener(std::function<void(bool written)> listener) {
        writeListener_ = std::move(listener);
    }

private:
    bool parse(const std::string& text);

    std::function<void(bool)> writeListener_;
    std::string path_;
    std::map<std::string, int> values_;
    std::optional<std::string> damagedCopy_;
    bool unsaved_ = false;
    /// False when the file is there but can be neither read nor replaced.
    bool kept_ = true;
};

}  // namespace engine
