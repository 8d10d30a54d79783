/*
 * Cuts table cells into numbers in two layers: underscores part the entries of a cell, hyphens the
 * numbers within an entry. The splitter drops what no separator closes, so a missing one is added
 * first. Pairs come from running the hyphen layer over the entries of the underscore layer.
 */
#include "rules/battle/ListCells.h"

#include "model/Numbers.h"

namespace {

/// The pieces that each end in `separator`; what follows the last one is dropped.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0, end; (end = text.find(separator, start)) != std::string::npos;
         start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    return pieces;
}

std::vector<std::string> entriesOf(std::string cell) {
    // One stray character after the last underscore, such as a carriage return, is no entry.
    const bool closed = cell.ends_with('_') || (cell.size() > 1 && cell[cell.size() - 2] == '_');
    // "3_7_12" gains an underscore and gives three entries; without it the 12 would be lost. An
    // empty cell gives none.
    if (!cell.empty() && !closed) cell += '_';
    return split(cell, '_');
}

std::vector<int> numbersOf(const std::vector<std::string>& pieces) {
    std::vector<int> numbers;
    numbers.reserve(pieces.size());
    for (const std::string& piece : pieces) numbers.push_back(leadingInt(piece));
    return numbers;
}

}  // namespace

std::vector<int> myBLineATOI(std::string text) {
    return numbersOf(entriesOf(std::move(text)));
}

std::vector<int> myMLineATOI(std::string text) {
    if (!text.ends_with('-')) text += '-';
    return numbersOf(split(text, '-'));
}

std::vector<IDAndChance> myDoubleAToI(std::string text) {
    std::vector<IDAndChance> pairs;
    for (const std::string& entry : entriesOf(std::move(text))) {
        const std::vector<int> numbers = myMLineATOI(entry);
        // `numbers[0]` exists even for an empty entry: `myMLineATOI` makes it "-", which splits
        // into one empty piece.
        pairs.push_back({.id = numbers[0], .chance = numbers.size() > 1 ? numbers[1] : 0});
    }
    return pairs;
}

std::string Trim(std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    text.erase(0, text.find_first_not_of(kBlanks));
    // For a text of nothing but blanks the search gives `npos`, and adding 1 wraps it to 0, a
    // valid position.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text;
}
