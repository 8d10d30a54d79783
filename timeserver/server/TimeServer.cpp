#include "timeserver/TimeServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/empty_body.hpp>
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

/// The request line and the headers, as sent, up to the empty line that ends them; the game's
/// take some 150 bytes.
constexpr std::size_t kLargestHeader = 4096;
/// The body's content.
constexpr std::size_t kLargestRequest = 4096;
/// The body as sent: its content, and for a chunked body the chunks' sizes and extensions and
/// the trailer's fields as well.
constexpr std::size_t kLargestBodySent = 2 * kLargestRequest;
/// The most that one read asks for, and so the most that a connection's buffer holds before any
/// of a request has been parsed.
constexpr std::size_t kReadSize = 512;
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

/// What the server needs of a request, taken from it as it is parsed: whether it is a query,
/// the two headers that are looked at, and the body. The other fields are dropped as they pass,
/// so that a header costs the same however many fields it has.
class Request final : public http::basic_parser<true> {
public:
    Request() {
        header_limit(kLargestHeader);
        body_limit(kLargestRequest);
    }

    /// A POST to the time's path; known once the request line is.
    bool query = false;
    bool multipart = false;
    /// Whether the client waits for "100 Continue" before it sends the body.
    bool proceed = false;
    std::string body;

private:
    void on_request_impl(http::verb method, beast::string_view, beast::string_view target, int,
                         error_code&) override {
        query =
            method == http::verb::post && target.substr(0, target.find('?')) == timeProtocol::kPath;
    }
    void on_response_impl(int, beast::string_view, int, error_code&) override {}

    // Only the first of each counts, and never one of a chunked body's trailer.
    void on_field_impl(http::field name, beast::string_view, beast::string_view value,
                       error_code&) override {
        if (is_header_done()) return;
        if (name == http::field::content_type && !typed_) {
            typed_ = true;
            multipart = beast::iequals(value.substr(0, 19), "multipart/form-data");
        }
        if (name == http::field::expect && !expecting_) {
            expecting_ = true;
            proceed = beast::iequals(value, "100-continue");
        }
    }
    void on_header_impl(error_code&) override {}
    void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
    std::size_t on_body_impl(beast::string_view bytes, error_code&) override {
        body.append(bytes.data(), bytes.size());
        return bytes.size();
    }
    void on_chunk_header_impl(std::uint64_t, beast::string_view, error_code&) override {}
    std::size_t on_chunk_body_impl(std::uint64_t, beast::string_view bytes, error_code&) override {
        body.append(bytes.data(), bytes.size());
        return bytes.size();
    }
    void on_finish_impl(error_code&) override {}

    bool typed_ = false;
    bool expecting_ = false;
};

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
/// A connection that waits holds no thread, only its socket and a few kB, however its client
/// cuts its request, so a crowd of idle or slow clients costs little; past the limit on open
/// connections a new one is closed at once.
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
///
/// Its reads are its own, not a library's, so that every byte that the client sends is counted
/// against what the request may still take, however the bytes are cut: no read asks for more.
/// Fields leave the buffer as they are parsed and are not kept, so the buffer and the body are
/// all that a connection holds, a few kB at most.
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
        stream_.expires_after(server_.owner_.options_.deadline);
        read();
    }

private:
    /// Reads on where the parser needs more. A header that has not ended within its bytes is
    /// told so, and so is a body past its own; a client that the deadline or its own close cuts
    /// short gets no answer.
    void read() {
        const std::size_t left = allowed_ - received_;
        if (left == 0) return answer(request_.is_header_done() ? 413 : 400);
        stream_.async_read_some(
            buffer_.prepare(std::min(left, kReadSize)),
            [self = shared_from_this()](const error_code& error, std::size_t count) {
                if (error) return;
                self->buffer_.commit(count);
                self->received_ += count;
                self->parse();
            });
    }

    /// Gives the parser what the buffer holds, and stops once it has the header, so that the
    /// header is looked at before the body is read.
    void parse() {
        const bool header = request_.is_header_done();
        error_code error;
        while (!error && buffer_.size() > 0 && !request_.is_done() &&
               request_.is_header_done() == header)
            buffer_.consume(request_.put(buffer_.data(), error));
        if (error == http::error::body_limit) return answer(request_.query ? 413 : 404);
        // Such as a broken request line or chunk.
        if (error && error != http::error::need_more) return answer(400);
        if (!header && request_.is_header_done()) return onHeader();
        if (request_.is_done()) return answer(wellFormed(request_.body) ? 200 : 400);
        read();
    }

    void onHeader() {
        if (!request_.query) return answer(404);
        if (request_.multipart) return answer(400);
        // The body is counted from the end of the header, with what of it came along.
        allowed_ = received_ - buffer_.size() + kLargestBodySent;
        if (!request_.proceed) return parse();
        http::async_write(stream_, proceed_,
                          [self = shared_from_this()](const error_code& sent, std::size_t) {
                              if (!sent) self->parse();
                          });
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
        drain();
    }

    void drain() {
        stream_.async_read_some(buffer_.prepare(kReadSize),
                                [self = shared_from_this()](const error_code& error, std::size_t) {
                                    if (!error) self->drain();
                                });
    }

    Http& server_;
    beast::tcp_stream stream_;
    // What the parser has not yet taken; nothing while the connection is idle.
    beast::flat_buffer buffer_;
    Request request_;
    /// How many bytes the client has sent, and how many the request may take in all.
    std::size_t received_ = 0;
    std::size_t allowed_ = kLargestHeader;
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
