/*
 * Sends a payload to a URL with libcurl and hands back the reply ready to be read. A scrambled
 * copy of the payload goes out behind its length, and while the blocking transfer runs, libcurl
 * passes each chunk to the callback, which appends it to the reply. Reading off the length prefix
 * moves the reader on, so the second scramble touches only the bytes behind it. The pointer
 * returned leads into the CHttp object and must not outlive it.
 */
#include "services/CHttp.h"

#include <curl/curl.h>

#include <memory>
#include <regex>

namespace {

constexpr long kConnectSeconds = 5;
constexpr long kTotalSeconds = 10;
constexpr std::size_t kPrefixBytes = 4;
// The 8 bytes are one long, so a readLong after the prefix never runs into the zeros that stand in
// for absent bytes.
constexpr std::size_t kSmallestReply = kPrefixBytes + 8;
constexpr std::size_t kLargestReply = std::size_t{64} * 1024;

bool isLoopback(const char* url) {
    // The host must be followed by a colon, a slash or the end: "localhost:80" matches,
    // "localhosts" does not.
    static const std::regex loopback(R"(^(\w+://)?(localhost|127(\.\d+){3}|\[::1\])([:/]|$))",
                                     std::regex::icase);
    return std::regex_search(url, loopback);
}

}  // namespace

DataInputUtil* CHttp::execute(const char* url, const DataOutputUtil& payload) {
    std::vector<std::uint8_t> scrambled = payload.getDatas();
    timeProtocol::scramble(scrambled, key_);
    DataOutputUtil body;
    body.writeInt(static_cast<int>(scrambled.size()));
    body.write(scrambled.data(), scrambled.size());

    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK) return nullptr;
    const bool answered = post(url, body.getDatas());
    curl_global_cleanup();
    if (!answered || reply_.getDatas().size() < kSmallestReply) return nullptr;

    reply_.readInt();
    timeProtocol::scramble(reply_.getDatas(), key_);
    return &reply_;
}

bool CHttp::post(const char* url, const std::vector<std::uint8_t>& body) {
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = transfer.get();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so the body must live until the transfer is
    // over. The size is given apart because the bytes may contain zeros.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CHttp::callback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply_);
    // Signals belong to the host.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (isLoopback(url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");

    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Integer division accepts 200 to 299: 204 gives 2, 302 gives 3. A failed transfer leaves the
    // status at 0, which is refused too.
    return status / 100 == 2;
}

std::size_t CHttp::callback(char* data, std::size_t size, std::size_t count, void* reader) {
    auto& reply = *static_cast<DataInputUtil*>(reader);
    const std::string_view chunk(data, size * count);
    const bool errorPage = chunk.find("<html>") != std::string_view::npos;
    // A count that differs from the chunk's makes libcurl abort, so one refused chunk fails the
    // whole exchange.
    if (errorPage || reply.getDatas().size() + chunk.size() > kLargestReply) return 0;
    reply.putDatas(data, chunk.size());
    return chunk.size();
}
