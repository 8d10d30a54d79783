/*
 * Tests typed texts by length, permitted bytes and forbidden words, and rolls attack values. Names
 * and passwords share the word check, which works on a lower-cased copy, while passwords and email
 * addresses share the set of permitted characters. Letters and digits are compared as ASCII, so
 * the locale has no influence.
 */
#include "rules/TextChecks.h"

#include <algorithm>
#include <string_view>

#include "model/Numbers.h"
#include "model/Random.h"

namespace {

// Entries must be in lower case, since they are looked up in a lower-cased text.
constexpr std::string_view kForbiddenWords[] = {
    "`",     "'", "\\", "and", "exec", "insert", "select",   "delete", "update",
    "count", "*", "%",  "chr", "mid",  "master", "truncate", "char",   "declare"};

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool isUpper(char byte) {
    return byte >= 'A' && byte <= 'Z';
}

bool isLetterOrDigit(char byte) {
    return isDigit(byte) || isUpper(byte) || (byte >= 'a' && byte <= 'z');
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

bool if_nickname_valid(const std::string& name) {
    return name.size() >= 2 && name.size() <= 18 && if_sql_safe(name);
}

// A word also counts inside a longer one: "Sandy" is refused because of "and".
bool if_sql_safe(const std::string& text) {
    const std::string lower = string_to_lower(text.c_str());
    return std::ranges::none_of(kForbiddenWords,
                                [&](std::string_view word) { return contains(lower, word); });
}

std::string string_to_lower(const char* text) {
    std::string lower = text;
    for (char& byte : lower) {
        if (isUpper(byte)) byte = static_cast<char>(byte - 'A' + 'a');
    }
    return lower;
}

bool if_email_valid(const std::string& text) {
    // The length is tested first, so `front` is never called on an empty text.
    if (text.size() < 6 || text.size() > 30 || !isLetterOrDigit(text.front())) return false;
    if (!std::ranges::all_of(text, if_email_char) || std::ranges::count(text, '@') != 1) {
        return false;
    }
    // Dots before the '@' do not count towards the limit of three.
    const auto dots = std::count(std::ranges::find(text, '@'), text.end(), '.');
    return dots >= 1 && dots <= 3 && text.back() != '.' && !contains(text, "@.") &&
           !contains(text, ".@");
}

bool if_psw_valid(const std::string& text) {
    return !text.empty() && text.size() <= 30 && std::ranges::all_of(text, if_email_char) &&
           if_sql_safe(text);
}

bool if_email_char(char byte) {
    return isLetterOrDigit(byte) || byte == '-' || byte == '.' || byte == '@' || byte == '_';
}

bool if_number_char(const char* text) {
    const std::string_view digits = text;
    return !digits.empty() && std::ranges::all_of(digits, isDigit);
}

// With a base of 100 the spread is 10, so the result runs from 90 to 108 in steps of 2.
int randomAttactNum(int base) {
    if (base < 10) return base;
    const int spread = static_cast<int>(base * 0.1);
    return saturate(base - base * 0.1 + 2 * rng::below(spread));
}
