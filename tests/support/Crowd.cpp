#include "Crowd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <thread>

#include "timeprotocol/TimeProtocol.h"

using namespace std::chrono_literals;
using namespace std::string_literals;

const Crowd::Manner Crowd::kIdle{"idle", "", "", {}};
const Crowd::Manner Crowd::kLines{"slow", "POST "s + timeProtocol::kPath + " HTTP/1.1\r\n",
                                  "X-Slow: yes\r\n", 500ms};
const Crowd::Manner Crowd::kBytes{
    "trickling", "POST "s + timeProtocol::kPath + " HTTP/1.1\r\nX-Slow: ", "y", 20ms};

Crowd::Manner Crowd::headerFlood(std::size_t bytes) {
    std::string fields;
    for (int i = 0; i < 512; ++i) fields += "\r\nA:";
    return {"flooding", "POST "s + timeProtocol::kPath + " HTTP/1.1\r\nHost: x\r\nA:", fields, 1ms,
            bytes};
}

Crowd::Manner Crowd::unendedHeader(std::size_t bytes) {
    std::string header = "POST "s + timeProtocol::kPath + " HTTP/1.1\r\n";
    while (header.size() + 4 <= bytes) header += "A:\r\n";
    header.resize(bytes, 'A');
    return {"unended", header, "", {}};
}

namespace {

/// Sends as much of `text` from `offset` on as the socket takes at once: how many bytes that was.
std::size_t say(int socket, const std::string& text, std::size_t offset = 0) {
    if (offset >= text.size()) return 0;
    const ssize_t count =
        send(socket, text.data() + offset, text.size() - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

int millisecondsUntil(Crowd::Clock::time_point when) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Crowd::Clock::now());
    return static_cast<int>(std::max<long>(left.count(), 0));
}

}  // namespace

Crowd::Crowd(int port, const std::vector<std::pair<std::size_t, const Manner*>>& groups,
             Ended ended)
    : port_(port), ended_(std::move(ended)) {
    for (const auto& [count, manner] : groups)
        for (std::size_t i = 0; i < count; ++i) peers.push_back({.manner = manner});
    for (Peer& peer : peers) connect(peer);
    // A connection that finds the server's queue full is tried again a second later.
    run(Clock::now() + 3s, false, nullptr, peers.size());
}

Crowd::~Crowd() {
    for (const Peer& peer : peers) close(peer.socket);
}

bool Crowd::allConnected() const {
    return std::ranges::all_of(peers, [](const Peer& peer) { return peer.connected; });
}

void Crowd::await(Clock::time_point until, std::optional<std::size_t> enough) {
    run(until, false, nullptr, enough.value_or(peers.size()));
}

void Crowd::hold(const std::atomic<bool>& stop, Clock::time_point until) {
    run(until, true, &stop, peers.size());
}

bool Crowd::allowFiles(std::size_t count) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return false;
    if (files.rlim_cur >= count) return true;
    if (files.rlim_max < count) return false;
    files.rlim_cur = count;
    return setrlimit(RLIMIT_NOFILE, &files) == 0;
}

