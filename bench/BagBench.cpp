#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Stopwatch.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "play/ScreenReader.h"
#include "play/Script.h"
#include "screens/bag/BagPanel.h"
#include "support/TempDirectory.h"
#include "widgets/Navigation.h"

namespace {

constexpr int kUsualBag = 40;
constexpr int kHugeBag = 80000;
/// Items 1 to 293 are gear, and gear never stacks, so that each one added is an entry of its own.
constexpr int kGearItems = 293;
constexpr double kFrameInterval = 1.0 / 45;

constexpr std::pair<const char*, Screen> kBagScreens[] = {
    {"attributes", Screen::Attributes},
    {"enhancement", Screen::Enhancement},
    {"synthesis", Screen::Synthesis},
};

/// The game with a character whose bag can be given any number of entries.
class BagGame {
public:
    BagGame() { play("skip-tutorials\nhero 阿塔"); }

    /// Gives the bag that many entries of gear. All bags begin alike.
    static void fill(int entries) {
        auto& bag = currentRole().vecPackEquipment;
        bag.clear();
        for (int id = 0; id < entries; ++id) {
            bag.push_back(
                std::make_unique<Equipment>(Config::getInstance()->item(1 + id % kGearItems)));
        }
    }

    /// Opens a bag screen on a bag of that many entries, scrolled to the top.
    void open(int entries, const std::string& screen = "attributes") {
        play("open hub");
        fill(entries);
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

    /// Taps there at once, and returns the seconds until the next frame has been drawn.
    double tapAndDraw(engine::Vec2 point) {
        return secondsFor([&] {
            play::Session::tap(point);
            frame();
        });
    }

private:
    TempDirectory data_;
    std::ostringstream output_;
    play::Session session_{{.dataDirectory = data_.path()}, output_};
};

/// The middle of the first such thing in the view.
engine::Vec2 placeOf(const engine::Appearance& wanted) {
    return play::findOnScreen(wanted).at(0).center();
}

/// The middle of the first row's icon.
engine::Vec2 firstIcon() {
    for (const play::Sight& sight : play::readScreen()) {
        if (!sight.scrolledOut && sight.appearance.content.starts_with("equipitem/"))
            return sight.frame.center();
    }
    throw std::runtime_error("no icon on screen");
}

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

/// What a bag screen does with a huge bag, from the tap to the frame that shows it, over the
/// game's frame interval: `sale_frames` after a sale, `filter_frames` after a new filter.
void BagRedrawAfter(benchmark::State& state, const char* screen) {
    BagGame game;
    game.open(kHugeBag, screen);
    double sale = 0;
    double filter = 0;
    for ([[maybe_unused]] auto iteration : state) {
        play::Session::tap(firstIcon());
        game.play("wait 0.5");
        sale += game.tapAndDraw(placeOf({engine::Appearance::Text, "卖出"}));
        game.play("wait 0.5");

        // The first option of the kind's filter is weapons while all are listed, and all after.
        for (int change = 0; change < 2; ++change) {
            game.play("tap btn_xiangxiaN.png 1");
            filter +=
                game.tapAndDraw(placeOf({engine::Appearance::Picture, "btn_selectpropN.png"})) / 2;
            game.play("wait 0.5");
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["sale_frames"] = sale / iterations / kFrameInterval;
    state.counters["filter_frames"] = filter / iterations / kFrameInterval;
    if (std::ssize(currentRole().vecPackEquipment) != kHugeBag - state.iterations())
        state.SkipWithError("a sale did not take an entry");
}

/// The seconds that a frame takes while a finger drags the list.
double scrollingFrame(BagGame& game, int entries, const std::string& screen) {
    constexpr int kFrames = 45;
    game.open(entries, screen);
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

/// A whole frame, drawn by the CPU, while a huge bag scrolls. `usual_ms` is the same with a bag
/// of the usual size, and `ratio` the one over the other.
void BagScroll(benchmark::State& state, const char* screen) {
    BagGame game;
    double huge = 0;
    double usual = 0;
    for ([[maybe_unused]] auto iteration : state) {
        usual += scrollingFrame(game, kUsualBag, screen);
        const double time = scrollingFrame(game, kHugeBag, screen);
        state.SetIterationTime(time);
        huge += time;
    }
    state.counters["usual_ms"] = {usual * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = huge / usual;
}

/// What a bag screen costs to open, measured in a process of its own so that its peak is its own.
struct Opening {
    double seconds;  ///< From the tap to the first frame, once the screen's pictures are known.
    double hubSave;  ///< The seconds that the hub takes to save as it closes.
    double peak;     ///< Bytes.
};

Opening opening(Screen screen, int entries) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        BagGame game;
        goTo(screen);
        game.frame();
        game.play("open hub");
        BagGame::fill(entries);
        // The hub saves the game as it goes, which the save's own benchmarks measure; the screen
        // opens after that.
        Opening measured{};
        measured.hubSave = secondsFor([&] {
            engine::Stage::shared().replace(engine::Scene::create());
            game.frame();
        });
        measured.seconds = secondsFor([&] {
            goTo(screen);
            game.frame();
        });
        _exit(write(channel[1], &measured, sizeof measured) == sizeof measured ? 0 : 1);
    }
    close(channel[1]);
    Opening measured{};
    const bool told = read(channel[0], &measured, sizeof measured) == sizeof measured;
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!told || status != 0) throw std::runtime_error("the measuring process failed");
    measured.peak = static_cast<double>(usage.ru_maxrss) * 1024;
    return measured;
}

/// Opening a bag screen on a huge bag: `ratio` is its time over that with a bag of the usual
/// size, `usual_ms` the latter, `peak_MB` the process's peak, `extra_MB` what that is beyond the
/// peak with the usual bag, and `hub_save_ms` the hub's save before it with the huge bag.
void BagOpening(benchmark::State& state, Screen screen) {
    double usual = 0;
    double huge = 0;
    double hubSave = 0;
    double usualPeak = 0;
    double hugePeak = 0;
    for ([[maybe_unused]] auto iteration : state) {
        try {
            const Opening withUsual = opening(screen, kUsualBag);
            const Opening withHuge = opening(screen, kHugeBag);
            usual += withUsual.seconds;
            huge += withHuge.seconds;
            hubSave += withHuge.hubSave;
            usualPeak = std::max(usualPeak, withUsual.peak);
            hugePeak = std::max(hugePeak, withHuge.peak);
            state.SetIterationTime(withHuge.seconds);
        } catch (const std::runtime_error& error) {
            return state.SkipWithError(error.what());
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    constexpr double kMegabyte = 1024.0 * 1024;
    state.counters["usual_ms"] = usual / iterations * 1000;
    state.counters["ratio"] = huge / usual;
    state.counters["hub_save_ms"] = hubSave / iterations * 1000;
    state.counters["peak_MB"] = hugePeak / kMegabyte;
    state.counters["extra_MB"] = (hugePeak - usualPeak) / kMegabyte;
}

[[maybe_unused]] const bool kRegistered = [] {
    const auto add = [](const std::string& name, auto... arguments) {
        return benchmark::RegisterBenchmark(name.c_str(), arguments...)
            ->Unit(benchmark::kMillisecond);
    };
    // The openings come first, while this process holds no game that the measuring processes
    // could inherit.
    for (const auto& [name, screen] : kBagScreens) {
        add(std::string("BagOpening/") + name, BagOpening, screen)->Iterations(3)->UseManualTime();
    }
    add("BagRedraw", BagRedraw)->Arg(kUsualBag)->Arg(kHugeBag);
    for (const auto& [name, screen] : kBagScreens) {
        add(std::string("BagRedrawAfter/") + name, BagRedrawAfter, name)->Iterations(10);
        add(std::string("BagScroll/") + name, BagScroll, name)->Iterations(5)->UseManualTime();
    }
    return true;
}();

}  // namespace
