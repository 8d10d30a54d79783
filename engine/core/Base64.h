#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard base64 (RFC 4648) with padding.
namespace engine::base64 {

std::string encode(std::string_view bytes);

/// Nothing when the text is not base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace engine::base64
