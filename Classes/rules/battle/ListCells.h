#pragma once

#include <string>
#include <vector>

/// One pair of a cell such as "7-30_8-5_". Events give their chance in percent, drops per mille.
struct IDAndChance {
    int id = 0;
    int chance = 0;

    bool operator==(const IDAndChance&) const = default;
};

/// The ids of a cell such as "3_7_12_".
std::vector<int> myBLineATOI(std::string text);
/// The numbers of a text such as "7-30"; there is always at least one.
std::vector<int> myMLineATOI(std::string text);
/// The pairs of a cell such as "7-30_8-5_".
std::vector<IDAndChance> myDoubleAToI(std::string text);

/// Takes blanks, tabs and line ends off both ends of `text`, and returns what is left.
std::string Trim(std::string& text);
