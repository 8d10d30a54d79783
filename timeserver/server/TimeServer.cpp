#include "timeserver/TimeServer.h"

#include <httplib.h>

#include <array>

namespace {

constexpr std::size_t kLargestRequest = 4096;
constexpr std::size_t kPrefixBytes = 4;
constexpr std::size_t kWorkers = 4;

/// Whether the body is a big-endian length and just that many bytes.
bool wellFormed(const std::string& body) {
    if (body.size() < kPrefixBytes) return false;
    std::size_t length = 0;
    for (const char byte : body.substr(0, kPrefixBytes))
        length = length << 8 | static_cast<unsigned char>(byte);
    return length == body.size() - kPrefixBytes;
}

/// Reads a request's body, as far as it may go, and gives the status to answer with.
int judge(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return 400;
    std::string body;
    const bool complete = read([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= kLargestRequest;
    });
    if (body.size() > kLargestRequest) return 413;
    return complete && wellFormed(body) ? 200 : 400;
}

}  // namespace

TimeServer::TimeServer(Options options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(1);
    // The library's default would let two servers share a port unnoticed.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server_->Post(timeProtocol::kPath,
                  [this](const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& read) {
                      response.status = judge(request, read);
                      if (response.status == 200)
                          response.set_content(reply(), "application/octet-stream");
                  });

    if (options_.port == 0) {
        options_.port = server_->bind_to_any_port(options_.address);
        if (options_.port < 0) return;
    } else if (!server_->bind_to_port(options_.address, options_.port)) {
        return;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that is not yet running cannot be stopped.
    while (!server_->is_running()) std::this_thread::yield();
}

TimeServer::~TimeServer() {
    server_->stop();
    if (listening()) thread_.join();
}

std::string TimeServer::url() const {
    const bool ipv6 = options_.address.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + options_.address + "]" : options_.address) + ":" +
           std::to_string(options_.port);
}

std::string TimeServer::reply() const {
    std::array<std::uint8_t, kPrefixBytes + 8> bytes{0, 0, 0, 8};
    auto time = static_cast<std::uint64_t>(options_.clock());
    for (std::size_t i = bytes.size(); i-- > kPrefixBytes; time >>= 8)
        bytes[i] = static_cast<std::uint8_t>(time);
    timeProtocol::scramble(std::span(bytes).subspan(kPrefixBytes), options_.key);
    return {bytes.begin(), bytes.end()};
}
