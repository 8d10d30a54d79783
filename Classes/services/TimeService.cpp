/*
 * Holds the server's URL and key for the process; each query uses a fresh CHttp with an empty
 * payload.
 */
#include "services/TimeService.h"

#include "services/CHttp.h"

namespace {

std::string serverUrl;
std::uint32_t serverKey = timeProtocol::kDefaultKey;

}  // namespace

void setTimeServer(std::string baseUrl, std::uint32_t key) {
    if (baseUrl.ends_with('/')) baseUrl.pop_back();
    serverUrl = std::move(baseUrl);
    serverKey = key;
}

std::optional<std::int64_t> queryServerTime() {
    if (serverUrl.empty()) return std::nullopt;
    CHttp http(serverKey);
    DataInputUtil* reply = http.execute((serverUrl + timeProtocol::kPath).c_str(), {});
    if (!reply) return std::nullopt;
    // The number is taken out here because the reply belongs to http, which ends with this
    // function.
    return static_cast<std::int64_t>(reply->readLong());
}
