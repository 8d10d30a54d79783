#pragma once

#include <string>

// Checks of texts that the player types.

/// Whether a character may have this name: 2 to 18 bytes, and no forbidden word.
bool if_nickname_valid(const std::string& name);
/// Whether none of the forbidden words occurs in the text, in any letter case.
bool if_sql_safe(const std::string& text);
/// A copy with A to Z in lower case; every other byte stays.
std::string string_to_lower(const char* text);

bool if_email_valid(const std::string& text);
bool if_psw_valid(const std::string& text);
bool if_email_char(char byte);
/// Whether the text is one or more decimal digits.
bool if_number_char(const char* text);

/// A random attack value within a tenth of `base`; the base itself when it is below 10.
int randomAttactNum(int base);
