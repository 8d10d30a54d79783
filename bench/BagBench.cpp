#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <sstream>

#include "Stopwatch.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "play/Script.h"
#include "screens/bag/BagPanel.h"
#include "services/SaveFormat.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kUsualBag = 40;
constexpr int kLargeBag = 200;
constexpr int kLargestBag = 1000;
constexpr double kFrameInterval = 1.0 / 45;

/// The game with a character whose bag can be given any number of entries.
class BagGame {
public:
    BagGame() { play("skip-tutorials\nhero 阿塔"); }

    /// Opens a bag screen on a bag of that many entries. All bags begin alike.
    void open(int entries, const std::string& screen = "attributes") {
        play("open hub");
        currentRole().vecPackEquipment.clear();
        for (int id = 0; id < entries; ++id) currentRole().addEquipment(1 + id % 300, 1);
        play("open " + screen);
        frame();
    }

    void frame() {
        session_.runFrames(1);
        session_.draw();
    }

    void play(const std::string& commands) {
        std::istringstream script(commands);
        play::runScript(session_, script);
    }

private:
    TempDirectory data_;
    std::ostringstream output_;
    play::Session session_{{.dataDirectory = data_.path()}, output_};
};

/// One redraw of a bag's rows, with the measuring of their texts that the next frame would do.
/// `frames` is that over the game's frame interval.
void BagRedraw(benchmark::State& state) {
    BagGame game;
    game.open(static_cast<int>(state.range(0)));
    const BagVariant variant{.name = "",
                             .frame = "",
                             .countCaptionAt = {},
                             .rowsAfterUse = RowsAfterUse::Filtered,
                             .actionsFor = nullptr};
    engine::Stage& stage = engine::Stage::shared();
    engine::Node& frame = *stage.runningScene()->add(engine::Node::create());
    BagPanel panel(variant, frame, frame, {});
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The rows that a redraw replaces go at the end of its frame.
        seconds += secondsFor([&] {
            panel.drawPack();
            benchmark::DoNotOptimize(engine::drawingOrder(frame, {{}, stage.size()}));
            engine::drainReleasePool();
        });
    }
    state.counters["frames"] = seconds / static_cast<double>(state.iterations()) / kFrameInterval;
}

BENCHMARK(BagRedraw)
    ->Arg(kUsualBag)
    ->Arg(kLargeBag)
    ->Arg(kLargestBag)
    ->Unit(benchmark::kMillisecond);

/// The seconds that a frame takes while a finger drags the list.
double scrollingFrame(BagGame& game, int entries) {
    constexpr int kFrames = 45;
    game.open(entries);
    game.play("press 1080 100");
    const double seconds = secondsFor([&] {
        for (int frame = 1; frame <= kFrames; ++frame) {
            game.play("move 1080 " + std::to_string(100 + 14 * frame));
            game.frame();
        }
    });
    game.play("release 1080 730");
    return seconds / kFrames;
}

/// A whole frame, drawn by the CPU, while the large bag scrolls. `usual_ms` is the same with a bag
/// of the usual size, and `ratio` the one over the other.
void BagScroll(benchmark::State& state) {
    BagGame game;
    double large = 0;
    double usual = 0;
    for ([[maybe_unused]] auto iteration : state) {
        usual += scrollingFrame(game, kUsualBag);
        const double time = scrollingFrame(game, kLargeBag);
        state.SetIterationTime(time);
        large += time;
    }
    state.counters["usual_ms"] = {usual * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = large / usual;
}

BENCHMARK(BagScroll)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What a bag screen costs with the largest bag that a save can bring, measured in a process of
/// its own so that its peak is its own: the time to open it, `frame_ms` a frame while the list is
/// dragged, `frames` that over the game's frame interval, and `peak_MB` the process's peak.
void BagAtTheBound(benchmark::State& state, const char* screen) {
    std::array<double, 2> seconds{};  // opening, a frame while dragging
    rusage usage{};
    for ([[maybe_unused]] auto iteration : state) {
        std::array<int, 2> channel{};
        if (pipe(channel.data()) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            BagGame game;
            const std::array<double, 2> measured{
                secondsFor([&] { game.open(kLargestBag, screen); }),
                scrollingFrame(game, kLargestBag)};
            _exit(write(channel[1], measured.data(), sizeof measured) == sizeof measured ? 0 : 1);
        }
        close(channel[1]);
        const bool told = read(channel[0], seconds.data(), sizeof seconds) == sizeof seconds;
        close(channel[0]);
        int status = 0;
        wait4(child, &status, 0, &usage);
        if (!told || status != 0) return state.SkipWithError("the measuring process failed");
        state.SetIterationTime(seconds[0]);
    }
    state.counters["frame_ms"] = seconds[1] * 1000;
    state.counters["frames"] = seconds[1] / kFrameInterval;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK_CAPTURE(BagAtTheBound, attributes, "attributes")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BagAtTheBound, enhancement, "enhancement")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BagAtTheBound, synthesis, "synthesis")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
