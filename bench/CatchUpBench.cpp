#include <benchmark/benchmark.h>
#include <malloc.h>

#include <sstream>

#include "Stopwatch.h"
#include "engine/platform/Files.h"
#include "model/Config.h"
#include "play/Script.h"
#include "screens/dungeon/Fighting.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kHour = 3600;
constexpr int kFloorSeconds = 200 * kHour;

/// The game with a busy floor that outlasts every absence, and a character who survives it.
class LongFloor {
public:
    LongFloor() {
        const auto table = [this](const char* name, const std::string& rows) {
            engine::files::write(tables_.path(name), "\n" + rows);
        };
        table("smalllevel.txt",
              "1,草原,第1层," + std::to_string(kFloorSeconds) + ",1_2_,3,12,1-17_");
        table("monster.txt",
              "1,贪嘴田鼠,9,900,0,9,9,80,80,30,0,2,9,1,10,30,0,1-40_2-30_3-20_295-50_\n"
              "2,草原毒蛇,9,700,0,9,9,80,80,30,0,2,9,1,10,30,4,5-40_6-30_7-20_294-50_");
        table("tansuo.txt", "1,泉水,1,50,50,5,5,你在路边喝到一口清凉的泉水。");
        table("jineng.txt",
              "1,横扫,,0,1,0,1,1,3,20,2,200,0,0,0,5,1,2,2,1,40,0,,,0,1,0,0\n"
              "2,铁壁,,0,1,0,2,1,1,0,0,0,32,10,3,5,0,1,1,1,30,0,,,0,1,0,0\n"
              "3,反击,,0,1,0,4,1,1,0,0,0,0,0,3,5,0,1,1,1,30,0,,,0,1,3,50\n"
              "4,毒牙,,0,1,0,5,1,1,20,0,0,0,0,2,0,0,2,2,1,60,0,,,0,1,1,5");

        session_.emplace(play::Options{.dataDirectory = data_.path(), .tables = tables_.path()},
                         output_);
        play::runCommands(*session_, "skip-tutorials; hero 阿塔");
        Roles& role = currentRole();
        role.iStrength = role.iIntellect = 100;
        role.iStamina = 5000;
        role.vecJinenglan = {1, 2, 3};
        play::runCommands(
            *session_,
            "open dungeon; tap btn_smalllevelN.png; tap msgbox_quedingN.png; tap btn_guoqudeN.png");
    }

private:
    TempDirectory data_;
    TempDirectory tables_;
    std::ostringstream output_;
    std::optional<play::Session> session_;
};

/// The time of one absence of that many seconds, made up by the layer on the stage. `rules_ms` is
/// as many ticks with nobody listening, `ratio` the one over the other, and `heap_kB` what the
/// catch-up leaves allocated.
void CatchUp(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    double layerTime = 0;
    double rulesTime = 0;
    double heapGrowth = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const LongFloor game;
        Fighting& layer = *Fighting::getInstence();
        const int due = layer.battle().remainingTime() - seconds;
        Config::getInstance()->iBackgroundTime = seconds;

        heapGrowth = -static_cast<double>(mallinfo2().uordblks);
        const double time = secondsFor([&] { layer.handle_refresh_fightinglayer(); });
        heapGrowth += static_cast<double>(mallinfo2().uordblks);
        state.SetIterationTime(time);
        layerTime += time;

        const BattleTables tables = BattleTables::load();
        BattleRun alone(tables, 0);
        rulesTime += secondsFor([&] {
            for (int second = 0; second < seconds; ++second) alone.tick();
        });

        if (layer.battle().remainingTime() != due || layer.battle().ended() || alone.ended()) {
            return state.SkipWithError("not every tick ran");
        }
    }
    state.counters["rules_ms"] = {rulesTime * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = layerTime / rulesTime;
    state.counters["heap_kB"] = heapGrowth / 1024;
}

BENCHMARK(CatchUp)
    ->Arg(6 * kHour)
    ->Arg(24 * kHour)
    ->Arg(96 * kHour)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
