#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "services/TimeService.h"
#include "support/Crowd.h"
#include "timeserver/TimeServer.h"

using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

constexpr std::uint32_t kKey = 0x10203040;
/// The time 258 under that key, behind a length prefix that is wrong.
const std::string kReply = "????\x10\x20\x30\x40\x10\x20\x31\x42";
const std::string kRequestLine = "POST "s + timeProtocol::kPath + " HTTP/1.1\r\n";

/// The most memory that the server's program may hold, however large a crowd it meets.
constexpr double kMostMiB = 64;

/// A deadline that no connection reaches while a test runs, however slowly the machine runs it:
/// the tests' own time-outs end any of them far sooner.
constexpr std::chrono::seconds kFarDeadline = std::chrono::hours(1);

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// How often the game's client asked the server for the time, and how often it was told.
struct Queries {
    int asked = 0;
    int answered = 0;
};

/// Asks the server at `url` for the time, 30 ms apart, while `crowd` is held whole: `fewest` times
/// at least, and on until `enough` holds.
Queries queryBeside(Crowd& crowd, const std::string& url, int fewest,
                    const std::function<bool()>& enough) {
    std::atomic<bool> done = false;
    std::thread holding([&] { crowd.hold(done, Crowd::Clock::now() + 120s); });
    setTimeServer(url);
    Queries queries;
    const auto until = Crowd::Clock::now() + 60s;
    while ((queries.asked < fewest || !enough()) && Crowd::Clock::now() < until) {
        ++queries.asked;
        queries.answered += queryServerTime().has_value() ? 1 : 0;
        std::this_thread::sleep_for(30ms);
    }
    done = true;
    holding.join();
    return queries;
}

/// Sends `request` in pieces of `piece` bytes, `pause` apart, and gives the status line of the
/// answer, or "" if the server hung up without one.
std::string statusOf(int port, const std::string& request, std::size_t piece,
                     std::chrono::milliseconds pause = 0ms) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::string heard;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // The server may answer before the request is all sent; the rest is then not needed.
        for (std::size_t at = 0; at < request.size(); at += piece) {
            if (at > 0) std::this_thread::sleep_for(pause);
            const std::size_t size = std::min(piece, request.size() - at);
            if (send(socket, request.data() + at, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size))
                break;
        }
        // Only against a server that neither answers nor hangs up at its deadline.
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char bytes[512];
        for (ssize_t count = 0; heard.find("\r\n") == std::string::npos &&
                                (count = recv(socket, bytes, sizeof bytes, 0)) > 0;)
            heard.append(bytes, static_cast<std::size_t>(count));
    }
    close(socket);
    return heard.substr(0, heard.find("\r\n"));
}

}  // namespace

TEST(TimeServer, AnswersTheGamePastAnyProxyAndRefusesTheRest) {
    const TimeServer server({.key = kKey, .clock = [] { return 0x1'0000'0102; }});
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setTimeServer(server.url(), kKey);
    EXPECT_EQ(queryServerTime(), 0x1'0000'0102);

    struct Case {
        std::string body;
        int status;
        std::string path = timeProtocol::kPath;
        httplib::Headers headers = {};
        std::string type = "application/octet-stream";
    };
    for (const Case& c :
         {Case{"\0\0\0\1x"s, 200},
          {"", 400},
          {"\0\0\0\2x"s, 400},
          {"\0\0\x13\x88"s + std::string(5000, 'x'), 413},
          {"\0\0\0\0"s, 404, "/zq_control/time"},
          {"\0\0\0\0"s, 400, timeProtocol::kPath, {{"X-Long", std::string(5000, 'x')}}},
          {"\0\0\0\0"s, 400, timeProtocol::kPath, {}, "multipart/form-data; boundary=x"}}) {
        const httplib::Result answer =
            httplib::Client(server.url()).Post(c.path, c.headers, c.body, c.type);
        EXPECT_EQ(answer ? answer->status : 0, c.status) << c.path << ' ' << c.body.size();
    }
    EXPECT_EQ(httplib::Client(server.url()).Get(timeProtocol::kPath)->status, 404);
}

