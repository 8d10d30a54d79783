#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Raw connections to a server on loopback, made all at once, that never finish a request. Each
/// peer opens with some text and adds more now and then, or never anything.
class Crowd {
public:
    using Clock = std::chrono::steady_clock;

    /// How a peer behaves once it is connected.
    struct Manner {
        const char* name;
        std::string opening;
        std::string more;
        /// How often it adds `more`; zero for never.
        Clock::duration pause{};
        /// How many bytes of `more`, over and over, it sends in all; zero for no end.
        std::size_t upTo = 0;
        /// The send buffer that its socket asks for, which the kernel doubles; zero for the
        /// kernel's own, which grows to megabytes.
        int sendBuffer = 0;
    };
    /// Sends nothing at all.
    static const Manner kIdle;
    /// Begins a request and adds a header line twice a second.
    static const Manner kLines;
    /// Begins a header line and adds a byte to it fifty times a second, without end.
    static const Manner kBytes;
    /// Floods a header with four-byte fields, 2 kB of them about every millisecond, `bytes` in
    /// all, each piece ending two bytes into a field: the cut at which a parser that counts only
    /// what one read leaves unparsed goes on taking fields, and keeps them, for as long as the
    /// client sends.
    static Manner headerFlood(std::size_t bytes);
    /// Sends a header of that many bytes in short fields, without the empty line that would end
    /// it, and then nothing more.
    static Manner unendedHeader(std::size_t bytes);

    struct Peer {
        const Manner* manner;
        int socket = -1;
        Clock::time_point began{};
        Clock::time_point due{};
        bool connected = false;
        std::optional<Clock::time_point> hungUp{};
        /// How many bytes of `more` it has sent since it connected.
        std::size_t sent = 0;
        /// The start of what the server said, and how many bytes of `more` had gone by then.
        std::string heard{};
        std::optional<std::size_t> answeredAfter{};
    };

    /// Told of each connection that ends, as the server hangs up on it or as it fails to
    /// connect, with what it heard; on the thread that runs the crowd.
    using Ended = std::function<void(const Peer&)>;

    /// `groups` are how many peers behave in which way.
    Crowd(int port, const std::vector<std::pair<std::size_t, const Manner*>>& groups,
          Ended ended = {});
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd();

    /// Whether the peers connected within a few seconds, as they do unless the server's queue
    /// is full.
    bool allConnected() const;

    /// Has the peers say more when it is due, and notes when each is hung up on, until `enough`
    /// of them are (all of them if not given) or the time is up. It looks at least once, so a
    /// time that has come already notes those that have been hung up on by now.
    void await(Clock::time_point until, std::optional<std::size_t> enough = {});
    /// Does the same, but connects again in place of each peer that is hung up on, so that the
    /// crowd stays whole, until `stop` is set or the time is up.
    void hold(const std::atomic<bool>& stop, Clock::time_point until);

    /// Raises this process's limit on open files to at least `count`, as far as the hard limit
    /// lets it. False when that is not far enough.
    static bool allowFiles(std::size_t count);

    std::vector<Peer> peers;
    /// How often a peer was hung up on and connected again; it may be read while `hold` runs.
    std::atomic<int> reconnected = 0;

private:
    void connect(Peer& peer);
    void run(Clock::time_point until, bool again, const std::atomic<bool>* stop,
             std::size_t enough);

    int port_;
    Ended ended_;
};

/// The time server's program, started on a free port of loopback, and stopped with SIGTERM.
class ServerProcess {
public:
    /// `files`, if given, is the soft limit on open files that it starts with, and `deadline`
    /// the one that it gives each connection in place of its own.
    explicit ServerProcess(const std::string& program, std::optional<std::size_t> files = {},
                           std::optional<std::chrono::seconds> deadline = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// What it said it listens at, or nothing if it said nothing of that within a few seconds.
    const std::string& url() const { return url_; }
    int port() const;
    /// The most memory that it has held, in MiB.
    double peakResidentMiB() const;
    /// Sends SIGTERM and waits for its end: its exit status, or minus the signal that killed it.
    int stop();

private:
    int id_ = -1;
    std::string url_;
};

/// Whether this build runs under the address sanitizer, whose shadow memory outweighs any
/// server's own.
constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif
