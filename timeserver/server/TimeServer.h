#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "timeprotocol/TimeProtocol.h"

/// Tells the time over HTTP, from a thread of its own, for as long as it lives. It keeps no state.
class TimeServer {
public:
    /// How long a connection may take over its request and its reply before it is hung up on. A
    /// request is a few headers and four bytes, which a real client sends all at once.
    static constexpr std::chrono::seconds kDeadline{2};
    /// How many connections may be open at once; one more is closed as soon as it is taken. Where
    /// the process may open few files, three quarters of them is the limit instead.
    static constexpr std::size_t kConnections = 4096;

    struct Options {
        std::string address = "127.0.0.1";
        int port = 0;  ///< 0 takes a free one.
        std::uint32_t key = timeProtocol::kDefaultKey;
        std::function<std::int64_t()> clock = [] { return std::time(nullptr); };
        /// How long each connection may take; see kDeadline.
        std::chrono::seconds deadline = kDeadline;
    };

    explicit TimeServer(Options options);
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;
    ~TimeServer();

    /// False when the address or the port could not be had.
    bool listening() const { return thread_.joinable(); }
    /// The base URL, without the path.
    std::string url() const;

private:
    class Http;

    std::string reply() const;

    Options options_;
    std::unique_ptr<Http> server_;
    std::thread thread_;
};
