#pragma once

#include <cstddef>

class FileIO;

// The layout of the save file; docs/save-format.md has it as a table.

/// The most entries of a bag that are read. A bag starts with 40 places and an expansion adds one,
/// so what lies beyond is damage, which would only make the bag screens slow and greedy.
inline constexpr int kLargestBag = 1000;
/// The largest save that is read: three characters with bags at that bound take about 40 kB.
inline constexpr std::size_t kLargestSave = std::size_t{1024} * 1024;

/// Writes `Config`'s selection, player identifier and characters.
void writeSave(FileIO& file);

/// Reads them into `Config`, as far as the bytes go, bringing every number that indexes a table
/// into its range. A character whose record is cut short is left out, and so are a bag's entries
/// beyond `kLargestBag`.
void readSave(FileIO& file);
