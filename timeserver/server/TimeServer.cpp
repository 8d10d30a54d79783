#include "timeserver/TimeServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using beast::error_code;

constexpr std::size_t kLargestRequest = 4096;
/// The request line and the headers; the game's take some 150 bytes.
constexpr std::size_t kLargestHeader = 4096;
constexpr std::size_t kPrefixBytes = 4;
/// How long the server waits before it takes connections again when it has run out of files.
constexpr std::chrono::milliseconds kOutOfFilesPause{100};

/// Whether the body is a big-endian length and just that many bytes.
bool wellFormed(const std::string& body) {
    if (body.size() < kPrefixBytes) return false;
    std::size_t length = 0;
    for (const char byte : body.substr(0, kPrefixBytes))
        length = length << 8 | static_cast<unsigned char>(byte);
    return length == body.size() - kPrefixBytes;
}

/// Whether the request, so far as its header goes, is a query at all.
bool isQuery(const http::request<http::string_body>& request) {
    const beast::string_view target = request.target();
    return request.method() == http::verb::post &&
           target.substr(0, target.find('?')) == timeProtocol::kPath;
}

/// Whether accepting failed for want of something that comes back once connections close.
bool outOfResources(const error_code& error) {
    return error == net::error::no_descriptors || error == net::error::no_buffer_space ||
           error == net::error::no_memory ||
           error == boost::system::errc::too_many_files_open_in_system;
}

/// As many connections as the limit allows, and a quarter of the process's files left to the
/// rest of it: in the game, the server shares them with the window, the fonts and the save.
std::size_t connectionLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return TimeServer::kConnections;
    return std::min<std::size_t>(TimeServer::kConnections, files.rlim_cur / 4 * 3);
}

}  // namespace

/// One thread's event loop, which accepts connections and serves each of them one request.
///
/// A connection that waits holds no thread, only its socket and some 3 kB, and its buffer never
/// grows past the largest header, so a crowd of idle or slow clients costs little; past the
/// limit on open connections a new one is closed at once.
/// Each connection's stream expires at its deadline, however often bytes arrive, and the
/// request, the reply and the wait for the client to leave all end there.
class TimeServer::Http {
public:
    explicit Http(const TimeServer& owner) : owner_(owner), limit_(connectionLimit()) {}

    /// Takes the first address that `host` names and that can be bound and listened on.
    bool bind(const std::string& host, int& port) {
        error_code error;
        const tcp::resolver::results_type endpoints = tcp::resolver(io_).resolve(
            host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service,
            error);
        for (const auto& entry : endpoints) {
            acceptor_.close(error);
            acceptor_.open(entry.endpoint().protocol(), error);
            // A port that another server holds is still refused: this only lets a restart take
            // its port back from connections that are closing.
            if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
            if (!error) acceptor_.bind(entry.endpoint(), error);
            // The kernel keeps a burst of connections waiting, rather than refusing them, until
            // the loop takes them.
            if (!error) acceptor_.listen(net::socket_base::max_listen_connections, error);
            if (!error) {
                port = acceptor_.local_endpoint().port();
                return true;
            }
        }
        acceptor_.close(error);
        return false;
    }

    void run() {
        accept();
        io_.run();
    }
    /// Safe from any thread; connections that are still open are dropped with the loop.
    void stop() { io_.stop(); }

private:
    class Connection;

    void accept();

    const TimeServer& owner_;
    const std::size_t limit_;
    std::size_t open_ = 0;
    net::io_context io_{1};
    tcp::acceptor acceptor_{io_};
    net::steady_timer pause_{io_};
};

/// A connection from its acceptance to its close, kept alive by the operation that it waits on.
class TimeServer::Http::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Http& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {
        ++server_.open_;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { --server_.open_; }

    void start() {
        error_code ignored;
        stream_.socket().set_option(tcp::no_delay(true), ignored);
        stream_.expires_after(TimeServer::kDeadline);
        parser_.header_limit(kLargestHeader);
        parser_.body_limit(kLargestRequest);
        http::async_read_header(stream_, buffer_, parser_,
                                [self = shared_from_this()](const error_code& error, std::size_t) {
                                    self->onHeader(error);
                                });
    }

private:
    void onHeader(const error_code& error) {
        const http::request<http::string_body>& request = parser_.get();
        if (error == http::error::body_limit) return answer(isQuery(request) ? 413 : 404);
        if (error) return giveUp(error);
        if (!isQuery(request)) return answer(404);
        if (beast::iequals(request[http::field::content_type].substr(0, 19), "multipart/form-data"))
            return answer(400);
        if (!beast::iequals(request[http::field::expect], "100-continue")) return readBody();

        http::async_write(stream_, proceed_,
                          [self = shared_from_this()](const error_code& sent, std::size_t) {
                              if (!sent) self->readBody();
                          });
    }

    void readBody() {
        http::async_read(stream_, buffer_, parser_,
                         [self = shared_from_this()](const error_code& error, std::size_t) {
                             if (error == http::error::body_limit) return self->answer(413);
                             if (error) return self->giveUp(error);
                             self->answer(wellFormed(self->parser_.get().body()) ? 200 : 400);
                         });
    }

    /// A request that the deadline or its client cut short gets no answer; one that could not
    /// be read, such as a header past the limit or a broken chunk, is told so.
    void giveUp(const error_code& error) {
        static const boost::system::error_category& parsing =
            http::make_error_code(http::error::bad_target).category();
        if (error.category() != parsing || error == http::error::end_of_stream ||
            error == http::error::partial_message)
            return;
        answer(400);
    }

    void answer(unsigned status) {
        response_.result(status);
        response_.version(11);
        response_.keep_alive(false);
        if (status == 200) {
            response_.set(http::field::content_type, "application/octet-stream");
            response_.body() = server_.owner_.reply();
        }
        response_.prepare_payload();
        http::async_write(stream_, response_,
                          [self = shared_from_this()](const error_code& error, std::size_t) {
                              if (!error) self->leave();
                          });
    }

    /// Ends the reply, then reads and drops what the client still sends until it hangs up. A
    /// close with unread bytes would reset the connection, and could take the reply with it.
    void leave() {
        error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(512),
                                [self = shared_from_this()](const error_code& error, std::size_t) {
                                    if (!error) self->leave();
                                });
    }

    Http& server_;
    beast::tcp_stream stream_;
    // Empty while the connection is idle; it grows only as a request's header arrives.
    beast::flat_buffer buffer_{kLargestHeader};
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
    const http::response<http::empty_body> proceed_{http::status::continue_, 11};
};

void TimeServer::Http::accept() {
    acceptor_.async_accept([this](const error_code& error, tcp::socket socket) {
        if (error == net::error::operation_aborted) return;
        if (error && outOfResources(error)) {
            pause_.expires_after(kOutOfFilesPause);
            pause_.async_wait([this](const error_code& stopped) {
                if (!stopped) accept();
            });
            return;
        }
        // A connection past the limit is closed as its socket goes out of scope.
        if (!error && open_ < limit_)
            std::make_shared<Connection>(*this, std::move(socket))->start();
        accept();
    });
}

TimeServer::TimeServer(Options options)
    : options_(std::move(options)), server_(std::make_unique<Http>(*this)) {
    if (!server_->bind(options_.address, options_.port)) return;
    thread_ = std::thread([this] { server_->run(); });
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
