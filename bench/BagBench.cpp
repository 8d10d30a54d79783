#include <benchmark/benchmark.h>

#include <sstream>

#include "Stopwatch.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "play/Script.h"
#include "screens/bag/BagPanel.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kUsualBag = 40;
constexpr int kLargeBag = 200;

/// The game with a character whose bag can be given any number of entries.
class BagGame {
public:
    BagGame() { play("skip-tutorials\nhero 阿塔"); }

    /// Opens the attributes screen on a bag of that many entries. All bags begin alike.
    void open(int entries) {
        play("open hub");
        currentRole().vecPackEquipment.clear();
        for (int id = 1; id <= entries; ++id) currentRole().addEquipment(id, 1);
        play("open attributes");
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
    for ([[maybe_unused]] auto iteration : state) {
        panel.drawPack();
        benchmark::DoNotOptimize(engine::drawingOrder(frame, {{}, stage.size()}));
        engine::drainReleasePool();
    }
}

BENCHMARK(BagRedraw)->Arg(kUsualBag)->Arg(kLargeBag)->Unit(benchmark::kMillisecond);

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

}  // namespace
