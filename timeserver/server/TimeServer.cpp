#include "timeserver/TimeServer.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargestRequest = 4096;
constexpr std::size_t kPrefixBytes = 4;
// A connection holds a worker until it is answered or its deadline passes, so only this many
// clients that stall at once make a good query wait, and then for no longer than the deadline.
constexpr std::size_t kWorkers = 32;

/// A connection's socket as the library reads and writes it, but no wait outlasts the deadline.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline)
        : socket_(socket), deadline_(deadline) {}

    bool is_readable() const override { return wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }

    // Past the deadline nothing more is read, however fast it comes.
    ssize_t read(char* bytes, std::size_t size) override {
        if (next_ == end_) {
            if (Clock::now() >= deadline_ || !is_readable()) return -1;
            const ssize_t count = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
            if (count <= 0) return count;
            next_ = 0;
            end_ = static_cast<std::size_t>(count);
        }
        size = std::min(size, end_ - next_);
        std::memcpy(bytes, &buffer_[next_], size);
        next_ += size;
        return static_cast<ssize_t>(size);
    }
    // A reply that fits in the socket's buffer still goes out at the deadline, such as the 400
    // for headers that never ended.
    ssize_t write(const char* bytes, std::size_t size) override {
        return is_writable() ? send(socket_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        describe(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        describe(getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    /// Whether the socket becomes ready before the deadline; at the deadline it only looks.
    bool wait(short events) const {
        using std::chrono::milliseconds;
        for (;;) {
            const milliseconds left = std::chrono::ceil<milliseconds>(deadline_ - Clock::now());
            pollfd ready{.fd = socket_, .events = events, .revents = 0};
            const int count =
                poll(&ready, 1, static_cast<int>(std::max<milliseconds::rep>(left.count(), 0)));
            if (count >= 0 || errno != EINTR) return count > 0;
        }
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (name(socket_, generic, &length) != 0 ||
            getnameinfo(generic, length, host.data(), host.size(), service.data(), service.size(),
                        NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = host.data();
        port = std::atoi(service.data());
    }

    socket_t socket_;
    Clock::time_point deadline_;
    std::array<char, 4096> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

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

/// The library's server, with a deadline for the whole of each connection.
///
/// The library restarts its read time-out with every chunk that arrives and waits as long again
/// for an idle connection's first byte, so a client that sends a header line now and then, or
/// nothing, would hold a worker for ever. It has no deadline of its own, and a subclass can reach
/// neither its socket stream nor its own handling of a connection; but a subclass may take over
/// that handling, so this one hands the library's request parser a stream whose every wait ends
/// at the deadline. One request is served on each connection, as before.
class TimeServer::Http final : public httplib::Server {
public:
    /// Lets as many connections wait to be taken as the system allows. The library's five would
    /// leave a query that comes right behind a handful of others a second in the kernel's hands.
    void lengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, Clock::now() + TimeServer::kDeadline);
        bool closed = false;
        // A server that is stopping takes no more requests.
        const bool served =
            svr_sock_ != INVALID_SOCKET && process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }
};

TimeServer::TimeServer(Options options)
    : options_(std::move(options)), server_(std::make_unique<Http>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_tcp_nodelay(true);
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
    server_->lengthenQueue();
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
