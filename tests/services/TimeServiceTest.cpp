#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>

#include <future>

#include "services/CHttp.h"
#include "services/TimeService.h"
#include "timeserver/TimeServer.h"

using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

/// A real server on loopback that answers as it is told.
class ScriptedServer {
public:
    explicit ScriptedServer(httplib::Server::Handler handler) {
        server_.Post(timeProtocol::kPath, std::move(handler));
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ScriptedServer() {
        server_.stop();
        thread_.join();
    }

    std::string url;

private:
    httplib::Server server_;
    std::thread thread_;
};

/// Raw connections to a server on loopback, made all at once, that never finish a request: every
/// other one sends nothing, and the rest begin one and add a header line to it now and then.
class Crowd {
public:
    using Clock = std::chrono::steady_clock;

    struct Peer {
        int socket;
        bool slow;
        Clock::time_point began;
        std::optional<Clock::time_point> hungUp;
    };

    Crowd(const std::string& url, int count) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            peers.push_back({socket, i % 2 == 1, Clock::now(), {}});
            connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        // A connection that finds the server's queue full is tried again a second later.
        const Clock::time_point until = Clock::now() + 3s;
        for (const Peer& peer : peers) {
            pollfd connected{.fd = peer.socket, .events = POLLOUT, .revents = 0};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            EXPECT_EQ(poll(&connected, 1, static_cast<int>(std::max<long>(left.count(), 0))), 1);
            if (peer.slow) say(peer, "POST "s + timeProtocol::kPath + " HTTP/1.1\r\n");
        }
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd() {
        for (const Peer& peer : peers) close(peer.socket);
    }

    /// Has the slow ones add a line every `pause`, and notes when each is hung up on, until all
    /// are or the time is up.
    void await(Clock::time_point until, Clock::duration pause) {
        for (Clock::time_point line = Clock::now(); Clock::now() < until;) {
            const bool due = Clock::now() >= line;
            if (due) line += pause;
            std::vector<pollfd> open;
            for (const Peer& peer : peers) {
                if (peer.hungUp) continue;
                if (due && peer.slow) say(peer, "X-Slow: yes\r\n");
                open.push_back({.fd = peer.socket, .events = POLLIN, .revents = 0});
            }
            if (open.empty()) return;
            const auto wait =
                std::chrono::ceil<std::chrono::milliseconds>(std::min(line, until) - Clock::now());
            poll(open.data(), open.size(), static_cast<int>(std::max<long>(wait.count(), 0)));
            for (Peer& peer : peers) {
                char heard[256];
                const ssize_t count = recv(peer.socket, heard, sizeof heard, MSG_DONTWAIT);
                if (!peer.hungUp && (count == 0 || (count < 0 && errno != EAGAIN)))
                    peer.hungUp = Clock::now();
            }
        }
    }

    std::vector<Peer> peers;

private:
    static void say(const Peer& peer, const std::string& text) {
        send(peer.socket, text.data(), text.size(), MSG_NOSIGNAL);
    }
};

constexpr std::uint32_t kKey = 0x10203040;
/// The time 258 under that key, behind a length prefix that is wrong.
const std::string kReply = "????\x10\x20\x30\x40\x10\x20\x31\x42";
/// The time 2^32 + 258, in 2106.
const std::string kLateReply = "????\x10\x20\x30\x41\x10\x20\x31\x42";

}  // namespace

TEST(TimeService, OnlyAWholeSuccessfulReplyIsATime) {
    struct Case {
        int status;
        std::string body;
        std::optional<std::int64_t> time;
    };
    for (const Case& c : {Case{200, kReply, 258},
                          {200, kLateReply, 0x1'0000'0102},
                          {200, kReply + std::string(65536 - 12, 'x'), 258},
                          {200, kReply + std::string(65536 - 11, 'x'), {}},
                          {200, kReply.substr(0, 11), {}},
                          {200, "", {}},
                          {200, "<html>It works!</html>", {}},
                          {502, "Bad Gateway, sorry", {}}}) {
        const ScriptedServer server(
            [&](const httplib::Request& request, httplib::Response& response) {
                EXPECT_EQ(request.body, "\0\0\0\0"s);
                response.status = c.status;
                response.set_content(c.body, "application/octet-stream");
            });
        setTimeServer(server.url, kKey);
        EXPECT_EQ(queryFullServerTime(), c.time) << c.status << ' ' << c.body.size();
    }
    EXPECT_EQ(queryFullServerTime(), std::nullopt) << "the server is gone";
}

