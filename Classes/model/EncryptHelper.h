#pragma once

#include <string>

#include "engine/core/Counted.h"

/// Turns values into the base64 text that the value store keeps, and back. It only keeps plain
/// numbers out of memory; it is no secret.
class EncryptHelper : public engine::Counted {
public:
    static EncryptHelper* create() { return engine::make<EncryptHelper>(); }
    static EncryptHelper* getInstance();

    std::string intToEncrypt(int value) const;
    std::string floatEncrypt(float value) const;
    std::string charToEncrypt(char value) const;
    std::string boolToEncrypt(bool value) const;
    /// Encodes the text up to its first NUL.
    std::string stringToEncrypt(const std::string& text) const;
    std::string stringToEncrypt(const char* text) const;

    /// Empty for a text that does not decode.
    std::string decryptToString(const std::string& encoded) const;
    /// -1 for a text that decodes to nothing.
    int decryptToInt(const std::string& encoded) const;
    bool decryptToBool(const std::string& encoded) const;
    float decryptToFloat(const std::string& encoded) const;
    char decryptToChar(const std::string& encoded) const;

private:
    static inline engine::Ref<EncryptHelper> sharedEncryptHelper;
};
