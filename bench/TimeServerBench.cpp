#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "Stopwatch.h"
#include "services/TimeService.h"
#include "support/Crowd.h"

using namespace std::chrono_literals;

namespace {

/// How long each of `count` queries from the game's own client takes, in milliseconds, sorted;
/// a failed one counts as forever. They are `apart` from each other.
std::vector<double> queryTimes(int count, std::chrono::milliseconds apart) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        bool answered = false;
        const double seconds = secondsFor([&] { answered = queryServerTime().has_value(); });
        times.push_back(answered ? 1000 * seconds : HUGE_VAL);
        std::this_thread::sleep_for(apart);
    }
    std::ranges::sort(times);
    return times;
}

double percentile(const std::vector<double>& sorted, double share) {
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

/// The server's program, which no crowd can stall: 100 queries one after another, first with
/// nobody else (`alone_p99_ms`), then beside `crowd`, which is kept whole as the server hangs up
/// on it. `p50_ms` and `p99_ms` are beside the crowd, `ratio` is p99 beside it over p99 alone,
/// `answered` counts the answers beside it, and `peak_MB` is the most that the server has held.
void queryBeside(benchmark::State& state,
                 const std::vector<std::pair<std::size_t, const Crowd::Manner*>>& groups) {
    if (!Crowd::allowFiles(1400)) {
        state.SkipWithError("this process may not open 1,400 files");
        return;
    }
    ServerProcess server(TAVO_TIMESERVER);
    setTimeServer(server.url());
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<double> alone = queryTimes(100, 30ms);
        Crowd crowd(server.port(), groups);
        std::atomic<bool> done = false;
        std::thread holding([&] { crowd.hold(done, Crowd::Clock::now() + 60s); });
        const std::vector<double> beside = queryTimes(100, 30ms);
        done = true;
        holding.join();

        state.counters["alone_p99_ms"] = percentile(alone, 0.99);
        state.counters["p50_ms"] = percentile(beside, 0.5);
        state.counters["p99_ms"] = percentile(beside, 0.99);
        state.counters["ratio"] = percentile(beside, 0.99) / percentile(alone, 0.99);
        state.counters["answered"] = static_cast<double>(
            std::ranges::count_if(beside, [](double time) { return time != HUGE_VAL; }));
        state.counters["reconnected"] = crowd.reconnected.load();
    }
    state.counters["peak_MB"] = server.peakResidentMiB();
    server.stop();
}

/// Beside 1,000 idle and 200 trickling clients, whom the server hangs up on at their deadline.
void queryBesideACrowd(benchmark::State& state) {
    queryBeside(state, {{1000, &Crowd::kIdle}, {200, &Crowd::kBytes}});
}

/// Beside 40 clients that flood their headers, 700 kB each, and come back as soon as they are
/// told, and 1,000 that hold headers a byte short of the limit.
void queryBesideFloods(benchmark::State& state) {
    const Crowd::Manner flooding = Crowd::headerFlood(700'000);
    const Crowd::Manner unended = Crowd::unendedHeader(4095);
    queryBeside(state, {{40, &flooding}, {1000, &unended}});
}

/// Eight clients that query the server's program back to back for 10 s. `failures` should be
/// none; `per_s` is the answers in a second, `p99_ms` the slowest but one in a hundred.
void floodOfQueries(benchmark::State& state) {
    ServerProcess server(TAVO_TIMESERVER);
    setTimeServer(server.url());
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<int> answers = 0;
        std::atomic<int> failures = 0;
        std::vector<std::vector<double>> times(8);
        std::vector<std::thread> clients;
        const auto until = Crowd::Clock::now() + 10s;
        for (std::vector<double>& own : times) {
            clients.emplace_back([&] {
                while (Crowd::Clock::now() < until) {
                    bool answered = false;
                    own.push_back(1000 *
                                  secondsFor([&] { answered = queryServerTime().has_value(); }));
                    ++(answered ? answers : failures);
                }
            });
        }
        for (std::thread& client : clients) client.join();
        std::vector<double> all;
        for (const std::vector<double>& own : times) all.insert(all.end(), own.begin(), own.end());
        std::ranges::sort(all);
        state.counters["failures"] = failures.load();
        state.counters["per_s"] = answers.load() / 10.0;
        state.counters["p99_ms"] = percentile(all, 0.99);
    }
    state.counters["peak_MB"] = server.peakResidentMiB();
    server.stop();
}

BENCHMARK(queryBesideACrowd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(queryBesideFloods)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(floodOfQueries)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
