/*
 * The reads all come down to readBigEndian, which moves the position on, while putDatas appends
 * behind the unread bytes.
 */
#include "services/DataInputUtil.h"

std::string DataInputUtil::readUTF() {
    std::string text(static_cast<std::size_t>(readShort()), '\0');
    readFully(text.data(), 0, text.size());
    return text;
}

void DataInputUtil::readFully(char* buffer, std::size_t offset, std::size_t length) {
    for (char& byte : std::span(buffer + offset, length)) byte = static_cast<char>(readByte());
}

void DataInputUtil::putDatas(const void* bytes, std::size_t count) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    bytes_.insert(bytes_.end(), first, first + count);
}

// The first byte ends up highest: bytes 1 and 2 with width 2 give 258. Past the end the position
// stays.
std::uint64_t DataInputUtil::readBigEndian(int width) {
    std::uint64_t value = 0;
    while (width-- > 0) value = value << 8 | (position_ < bytes_.size() ? bytes_[position_++] : 0U);
    return value;
}
