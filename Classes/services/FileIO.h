#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The save file, read and written whole. The typed operations work on its bytes in memory, in
/// little-endian order; SaveFormat.h lays the game out with them.
class FileIO {
public:
    /// A process-wide instance, and whether its file can be read.
    static FileIO* shareFileIO();
    static bool ifExist();

    void setFileName(std::string path) { path_ = std::move(path); }

    /// Loads the characters into `Config`; false when the file cannot be read. A file that is
    /// unreadable, cut short or in need of repair is first kept as "NAME.damaged".
    bool readFile();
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

private:
    void keepDamagedFile(bool readable);

    /// A damaged file that could not be kept aside, and so must not be written over.
    static inline std::string untouchable_;

    std::string path_;
    std::string bytes_;
    std::size_t position_ = 0;
    bool cutShort_ = false;
};

/// Loads the game's save, or writes a new one when there is none.
void loadGame();

/// Writes the game's save, making the data directory if it has gone.
void saveGame();
