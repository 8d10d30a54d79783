#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A new, empty directory that is removed with all it holds.
class TempDirectory {
public:
    TempDirectory() : path_(std::filesystem::temp_directory_path() / "tavo-test-XXXXXX") {
        if (mkdtemp(path_.data()) == nullptr) std::abort();
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// The directory's path with `file` appended.
    std::string path(const std::string& file = "") const { return path_ + '/' + file; }

private:
    std::string path_;
};
