#pragma once

#include <cstdint>
#include <string>

/// Conversions between numbers, texts and wide texts.
class StringUtil {
public:
    static std::string intToString(std::int64_t value) { return std::to_string(value); }
    /// The integer that the text starts with; 0 when there is none.
    static int stringToInt(const std::string& text);

    // These two use the locale "chs" where the system has it, else the process's own, which they
    // leave as it is. A text that cannot be converted gives an empty one.
    static std::string wstringToString(const std::wstring& text);
    static std::wstring stringToWstring(const std::string& text);

    /// Texts are UTF-8 already.
    static std::string string2UTF8(const std::string& text) { return text; }
};
