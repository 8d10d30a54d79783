/*
 * Appends everything to one growing vector, cutting numbers into bytes from the highest down.
 */
#include "services/DataOutputUtil.h"

#include <cstring>

void DataOutputUtil::write(const void* bytes, std::size_t length) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    bytes_.insert(bytes_.end(), first, first + length);
}

void DataOutputUtil::writeUTF(const char* text) {
    const std::size_t length = std::strlen(text);
    writeShort(static_cast<int>(length));
    write(text, length);
}

// 258 with width 2 is pushed as 1, then 2; bits above the width are dropped.
void DataOutputUtil::writeBigEndian(std::uint64_t value, int width) {
    while (width-- > 0) bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * width));
}