// However a client cuts its header, every byte of it counts; the parser's own limit counts only
// what a single read leaves unparsed.
TEST(TimeServer, CountsTheWholeHeaderHoweverItIsCut) {
    // However slowly its pieces come, a request is told by its bytes, never cut short.
    const TimeServer server({.deadline = kFarDeadline});
    // A header of `size` bytes: the request line, its length, eight-byte fields and one to make
    // up the size, and the empty line.
    const auto header = [](std::size_t size) {
        const std::size_t fields = size - kRequestLine.size() - 19 - 7 - 2;
        std::string lines;
        for (std::size_t i = 0; i < fields / 8; ++i) lines += "X-A: b\r\n";
        return kRequestLine + "Content-Length: 4\r\n" + lines +
               "X-B: " + std::string(fields % 8, 'b') + "\r\n\r\n";
    };
    const std::string query = "\0\0\0\0"s;
    const std::string chunked = kRequestLine + "Transfer-Encoding: chunked\r\n\r\n4\r\n"s + query;
    std::string trailer;
    for (int i = 0; i < 1200; ++i) trailer += "X-T: 1\r\n";
    struct Case {
        const char* what;
        std::string request;
        std::size_t piece;
        std::chrono::milliseconds pause;
        const char* status;
    };
    for (const Case& c : {
             Case{"5 kB of short fields", header(5120) + query, 5120, 0ms, "400"},
             {"the same in pieces", header(5120) + query, 1200, 20ms, "400"},
             {"the same a field at a time", header(5120) + query, 8, 0ms, "400"},
             {"a header of 4 KiB a field at a time", header(4096) + query, 8, 0ms, "200"},
             {"one byte more", header(4097) + query, 8, 0ms, "400"},
             {"a query a byte at a time", header(200) + query, 1, 0ms, "200"},
             {"a chunked query", chunked + "\r\n0\r\nX-T: 1\r\n\r\n", 8, 0ms, "200"},
             {"a chunked query's trailer past 8 KiB", chunked + "\r\n0\r\n" + trailer + "\r\n",
              1200, 0ms, "413"},
         }) {
        EXPECT_EQ(statusOf(portOf(server.url()), c.request, c.piece, c.pause).substr(9, 3),
                  c.status)
            << c.what;
    }
}

TEST(TimeServer, TakesAFreePortRefusesOneThatIsTakenAndStopsAtOnce) {
    for (const char* address : {"127.0.0.1", "::1"}) {
        const TimeServer server({.address = address});
        ASSERT_TRUE(server.listening()) << address;
        setTimeServer(server.url());
        EXPECT_TRUE(queryServerTime()) << server.url();
        EXPECT_FALSE(TimeServer({.address = address, .port = portOf(server.url())}).listening());
    }

    // As the game stops it: the connections that are open close with it, not at their deadline,
    // which none of them would reach within the test.
    std::optional<TimeServer> server(std::in_place, TimeServer::Options{.deadline = kFarDeadline});
    Crowd crowd(portOf(server->url()), {{4, &Crowd::kIdle}, {4, &Crowd::kBytes}});
    ASSERT_TRUE(crowd.allConnected());
    server.reset();
    crowd.await(Crowd::Clock::now() + 30s);
    for (const Crowd::Peer& peer : crowd.peers) {
        ASSERT_TRUE(peer.hungUp) << peer.manner->name;
        EXPECT_LT(*peer.hungUp - peer.began, kFarDeadline) << peer.manner->name;
    }
}

TEST(TimeServer, NeitherASlowNorAnIdleClientDelaysAQueryOrOutlastsTheDeadline) {
    const std::vector<std::pair<std::size_t, const Crowd::Manner*>> groups = {
        {8, &Crowd::kIdle}, {8, &Crowd::kLines}, {8, &Crowd::kBytes}};
    {
        // Neither the crowd nor the query that comes right behind it waits for a connection: the
        // query is answered while the whole crowd still holds its own. None of the crowd reaches
        // its deadline within the test, so a peer that has been hung up on made way for it.
        const TimeServer server(
            {.key = kKey, .clock = [] { return 258; }, .deadline = kFarDeadline});
        httplib::Client client(server.url());
        client.set_connection_timeout(10s);
        client.set_read_timeout(10s);
        Crowd crowd(portOf(server.url()), groups);
        ASSERT_TRUE(crowd.allConnected());
        const httplib::Result answer =
            client.Post(timeProtocol::kPath, "\0\0\0\0"s, "application/octet-stream");
        EXPECT_EQ(answer ? answer->body : "no answer", "\0\0\0\x08"s + kReply.substr(4));
        // A look at the crowd, at once.
        crowd.await(Crowd::Clock::now());
        for (const Crowd::Peer& peer : crowd.peers) EXPECT_FALSE(peer.hungUp) << peer.manner->name;
    }

    // A line twice a second, and still more a byte every 20 ms, come far more often than any
    // time-out for an idle connection would allow for; only a deadline ends them.
    const TimeServer server({});
    Crowd crowd(portOf(server.url()), groups);
    ASSERT_TRUE(crowd.allConnected());
    crowd.await(Crowd::Clock::now() + 30s);
    for (const Crowd::Peer& peer : crowd.peers) {
        ASSERT_TRUE(peer.hungUp) << peer.manner->name;
        EXPECT_GE(*peer.hungUp - peer.began, TimeServer::kDeadline) << peer.manner->name;
    }
}

