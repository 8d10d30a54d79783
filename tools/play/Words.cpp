/*
 * Splits a command into typed arguments over a view that shrinks from the front. The constructor
 * and each reader leave the view at a non-blank or at its end, which is why empty() can mean that
 * no argument is left. The view does not own its text, so the line must outlive the Words.
 */
#include "play/Words.h"

#include <charconv>
#include <optional>

namespace play {
namespace {

// The whole word has to be used up: "12" parses, while "12x" and a value too large for T give
// nothing.
template <class T, class... Base>
std::optional<T> parse(const std::string& word, Base... base) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value, base...);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

template <class T>
T required(const std::optional<T>& value) {
    if (!value) throw Failure("a number is expected");
    return *value;
}

}  // namespace

// With nothing but blanks left the search returns npos, which the minimum turns into the full
// length.
void Words::skipBlanks() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size()));
}

// Reads from a copy, so the word is still there for the caller.
bool Words::startsWithNumber() const {
    return !empty() && parse<double>(Words(rest_).word());
}

std::string Words::word() {
    if (empty()) throw Failure("an argument is missing");
    std::string taken(rest_.substr(0, rest_.find_first_of(" \t")));
    rest_.remove_prefix(taken.size());
    skipBlanks();
    return taken;
}

int Words::integer() {
    return required(parse<int>(word()));
}

// from_chars takes no 0x prefix, so it is cut off first: "0x1F" gives 31.
std::uint64_t Words::hexadecimal() {
    const std::string digits = word();
    return required(parse<std::uint64_t>(digits.substr(digits.starts_with("0x") ? 2 : 0), 16));
}

double Words::number() {
    const double value = required(parse<double>(word()));
    // Written as a negation so that NaN, for which each comparison is false, is refused too.
    if (!(std::abs(value) <= 1e12)) throw Failure("the number is out of range");
    return value;
}

double Words::seconds() {
    const double value = number();
    if (value < 0) throw Failure("time cannot run backwards");
    return value;
}

engine::Vec2 Words::point() {
    const double x = number();
    return {x, number()};
}

engine::Appearance Words::target() {
    if (!rest_.starts_with('"')) return {engine::Appearance::Picture, word()};
    // The last quote closes the text, so quotes inside it are kept.
    const std::size_t close = rest_.rfind('"');
    if (close == 0) throw Failure("the closing quote is missing");
    std::string text(rest_.substr(1, close - 1));
    rest_.remove_prefix(close + 1);
    skipBlanks();
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return {engine::Appearance::Text, text};
}

// Leaves the view empty, and blanks at the end stay in the result.
std::string Words::rest() {
    return std::string(std::exchange(rest_, {}));
}

}  // namespace play
