// The input is the time server's answer: a whole HTTP response if it starts like one, else the body
// of a successful one. It reaches the game over a real socket.

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "FuzzGame.h"
#include "engine/core/Format.h"
#include "services/TimeService.h"

namespace {

/// Answers every connection with the same bytes, whatever they are.
class RawServer {
public:
    RawServer() {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = 0,
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system pick a free port, and getsockname() then reads back which one,
        // for the URL.
        if (bind(listener_, generic, length) != 0 || listen(listener_, 4) != 0) std::abort();
        getsockname(listener_, generic, &length);
        url = engine::format("http://127.0.0.1:%d", ntohs(address.sin_port));
        // Starts last, when the socket listens and the members that serve() uses exist.
        thread_ = std::thread([this] { serve(); });
    }
    ~RawServer() {
        // Wakes the thread from accept(), which then fails and ends its loop. Without this, join()
        // would wait for ever.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
    }

    void answerWith(std::string bytes) {
        const std::scoped_lock lock(mutex_);
        answer_ = std::move(bytes);
    }

    std::string url;

private:
    void serve() {
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
            std::array<char, 1024> request{};
            // The request is read but not looked at, since the answer does not depend on it.
            recv(client, request.data(), request.size(), 0);
            // The fuzzing thread may set the next answer meanwhile, so the lock is held until the
            // bytes are sent. MSG_NOSIGNAL keeps a client that has hung up from killing the
            // process with SIGPIPE.
            const std::scoped_lock lock(mutex_);
            send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        }
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex mutex_;
    std::string answer_;
    std::thread thread_;
};

std::string response(std::string_view body) {
    // The body is appended as bytes and not formatted, so zero bytes in it survive.
    return engine::format("HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n", body.size())
        .append(body);
}

}  // namespace

void fuzz(FuzzGame& game, std::string_view input) {
    // One server lasts for all inputs, so its address stays the same and no port is opened for
    // each.
    static RawServer server;
    // The answer is set before the restart, so that a request made while the game starts already
    // gets it.
    server.answerWith(input.starts_with("HTTP") ? std::string(input) : response(input));
    game.restart([] { setTimeServer(server.url, 0); });
    game.playOn(input, {"tasks", "shop"});
}

std::vector<std::string> seeds(FuzzGame&) {
    using namespace std::string_literals;
    const std::string prefix = "\0\0\0\x08\0\0\0\0"s;
    const std::string length = "\0\0\0\x08"s;
    return {prefix + "eS\xF1\x01",
            prefix + "\x7F\xFF\xFF\xF0",
            prefix + "\x80\x01\x01\x01",
            response(prefix + "eS\xF1\x01"),
            length + "\0\0\0\x01\0\x01\x01\x01",
            length + "\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xF0",
            length + "\x80\0\0\0\0\0\0\0"};
}
