#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// A damaged save that a load kept aside, for telling the player.
struct DamagedSave {
    std::string keptAs;  ///< The name of the copy, in the data directory.
    int charactersRead = 0;
};

/// The save file, read and written whole. The typed operations work on its bytes in memory, in
/// little-endian order; SaveFormat.h lays the game out with them.
class FileIO {
public:
    /// A process-wide instance, and whether its file can be read.
    static FileIO* shareFileIO();
    static bool ifExist();

    void setFileName(std::string path) { path_ = std::move(path); }

    /// What a read came to.
    struct Outcome {
        bool found = false;  ///< Whether there was a file to load from.
        /// Not empty when the file is there but cannot be used at all (not a regular file, or
        /// not readable): then it is left alone, and this says why, for the player.
        std::string refusal{};
    };

    /// Loads the characters into `Config`. A file that is cut short, too large or in need of
    /// repair is first kept as "NAME.damaged".
    Outcome readFile();
    /// Replaces the file with what `Config` holds. On failure the old file stays.
    bool writeFile();

    // A read past the end gives zeros, and from then on `cutShort` is true.
    int readInt() { return static_cast<int>(readUInt()); }
    std::int32_t readLong() { return readInt(); }
    std::uint32_t readUInt();
    char readChar();
    bool readBool() { return readChar() != 0; }
    void readChars(char* buffer, std::size_t length);
    bool cutShort() const { return cutShort_; }

    void writeInt(int value) { writeUInt(static_cast<std::uint32_t>(value)); }
    void writeLong(std::int32_t value) { writeInt(value); }
    void writeUInt(std::uint32_t value);
    void writeChar(char value) { bytes_ += value; }
    void writeBool(bool value) { writeChar(value ? 1 : 0); }
    void writeChars(const char* buffer, std::size_t length) { bytes_.append(buffer, length); }
    void writeString(std::string_view text) { bytes_ += text; }

    /// What has been written, or what is being read.
    const std::string& bytes() const { return bytes_; }
    /// Starts over on these bytes.
    void setBytes(std::string bytes);

    /// The damaged save that the last load kept aside, once: later calls give nothing.
    static std::optional<DamagedSave> takeDamagedSave() { return std::exchange(damaged_, {}); }

private:
    /// Keeps the bytes that were read as a copy, or else moves the file itself aside.
    void keepDamagedFile(bool copyBytes);

    static inline std::optional<DamagedSave> damaged_;

    /// A damaged file that could not be kept aside, and so must not be written over.
    static inline std::string untouchable_;

    std::string path_;
    std::string bytes_;
    std::size_t position_ = 0;
    bool cutShort_ = false;
};

/// Loads the game's save, or writes a new one when there is none. When the save is there but
/// cannot be used at all, it is left alone and the result says why, for the player.
std::optional<std::string> loadGame();

/// Writes the game's save, making the data directory if it has gone.
void saveGame();
