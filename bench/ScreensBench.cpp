#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <sstream>

#include "Stopwatch.h"
#include "engine/scene/Stage.h"
#include "model/Random.h"
#include "play/Script.h"
#include "support/Careers.h"
#include "support/TempDirectory.h"
#include "widgets/Navigation.h"

namespace {

using engine::Stage;

/// The game with a rich character, at the hub.
struct RichGame {
    explicit RichGame(int width) : session({.dataDirectory = data.path(), .width = width}, output) {
        addCharacter(session, Career::Rich);
        play::runCommands(session, "skip-tutorials");
    }

    TempDirectory data;
    std::ostringstream output;
    play::Session session;
};

/// The baseline: a full-window picture with an alpha channel, blended three times.
void threeBareBlits(engine::Canvas& canvas, engine::Image& picture) {
    const engine::Rect window{{}, Stage::shared().size()};
    canvas.beginFrame(window.size);
    for (int i = 0; i < 3; ++i) canvas.draw(picture, window, window, {}, {});
    canvas.endFrame();
}

/// One frame of a screen on the software renderer, beside the baseline in the same loop.
void drawFrame(benchmark::State& state, const char* commands) {
    RichGame game(static_cast<int>(state.range(0)));
    play::runCommands(game.session, commands);
    engine::Canvas& canvas = game.session.draw();
    const auto mask = engine::Image::load("mengban.png");
    double frames = 0;
    double blits = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = secondsFor([&] {
            game.session.runFrames(1);
            game.session.draw();
        });
        state.SetIterationTime(seconds);
        frames += seconds;
        blits += secondsFor([&] { threeBareBlits(canvas, *mask); });
    }
    state.counters["blits_ms"] = 1000 * blits / static_cast<double>(state.iterations());
    state.counters["ratio"] = frames / blits;
}

/// From the tap to the first frame of a screen, the first time: its pictures are still to decode.
/// `again_ms` is a later visit.
void openScreen(benchmark::State& state, Screen screen) {
    double again = 0;
    for ([[maybe_unused]] auto iteration : state) {
        RichGame game(1366);
        const auto open = [&](Screen which) {
            return secondsFor([&] {
                goTo(which);
                game.session.runFrames(1);
                game.session.draw();
            });
        };
        open(Screen::Selection);
        if (screen != Screen::Hub) open(Screen::Hub);
        state.SetIterationTime(open(screen));
        open(Screen::Selection);
        again += open(screen);
    }
    state.counters["again_ms"] = 1000 * again / static_cast<double>(state.iterations());
}

constexpr std::pair<const char*, Screen> kScreens[] = {
    {"creation", Screen::Creation},     {"hub", Screen::Hub},
    {"dungeon", Screen::Dungeon},       {"skills", Screen::Skills},
    {"attributes", Screen::Attributes}, {"enhancement", Screen::Enhancement},
    {"synthesis", Screen::Synthesis},   {"shop", Screen::Shop},
    {"tasks", Screen::Tasks},           {"mining", Screen::Mining},
    {"recharge", Screen::Recharge}};

/// A thousand changes of screen, each drawn. `growth_kB` is what the heap gains after the first
/// rounds, and `peak_MB` the most memory that the process has held.
void changeScreens(benchmark::State& state) {
    RichGame game(1366);
    const auto change = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            // The same random name each time: new ones would add their glyphs to the cache.
            rng::setState(rng::kInitialState);
            goTo(kScreens[i % std::size(kScreens)].second);
            game.session.wait(0.4);
            game.session.draw();
        }
        goTo(Screen::Selection);
        game.session.runFrames(1);
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const double before = change(10 * std::size(kScreens));
    for ([[maybe_unused]] auto iteration : state)
        state.counters["growth_kB"] = (change(1000) - before) / 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

constexpr std::pair<const char*, const char*> kBusiest[] = {
    {"hub", "open hub"},
    {"battle",
     "open dungeon; tap btn_smalllevelN.png; tap msgbox_quedingN.png; tap btn_guoqudeN.png; wait "
     "60"},
    {"bag", "open attributes; tap equipitem/equip_1.png"},
    {"skills", "open skills; tap jinengitem/5.png"},
    {"shop", "open shop; tap btn_buyN.png"},
    {"mining", "open mining; tap mining/jinkuang.png"},
    {"payment", "open recharge; tap recharge/1.png; tap recharge/pay/btn_shoujikaN.png"},
};

[[maybe_unused]] const bool kRegistered = [] {
    const auto add = [](const std::string& name, auto... arguments) {
        return benchmark::RegisterBenchmark(name.c_str(), arguments...)
            ->Unit(benchmark::kMillisecond);
    };
    for (const auto& [name, commands] : kBusiest) {
        add(std::string("drawFrame/") + name, drawFrame, commands)
            ->Arg(1366)
            ->Arg(1024)
            ->UseManualTime()
            ->Iterations(100);
    }
    for (const auto& [name, screen] : kScreens) {
        add(std::string("openScreen/") + name, openScreen, screen)->UseManualTime()->Iterations(3);
    }
    add("changeScreens", changeScreens)->Iterations(1);
    return true;
}();

}  // namespace
