// tavo-timeserver: the time server on its own. It runs until Ctrl-C or SIGTERM.

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <iostream>

#include "timeserver/TimeServer.h"

namespace {

constexpr const char* kUsage =
    "usage: tavo-timeserver [--address 127.0.0.1] [--port 8470] [--key HEX] [--deadline 2]\n";

bool setOption(TimeServer::Options& options, std::string_view name, std::string_view value) {
    if (name == "--address") {
        options.address = value;
        return true;
    }
    if (name == "--key") {
        const std::optional<std::uint32_t> key = timeProtocol::parseKey(value);
        options.key = key.value_or(0);
        return key.has_value();
    }
    if (name == "--deadline") {
        unsigned seconds = 0;
        const auto [stop, error] = std::from_chars(value.begin(), value.end(), seconds);
        options.deadline = std::chrono::seconds(seconds);
        return error == std::errc{} && stop == value.end() && seconds > 0;
    }
    std::uint16_t port = 0;
    const auto [stop, error] = std::from_chars(value.begin(), value.end(), port);
    options.port = port;
    return name == "--port" && error == std::errc{} && stop == value.end();
}

/// Lets the server hold as many connections as it allows: a login's soft limit on open files is
/// often 1,024, which would leave it three quarters of that.
void allowEnoughFiles() {
    constexpr rlim_t kWanted = TimeServer::kConnections / 3 * 4 + 64;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= kWanted) return;
    files.rlim_cur = std::min(kWanted, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int main(int argc, char** argv) {
    TimeServer::Options options;
    options.port = 8470;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 < argc && setOption(options, argv[i], argv[i + 1])) continue;
        const bool asked = std::string_view(argv[i]) == "--help";
        (asked ? std::cout : std::cerr) << kUsage;
        return asked ? 0 : 2;
    }

    // Blocked before the server's threads exist, so that only sigwait hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    allowEnoughFiles();
    const TimeServer server(options);
    if (!server.listening()) {
        std::cerr << "Cannot listen on " << options.address << " port " << options.port << ".\n";
        return 1;
    }
    std::cout << "Telling the time at " << server.url() << std::endl;
    int signal = 0;
    sigwait(&stops, &signal);
}
