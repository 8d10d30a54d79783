#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "timeprotocol/TimeProtocol.h"

/// Says where the time server is. With an empty URL every query fails at once.
void setTimeServer(std::string baseUrl, std::uint32_t key = timeProtocol::kDefaultKey);

/// The server's Unix time, or nothing. It blocks for ten seconds at most.
std::optional<std::int64_t> queryServerTime();
