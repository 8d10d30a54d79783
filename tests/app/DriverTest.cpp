#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "engine/platform/Files.h"
#include "play/Monkey.h"
#include "support/GameFixture.h"

using testing::HasSubstr;

using DriverTest = GameFixture;

TEST(DriverProgram, ItsStatusAndOutputSayHowTheScriptEnded) {
    struct Case {
        std::string options, script;
        int status;
        std::string said;
    };
    for (const Case& c :
         {Case{"", "# a note\n\nrng ff\nrng", 0, "rng\t0000000000ff\n"},
          {"--size 2048x1536", "dump", 0, "image\t512\t384\t1366\t768\tbg_login.jpg\n"},
          {"", "tap 5 5\nback\ncrash\nfly", 128 + SIGKILL, "host\texit\n"},
          {"", "wait 1\nabsent gamename.png", 1, "line 2: absent gamename.png"},
          {"", "tap gamename.png 2", 1, "line 1: tap gamename.png 2"},
          {"", "type 阿塔", 1, "line 1: type"},
          {"", "fly", 1, "line 1: fly"},
          {"--tables no-such-folder", "", 1, "no-such-folder"},
          {"--size 1366", "", 1, "usage"},
          {".", "", 1, "cannot read ."}}) {
        const TempDirectory folder;
        engine::files::write(folder.path("script"), c.script);
        const std::string command = "cd '" + folder.path() +
                                    "' && '" TAVO_PLAY "' --data-dir data " + c.options +
                                    " <script >said 2>&1; exit $?";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.options << c.script;
        EXPECT_THAT(engine::files::read(folder.path("said")).value_or(""), HasSubstr(c.said));
    }
}

TEST_F(DriverTest, AnEditBoxIsOneTextWithTheBoxsPlaceAndSize) {
    play("open creation; tap bg_putname.png; type 阿塔; dump");
    EXPECT_THAT(output.str(), HasSubstr("image\t683\t169\t290\t50\tbg_putname.png\n"
                                        "text\t683\t169\t290\t50\t阿塔\nimage"));
}

TEST_F(DriverTest, TheMonkeyStaysOfflineAndIsNotBlamedForWhatItFound) {
    options.offline = true;
    play("hero 阿塔");
    currentRole().vecShuiJingNum[0] = -1;
    play("monkey 1 5");

    play::Monkey monkey(session(), 1);
    for (int inputs = 0; inputs < 500; ++inputs) {
        monkey.step();
        ASSERT_FALSE(session().online());
    }
}
