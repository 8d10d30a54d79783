#pragma once

#include <map>
#include <string>

namespace engine {

/// The persistent store of flags and counters. A key may hold any bytes. Every change is written
/// at once, by replacing the file atomically.
class Settings {
public:
    /// The program's store. It lives in memory only until `open` gives it a file.
    static Settings& shared();

    /// Loads the store kept in `directory`. An unreadable file is set aside and reads as empty.
    void open(const std::string& directory);
    const std::string& path() const { return path_; }

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }

    /// Writes what an earlier, failed write left unsaved.
    void flush();

private:
    bool parse(const std::string& text);

    std::string path_;
    std::map<std::string, int> values_;
    bool unsaved_ = false;
};

}  // namespace engine
