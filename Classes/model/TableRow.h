#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Numbers.h"

/// One row of a game table as text cells; those that its line lacks are empty.
template <std::size_t Columns>
struct TableRow {
    std::array<std::string, Columns> sColumn;

    TableRow() = default;
    /// Splits a line at its commas. Surplus cells are ignored.
    explicit TableRow(std::string_view line) {
        for (std::string& cell : sColumn) {
            cell = line.substr(0, line.find(','));
            line.remove_prefix(std::min(cell.size() + 1, line.size()));
        }
    }

    const std::string& text(std::size_t column) const { return sColumn[column]; }
    int number(std::size_t column) const { return leadingInt(sColumn[column]); }
    /// The low 8 bits of a cell's number.
    std::int8_t byte(std::size_t column) const { return static_cast<std::int8_t>(number(column)); }
};

/// Whether line 0 of a table file names the columns, in which case row 0 stays empty.
enum class TableHeader { Skipped, None };

/// The `rows` rows of a table's text, row n from line n. `Row` is made from a line.
template <class Row>
std::vector<Row> parseTable(std::string_view text, std::size_t rows,
                            TableHeader header = TableHeader::Skipped) {
    std::vector<Row> table(rows);
    for (std::size_t row = 0; row < rows && !text.empty(); ++row) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (row > 0 || header == TableHeader::None) table[row] = Row(line);
    }
    return table;
}
