#include <cstdlib>
#include <filesystem>

#include "engine/platform/Assets.h"
#include "play/Monkey.h"
#include "support/Careers.h"
#include "support/GameFixture.h"

namespace {

constexpr int kInputsPerRound = 1000;

/// A picture that only it shows, for every screen and popup.
constexpr const char* kLandmarks[] = {
    "gamename.png",    "itm_select.png",       "itm_create.png",        "8.png",
    "bg_fuben.png",    "bg_fighting0.png",     "bg_fighting1.png",      "bg_jineng.png",
    "bg_shuxing.png",  "item_qianghua.png",    "item_hecheng.png",      "equipinfo.png",
    "bg_shop.png",     "DailyTasks/di.png",    "mining/tili.png",       "mining/guize.png",
    "recharge/di.png", "recharge/pay/bg1.png", "recharge/pay/bg2.png",  "5.png",
    "msgbox_bg.png",   "tipkuang.png",         "newplayer/gonggao.png", "fightfailkuang.png"};

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? leadingInt(text) : fallback;
}

}  // namespace

using MonkeyTest = GameFixture;

// scripts/soak runs this for much longer.
TEST_F(MonkeyTest, RandomPlayReachesEveryScreenAndBreaksNothing) {
    const int firstSeed = setting("TAVO_FIRST_SEED", 0);
    const int rounds = setting("TAVO_ROUNDS", 15);
    std::set<std::string> seen;
    for (int seed = firstSeed; seed < firstSeed + rounds; ++seed) {
        std::printf("seed %d\n", seed);
        std::fflush(stdout);
        session().restart([&] { std::filesystem::remove_all(data.path()); });
        if (seed % 3 != 0) {
            addCharacter(session(), seed % 3 == 1 ? Career::MidGame : Career::Rich);
            play("open hub");
        }
        play::Monkey monkey(session(), static_cast<std::uint32_t>(seed));
        monkey.play(kInputsPerRound);
        session().draw();
        monkey.findHub();
        ASSERT_THAT(engine::assets::failures(), testing::IsEmpty());
        seen.insert(monkey.picturesSeen().begin(), monkey.picturesSeen().end());
    }
    for (const char* landmark : kLandmarks) EXPECT_TRUE(seen.contains(landmark)) << landmark;
}
