#pragma once

#include <cstdint>
#include <vector>

/// Builds a request's payload; numbers are big-endian.
class DataOutputUtil {
public:
    void write(const void* bytes, std::size_t length);
    void writeByte(int value) { writeBigEndian(static_cast<std::uint64_t>(value), 1); }
    void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
    void writeShort(int value) { writeBigEndian(static_cast<std::uint64_t>(value), 2); }
    void writeInt(int value) { writeBigEndian(static_cast<std::uint64_t>(value), 4); }
    void writeLong(std::uint64_t value) { writeBigEndian(value, 8); }
    /// The text's length as a short, then its bytes.
    void writeUTF(const char* text);

    const std::vector<std::uint8_t>& getDatas() const { return bytes_; }

private:
    void writeBigEndian(std::uint64_t value, int width);

    std::vector<std::uint8_t> bytes_;
};