void Crowd::connect(Peer& peer) {
    if (peer.socket >= 0) close(peer.socket);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    peer.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (peer.manner->sendBuffer > 0)
        setsockopt(peer.socket, SOL_SOCKET, SO_SNDBUF, &peer.manner->sendBuffer,
                   sizeof peer.manner->sendBuffer);
    peer.began = Clock::now();
    peer.connected = false;
    peer.hungUp.reset();
    peer.sent = 0;
    peer.heard.clear();
    peer.answeredAfter.reset();
    ::connect(peer.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

// Until the time is up, or until every peer is connected if nothing else is asked: `connecting`
// is the phase in which the constructor waits for that. Once at least, whatever the time.
void Crowd::run(Clock::time_point until, bool again, const std::atomic<bool>* stop,
                std::size_t enough) {
    const bool connecting = !again && std::ranges::none_of(peers, [](const Peer& peer) {
        return peer.connected || peer.hungUp;
    });
    std::vector<pollfd> open;
    std::vector<Peer*> whose;
    do {
        open.clear();
        whose.clear();
        Clock::time_point wake = stop ? std::min(until, Clock::now() + 50ms) : until;
        bool waiting = false;
        for (Peer& peer : peers) {
            if (peer.hungUp && again) {
                connect(peer);
                ++reconnected;
            }
            if (peer.hungUp) continue;
            const Manner& manner = *peer.manner;
            const bool more = manner.pause > Clock::duration::zero() &&
                              (manner.upTo == 0 || peer.sent < manner.upTo);
            if (peer.connected && more) {
                if (Clock::now() >= peer.due) {
                    // What a full socket left unsent of the last `more` goes first.
                    peer.sent += say(peer.socket, manner.more, peer.sent % manner.more.size());
                    peer.due = std::max(peer.due + manner.pause, Clock::now());
                }
                wake = std::min(wake, peer.due);
            }
            waiting = waiting || !peer.connected;
            open.push_back({.fd = peer.socket,
                            .events = static_cast<short>(peer.connected ? POLLIN : POLLOUT),
                            .revents = 0});
            whose.push_back(&peer);
        }
        if (open.empty() || peers.size() - open.size() >= enough || (connecting && !waiting))
            return;
        poll(open.data(), open.size(), millisecondsUntil(wake));
        for (std::size_t i = 0; i < open.size(); ++i) {
            Peer& peer = *whose[i];
            if (open[i].revents == 0) continue;
            if (!peer.connected) {
                int error = 0;
                socklen_t size = sizeof error;
                getsockopt(peer.socket, SOL_SOCKET, SO_ERROR, &error, &size);
                if (error != 0) {
                    peer.hungUp = Clock::now();
                    if (ended_) ended_(peer);
                    continue;
                }
                peer.connected = true;
                peer.due = Clock::now() + peer.manner->pause;
                say(peer.socket, peer.manner->opening);
                continue;
            }
            char heard[256];
            const ssize_t count = recv(peer.socket, heard, sizeof heard, MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                peer.hungUp = Clock::now();
                if (ended_) ended_(peer);
            }
            if (count <= 0) continue;
            if (!peer.answeredAfter) peer.answeredAfter = peer.sent;
            constexpr std::size_t kKept = 64;
            peer.heard.append(heard, std::min(static_cast<std::size_t>(count),
                                              kKept - std::min(kKept, peer.heard.size())));
        }
    } while (Clock::now() < until && !(stop && stop->load()));
}

ServerProcess::ServerProcess(const std::string& program, std::optional<std::size_t> files,
                             std::optional<std::chrono::seconds> deadline) {
    const std::string seconds = deadline ? std::to_string(deadline->count()) : "";
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return;
    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output[1], STDOUT_FILENO);
        rlimit limit{};
        if (files && getrlimit(RLIMIT_NOFILE, &limit) == 0) {
            limit.rlim_cur = std::min<rlim_t>(*files, limit.rlim_max);
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        if (deadline)
            execl(program.c_str(), program.c_str(), "--port", "0", "--deadline", seconds.c_str(),
                  nullptr);
        else
            execl(program.c_str(), program.c_str(), "--port", "0", nullptr);
        _exit(127);
    }
    close(output[1]);
    // "Telling the time at URL", then nothing more until it stops.
    std::string said;
    const Crowd::Clock::time_point until = Crowd::Clock::now() + 10s;
    while (id_ > 0 && !said.ends_with('\n') && Crowd::Clock::now() < until) {
        pollfd readable{.fd = output[0], .events = POLLIN, .revents = 0};
        char bytes[256];
        if (poll(&readable, 1, millisecondsUntil(until)) != 1) break;
        const ssize_t count = read(output[0], bytes, sizeof bytes);
        if (count <= 0) break;
        said.append(bytes, static_cast<std::size_t>(count));
    }
    close(output[0]);
    if (const auto at = said.find("http://"); at != std::string::npos && said.ends_with('\n'))
        url_ = said.substr(at, said.size() - at - 1);
}

ServerProcess::~ServerProcess() {
    if (id_ <= 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

int ServerProcess::port() const {
    return std::stoi(url_.substr(url_.rfind(':') + 1));
}

double ServerProcess::peakResidentMiB() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string word; status >> word;) {
        if (word != "VmHWM:") continue;
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes / 1024;
    }
    return 0;
}

int ServerProcess::stop() {
    if (id_ <= 0) return -SIGKILL;
    kill(id_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 1000; ++i) {
        if (waitpid(id_, &status, WNOHANG) == id_) {
            id_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        }
        std::this_thread::sleep_for(10ms);
    }
    return -SIGKILL;  // The destructor kills it.
}
