/*
 * Converts values to base64 text and back for MemoryProtect. Every encoder first writes its value
 * as plain text and ends in stringToEncrypt; every decoder starts from decryptToString and parses
 * what it returns, so text that does not decode reaches the parsers as an empty string.
 */
#include "model/EncryptHelper.h"

#include <charconv>

#include "engine/core/Base64.h"
#include "engine/core/Format.h"
#include "model/Numbers.h"

EncryptHelper* EncryptHelper::getInstance() {
    if (!sharedEncryptHelper) sharedEncryptHelper = create();
    return sharedEncryptHelper.get();
}

std::string EncryptHelper::intToEncrypt(int value) const {
    return stringToEncrypt(std::to_string(value));
}

std::string EncryptHelper::floatEncrypt(float value) const {
    // Six decimals are kept, so 0.0000001 is stored as 0.000000 and reads back as 0.
    return stringToEncrypt(engine::format("%f", value));
}

std::string EncryptHelper::charToEncrypt(char value) const {
    // The cast makes the stored number the same whether plain char is signed or not: byte 0xFF
    // becomes -1.
    return intToEncrypt(static_cast<signed char>(value));
}

std::string EncryptHelper::boolToEncrypt(bool value) const {
    return stringToEncrypt(value ? "true" : "false");
}

std::string EncryptHelper::stringToEncrypt(const std::string& text) const {
    return stringToEncrypt(text.c_str());
}

std::string EncryptHelper::stringToEncrypt(const char* text) const {
    return engine::base64::encode(text);
}

std::string EncryptHelper::decryptToString(const std::string& encoded) const {
    // Without a NUL, find gives npos and the minimum falls back to the whole size.
    const std::string_view upToNul(encoded.data(), std::min(encoded.find('\0'), encoded.size()));
    return engine::base64::decode(upToNul).value_or("");
}

int EncryptHelper::decryptToInt(const std::string& encoded) const {
    const std::string text = decryptToString(encoded);
    return text.empty() ? -1 : leadingInt(text);
}

bool EncryptHelper::decryptToBool(const std::string& encoded) const {
    return decryptToString(encoded) == "true";
}

float EncryptHelper::decryptToFloat(const std::string& encoded) const {
    const std::string text = decryptToString(encoded);
    float value = 0;
    // On text that is no number, or one out of range, from_chars leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

char EncryptHelper::decryptToChar(const std::string& encoded) const {
    return static_cast<char>(leadingInt(decryptToString(encoded)));
}
