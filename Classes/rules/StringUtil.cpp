#include "rules/StringUtil.h"

#include <clocale>
#include <cstdlib>

#include "model/Numbers.h"

namespace {

/// Runs a C conversion function into a buffer of that capacity, with this thread in "chs".
template <class To, class From, class Function>
To convert(const From& text, std::size_t capacity, Function function) {
    const locale_t chinese = newlocale(LC_CTYPE_MASK, "chs", nullptr);
    const locale_t before = uselocale(chinese);
    To converted(capacity, 0);
    const std::size_t length = function(converted.data(), text.c_str(), capacity);
    uselocale(before);
    if (chinese) freelocale(chinese);
    converted.resize(length <= capacity ? length : 0);
    return converted;
}

}  // namespace

int StringUtil::stringToInt(const std::string& text) {
    return leadingInt(text);
}

std::string StringUtil::wstringToString(const std::wstring& text) {
    // Two bytes a character would cut a UTF-8 text short.
    return convert<std::string>(text, text.size() * 4 + 1, std::wcstombs);
}

std::wstring StringUtil::stringToWstring(const std::string& text) {
    return convert<std::wstring>(text, text.size() + 1, std::mbstowcs);
}
