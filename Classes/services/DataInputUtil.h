#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Reads a reply from its front; numbers are big-endian. Bytes that it lacks read as zeros.
class DataInputUtil {
public:
    std::int8_t readByte() { return static_cast<std::int8_t>(readBigEndian(1)); }
    bool readBoolean() { return readByte() != 0; }
    /// 0 to 65535.
    int readShort() { return static_cast<int>(readBigEndian(2)); }
    int readInt() { return static_cast<int>(readBigEndian(4)); }
    std::uint64_t readLong() { return readBigEndian(8); }
    /// A length as a short, then that many bytes.
    std::string readUTF();
    void readFully(char* buffer, std::size_t offset, std::size_t length);

    /// The bytes not yet read.
    std::span<std::uint8_t> getDatas() { return std::span(bytes_).subspan(position_); }
    void putDatas(const void* bytes, std::size_t count);

private:
    std::uint64_t readBigEndian(int width);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};