TEST(TimeService, ASilentServerIsGivenUpOn) {
    std::promise<void> givenUp;
    const ScriptedServer server([&](const auto&, auto&) { givenUp.get_future().wait(); });
    setTimeServer(server.url);
    EXPECT_EQ(queryServerTime(), std::nullopt);
    givenUp.set_value();
}

TEST(TimeService, APayloadGoesOutScrambledAndEveryTypeReadsBack) {
    const ScriptedServer echo([](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.body.substr(0, 9), "\0\0\0\x15\xEF\xDE\x30\x41\x0B"s);
        response.set_content(request.body, "application/octet-stream");
    });
    DataOutputUtil payload;
    payload.writeShort(-2);
    payload.writeBoolean(false);
    payload.writeByte(0x101);
    payload.writeInt(0x1B000000);
    payload.writeLong(~0ULL);
    payload.writeUTF("塔");

    CHttp http(kKey);
    DataInputUtil* reply = http.execute((echo.url + timeProtocol::kPath).c_str(), payload);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->readShort(), 65534);
    EXPECT_FALSE(reply->readBoolean());
    EXPECT_EQ(reply->readByte(), 1);
    EXPECT_EQ(reply->readInt(), 0x1B000000);
    EXPECT_EQ(reply->readLong(), ~0ULL);
    EXPECT_EQ(reply->readUTF(), "塔");
    EXPECT_EQ(reply->readInt(), 0);
}

TEST(TimeServer, AnswersTheGamePastAnyProxyAndRefusesTheRest) {
    const TimeServer server({.key = kKey, .clock = [] { return 0x1'0000'0102; }});
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setTimeServer(server.url(), kKey);
    EXPECT_EQ(queryServerTime(), 258);

    struct Case {
        std::string body;
        int status;
    };
    for (const Case& c : {Case{"\0\0\0\1x"s, 200},
                          {"", 400},
                          {"\0\0\0\2x"s, 400},
                          {"\0\0\x13\x88"s + std::string(5000, 'x'), 413}}) {
        EXPECT_EQ(httplib::Client(server.url())
                      .Post(timeProtocol::kPath, c.body, "application/octet-stream")
                      ->status,
                  c.status);
    }
    EXPECT_EQ(httplib::Client(server.url()).Get(timeProtocol::kPath)->status, 404);
}

TEST(TimeServer, NeitherASlowNorAnIdleClientDelaysAQueryOrOutlastsTheDeadline) {
    const TimeServer server({.key = kKey, .clock = [] { return 258; }});
    httplib::Client client(server.url());
    client.set_connection_timeout(1s);
    client.set_read_timeout(1s);
    // Neither the crowd nor the query that comes right behind it waits for a connection.
    const auto began = Crowd::Clock::now();
    Crowd crowd(server.url(), 16);
    const httplib::Result answer =
        client.Post(timeProtocol::kPath, "\0\0\0\0"s, "application/octet-stream");
    EXPECT_LT(Crowd::Clock::now() - began, 1s);
    EXPECT_EQ(answer ? answer->body : "no answer", "\0\0\0\x08"s + kReply.substr(4));

    // A line twice a second is ten times as often as the library's read time-out.
    crowd.await(crowd.peers.back().began + TimeServer::kDeadline + 1500ms, 500ms);
    for (const Crowd::Peer& peer : crowd.peers) {
        ASSERT_TRUE(peer.hungUp) << (peer.slow ? "slow" : "idle");
        EXPECT_GE(*peer.hungUp - peer.began, TimeServer::kDeadline);
    }
}