// The server's own program, so that its memory is its own and its limit on files is its own.
TEST(TimeServer, AThousandIdleAndTwoHundredTricklingClientsHoldUpNoQuery) {
    if (!Crowd::allowFiles(1400)) GTEST_SKIP() << "this process may not open 1,400 files";
    ServerProcess server(TAVO_TIMESERVER);
    ASSERT_FALSE(server.url().empty()) << TAVO_TIMESERVER << " did not start";
    Crowd crowd(server.port(), {{1000, &Crowd::kIdle}, {200, &Crowd::kBytes}});
    ASSERT_TRUE(crowd.allConnected());
    // Spread over a time in which the whole crowd is hung up on and comes back, and on until some
    // of it has, however late the server took it.
    static_assert(100 * 30ms > TimeServer::kDeadline);
    const Queries queries =
        queryBeside(crowd, server.url(), 100, [&] { return crowd.reconnected > 0; });
    EXPECT_EQ(queries.answered, queries.asked);
    EXPECT_GT(crowd.reconnected, 0) << "the crowd was not held past the deadline";
    if (!kAddressSanitizer) {
        EXPECT_LT(server.peakResidentMiB(), kMostMiB);
    }
    EXPECT_EQ(server.stop(), 0);
}

TEST(TimeServer, AClientThatFloodsItsHeaderIsToldAtOnceAndCostsNothing) {
    constexpr std::size_t kFlood = 20'000'000;
    // At its pace the flood would take ten seconds, and no deadline cuts it short: only an answer
    // ends it.
    ServerProcess server(TAVO_TIMESERVER, {}, kFarDeadline);
    ASSERT_FALSE(server.url().empty()) << TAVO_TIMESERVER << " did not start";
    const Crowd::Manner manner = Crowd::headerFlood(kFlood);
    Crowd crowd(server.port(), {{1, &manner}});
    ASSERT_TRUE(crowd.allConnected());
    crowd.await(Crowd::Clock::now() + 60s);
    const Crowd::Peer& peer = crowd.peers.front();
    EXPECT_THAT(peer.heard, testing::StartsWith("HTTP/1.1 400 "));
    EXPECT_LT(peer.answeredAfter.value_or(kFlood), kFlood / 2);
    if (!kAddressSanitizer) {
        EXPECT_LT(server.peakResidentMiB(), 32);
    }
    EXPECT_EQ(server.stop(), 0);
}

