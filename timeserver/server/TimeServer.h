#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "timeprotocol/TimeProtocol.h"

namespace httplib {
class Server;
}

/// Tells the time over HTTP, from its own threads, for as long as it lives. It keeps no state.
class TimeServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        int port = 0;  ///< 0 takes a free one.
        std::uint32_t key = timeProtocol::kDefaultKey;
        std::function<std::int64_t()> clock = [] { return std::time(nullptr); };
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
    std::string reply() const;

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};
