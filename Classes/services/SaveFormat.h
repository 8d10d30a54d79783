#pragma once

class FileIO;

// The layout of the save file; docs/save-format.md has it as a table.

/// Writes `Config`'s selection, player identifier and characters.
void writeSave(FileIO& file);

/// Reads them into `Config`, as far as the bytes go, bringing every number that indexes a table
/// into its range. A character whose record is cut short is left out.
void readSave(FileIO& file);