// Forty clients flood their headers, and come back as soon as they are told, while a thousand
// hold headers that one more byte would take past the limit. No deadline ends any of them within
// the test: only the server's answer.
TEST(TimeServer, FloodsAndFullHeadersHoldUpNoQueryAndCostAFewKilobytesEach) {
    if (!Crowd::allowFiles(1400)) GTEST_SKIP() << "this process may not open 1,400 files";
    // What a flooder has sent when it is told counts what its kernel has taken, not what the
    // server has read, and over loopback the kernel would take the whole flood unread into a send
    // buffer that grows to megabytes. A small one bounds it in bytes, whatever the pace of either
    // side: past the 4 KiB of header that the server reads before it answers, the flooder can
    // have sent only what that buffer and the server's receive buffer hold, which does not grow
    // while the server reads so little, and the piece or two that its loop sends before it reads
    // the answer. That came to 200 kB at most, on a busy machine as on an idle one: well short of
    // half the flood, which a server that read on far beyond its 4 KiB before it answered would
    // soon have read.
    constexpr std::size_t kFlood = 700'000;
    constexpr int kSendBuffer = 16 * 1024;
    constexpr std::size_t kFlooders = 40;
    ServerProcess server(TAVO_TIMESERVER, {}, kFarDeadline);
    ASSERT_FALSE(server.url().empty()) << TAVO_TIMESERVER << " did not start";
    Crowd::Manner flooding = Crowd::headerFlood(kFlood);
    flooding.sendBuffer = kSendBuffer;
    const Crowd::Manner unended = Crowd::unendedHeader(4095);

    // Each flood's connection, however often its client came back, as it ends or, if it is still
    // open, as the crowd stops: which flooders were told, the most that a flood had sent by then,
    // and those told anything but 400. One that has been hung up on, or has sent the whole flood,
    // untold was told too late.
    std::set<const Crowd::Peer*> toldOnce;
    std::atomic<std::size_t> floodersTold = 0;
    std::size_t furthest = 0;
    int misanswered = 0;
    std::string misanswer;
    const auto note = [&](const Crowd::Peer& peer) {
        if (peer.manner != &flooding) return;
        if (!peer.answeredAfter) {
            if (peer.hungUp || peer.sent >= kFlood) furthest = kFlood;
            return;
        }
        if (toldOnce.insert(&peer).second) ++floodersTold;
        furthest = std::max(furthest, *peer.answeredAfter);
        if (peer.heard.starts_with("HTTP/1.1 400 ")) return;
        if (misanswered++ == 0) misanswer = peer.heard;
    };
    Crowd crowd(server.port(), {{kFlooders, &flooding}, {1000, &unended}}, note);
    ASSERT_TRUE(crowd.allConnected());
    // Twenty queries at least, and until every flooder has been told and some have come back.
    const Queries queries = queryBeside(crowd, server.url(), 20, [&] {
        return floodersTold == kFlooders && crowd.reconnected > 0;
    });
    for (const Crowd::Peer& peer : crowd.peers)
        if (!peer.hungUp) note(peer);
    EXPECT_EQ(queries.answered, queries.asked);
    EXPECT_EQ(floodersTold, kFlooders) << "some floods were never told";
    EXPECT_EQ(misanswered, 0) << "such as: " << misanswer;
    EXPECT_LT(furthest, kFlood / 2) << "a flood was told late, or never";
    EXPECT_GT(crowd.reconnected, 0) << "no flood came back";
    if (!kAddressSanitizer) {
        EXPECT_LT(server.peakResidentMiB(), kMostMiB);
    }
    EXPECT_EQ(server.stop(), 0);
}

TEST(TimeServer, AConnectionPastTheLimitIsClosedAtOnceAndTheServerGoesOn) {
    constexpr std::size_t kMore = 16;
    if (!Crowd::allowFiles(TimeServer::kConnections + kMore + 64))
        GTEST_SKIP() << "this process may not open " << TimeServer::kConnections + kMore + 64
                     << " files";
    // As from a login whose soft limit would let the server take only three quarters of 1,024.
    // None of the crowd reaches its deadline within the test: only the limit hangs up on one.
    ServerProcess server(TAVO_TIMESERVER, 1024, kFarDeadline);
    ASSERT_FALSE(server.url().empty()) << TAVO_TIMESERVER << " did not start";
    {
        Crowd crowd(server.port(), {{TimeServer::kConnections + kMore, &Crowd::kIdle}});
        ASSERT_TRUE(crowd.allConnected());
        // Those past the limit are the last that the server takes, and are hung up on at once. A
        // query that comes after them is refused too while the crowd holds its own, and once it
        // has been, the server has taken all of the crowd.
        crowd.await(Crowd::Clock::now() + 30s, kMore);
        setTimeServer(server.url());
        EXPECT_FALSE(queryServerTime());
        crowd.await(Crowd::Clock::now());
        std::size_t refused = 0;
        for (const Crowd::Peer& peer : crowd.peers) refused += peer.hungUp ? 1 : 0;
        EXPECT_EQ(refused, kMore);
    }
    if (!kAddressSanitizer) {
        EXPECT_LT(server.peakResidentMiB(), kMostMiB);
    }
    // The crowd has left, but a query that comes before the server has seen the whole of it go
    // still finds the limit reached, and is closed at once as it should be: it is asked again.
    std::optional<std::int64_t> time;
    for (const auto until = Crowd::Clock::now() + 30s; !time && Crowd::Clock::now() < until;)
        time = queryServerTime();
    EXPECT_TRUE(time);
    EXPECT_EQ(server.stop(), 0);
}
