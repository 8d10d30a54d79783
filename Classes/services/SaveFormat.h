#pragma once

#include <cstddef>

class FileIO;

// The layout of the save file; docs/save-format.md has it as a table.

/// The largest save that is read, and so the largest that is written. A bag has no bound in the
/// game, and a bag entry takes 13 bytes: this holds about 80,000 entries between the characters.
inline constexpr std::size_t kLargestSave = std::size_t{1024} * 1024;

/// Writes `Config`'s selection, player identifier and characters.
void writeSave(FileIO& file);

/// Reads them into `Config`, as far as the bytes go, bringing every number that indexes a table
/// into its range. A character whose record is cut short is left out.
void readSave(FileIO& file);
