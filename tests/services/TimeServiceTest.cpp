#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "services/CHttp.h"
#include "services/TimeService.h"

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
        EXPECT_EQ(queryServerTime(), c.time) << c.status << ' ' << c.body.size();
    }
    EXPECT_EQ(queryServerTime(), std::nullopt) << "the server is gone";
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
