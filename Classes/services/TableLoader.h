#pragma once

#include <string>
#include <vector>

#include "model/TableRow.h"

/// The text of a packaged table: it is copied to the data directory and read back from there.
/// When the copy cannot be written, the packaged text itself is used.
std::string readTable(const std::string& name);

/// A packaged table as `rows` rows, row n from line n.
template <class Row>
std::vector<Row> loadTable(const std::string& name, std::size_t rows,
                           TableHeader header = TableHeader::Skipped) {
    return parseTable<Row>(readTable(name), rows, header);
}

/// Fills `Config`'s tables of items, skills and goods.
void loadConfigTables();
