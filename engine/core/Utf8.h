#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The characters of a text; every byte that is not valid UTF-8 becomes U+FFFD.
std::u32string decode(std::string_view text);

std::string encode(std::u32string_view characters);

}  // namespace engine::utf8
