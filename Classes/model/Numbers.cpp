/*
 * Reads integers leniently from text: "  -12abc" gives -12.
 */
#include "model/Numbers.h"

int leadingInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t value = 0;
    for (const char digit : text) {
        // Stopping once past INT_MAX keeps the 64-bit value from overflowing on long digit
        // strings.
        if (digit < '0' || digit > '9' || value > INT_MAX) break;
        value = value * 10 + (digit - '0');
    }
    return saturate(negative ? -value : value);
}
