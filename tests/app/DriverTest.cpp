/*
 * Checks the command line driver in two ways. The DriverProgram tests run the built program
 * through a shell in a temporary directory, collect its output in `said` there, and compare exit
 * status, text and what is left on disk. The DriverTest tests play scripts through the fixture
 * instead, so that they can look at the clock, the roles and the session directly.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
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
    // "fly" alone ends with 1, so 137 (128 + 9) after "crash" also shows that the "fly" behind it
    // was not reached. At 2048 by 1536 the background's centre is 512, 384, the middle of a view
    // of 1024 by 768, which the picture overhangs on both sides with its width of 1366.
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
        // The closing `exit $?` keeps the shell from replacing itself with the program, so that it
        // is there to turn a death by signal into 128 plus the signal's number; WEXITSTATUS means
        // nothing for a process that was itself killed.
        const std::string command = "cd '" + folder.path() +
                                    "' && '" TAVO_PLAY "' --data-dir data " + c.options +
                                    " <script >said 2>&1; exit $?";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.options << c.script;
        EXPECT_THAT(engine::files::read(folder.path("said")).value_or(""), HasSubstr(c.said));
    }
}

TEST(DriverProgram, ASaveOrSettingsThatIsNoFileStopsTheStartAndIsLeftAlone) {
    for (const std::string file : {"data.db", "settings.xml"}) {
        const TempDirectory folder;
        std::filesystem::create_directory(folder.path("data"));
        ASSERT_EQ(mkfifo(folder.path("data/" + file).c_str(), 0600), 0);
        // Without the check, the start waits on the FIFO for ever.
        const std::string command = "cd '" + folder.path() +
                                    "' && timeout 20 '" TAVO_PLAY
                                    "' --data-dir data --offline </dev/null >said 2>&1; exit $?";
        // If the start did wait, `timeout` would end it with status 124, so the test fails and
        // does not hang.
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << file;
        EXPECT_EQ(engine::files::read(folder.path("said")),
                  "tavo-play: data/" + file +
                      " is not a regular file: move it away, or give another --data-dir.\n");
        EXPECT_TRUE(std::filesystem::is_fifo(folder.path("data/" + file)));
        EXPECT_FALSE(std::filesystem::exists(folder.path("data/data.db.damaged")));
    }
}

TEST(DriverProgram, ASaveThatCannotBeReadStopsTheStartAndIsLeftAlone) {
    const TempDirectory folder;
    namespace fs = std::filesystem;
    fs::create_directory(folder.path("data"));
    // Both directories are open to all, so that another user can get in and the file's own mode is
    // the one obstacle. The program could even rename the save here, which gives the check for
    // data.db.damaged its meaning.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(folder.path("data"), fs::perms::all);
    engine::files::write(folder.path("data/data.db"), "a save of someone's");
    fs::permissions(folder.path("data/data.db"), fs::perms::none);
    // Permissions do not bind root, who plays as nobody here.
    const std::string player =
        geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string inFolder = "cd '" + folder.path() + "' && ";
    // A trial run on a fresh directory tells a missing setpriv, or a program that this user cannot
    // reach, from the refusal under test.
    if (!player.empty() &&
        std::system((inFolder + player +
                     "'" TAVO_PLAY "' --data-dir probe --offline </dev/null >/dev/null 2>&1")
                        .c_str()) != 0) {
        GTEST_SKIP() << "the driver cannot run as another user here";
    }
    const std::string command = inFolder + "timeout 20 " + player +
                                "'" TAVO_PLAY
                                "' --data-dir data --offline </dev/null >said 2>&1; exit $?";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    EXPECT_EQ(engine::files::read(folder.path("said")),
              "tavo-play: The game cannot read data/data.db (Permission denied): make it readable, "
              "or give another --data-dir.\n");
    // Without this, a test run by an ordinary user could not read the file back.
    fs::permissions(folder.path("data/data.db"), fs::perms::owner_all);
    EXPECT_EQ(engine::files::read(folder.path("data/data.db")), "a save of someone's");
    EXPECT_FALSE(fs::exists(folder.path("data/data.db.damaged")));
}

TEST(DriverProgram, AFullDiskIsToldOnceAndThePlayGoesOn) {
    const TempDirectory folder;
    std::filesystem::create_directory(folder.path("disk"));
    engine::files::write(folder.path("before"), "skip-tutorials\nhero 阿塔\nopen hub\n");
    // The raw string keeps `\n` as two characters, as a real newline would end the script's line.
    const std::string told = R"("游戏无法保存!\n请清理磁盘空间,\n或让存档文件夹可以写入。")";
    // Once closed, the notice must not come back when the screen changes, and the credit must
    // still arrive.
    engine::files::write(folder.path("after"),
                         "open hub\nexpect " + told +
                             "\ntap msgbox_quedingN.png\nopen shop\nopen hub\nabsent " + told +
                             "\ncredit 0 60\nwait 0.1\nexpect \"充值成功!获得60钻石!\"\nabsent " +
                             told + "\n");
    // A disk of its own, in a mount namespace of its own, which is filled up between the runs.
    const std::string command = "cd '" + folder.path() +
                                "' && unshare --map-root-user --mount sh -c '"
                                "mount -t tmpfs -o size=512k tmpfs disk 2>/dev/null || exit 77; "
                                "play() { timeout 60 \"$0\" --data-dir disk/data --offline; }; "
                                "play <before && { head -c 1m /dev/zero >disk/filler; "
                                "play <after; }' '" TAVO_PLAY "' >said 2>&1";
    // The inner shell gets the program's path as $0. `head` asks for 1 MiB on a disk of 512 KiB
    // and fails once that is full; the `;` lets the second play run regardless, and its status
    // becomes the result.
    const int status = WEXITSTATUS(std::system(command.c_str()));
    // Status 1 is also how the driver fails, so only unshare's exact message counts as a missing
    // permission; 77 comes from the failed mount.
    const bool noNamespace =
        status == 1 && engine::files::read(folder.path("said")) ==
                           "unshare: unshare failed: Operation not permitted\n";
    if (status == 77 || noNamespace) {
        GTEST_SKIP() << "no small disk can be mounted here";
    }
    EXPECT_EQ(status, 0) << engine::files::read(folder.path("said")).value_or("");
    EXPECT_THAT(engine::files::read(folder.path("said")).value_or(""),
                HasSubstr("error: cannot write the save"));
}

// The text repeats the box's four numbers, and the "image" right after it rules out a second line
// of text.
TEST_F(DriverTest, AnEditBoxIsOneTextWithTheBoxsPlaceAndSize) {
    play("open creation; tap bg_putname.png; type 阿塔; dump");
    EXPECT_THAT(output.str(), HasSubstr("image\t683\t169\t290\t50\tbg_putname.png\n"
                                        "text\t683\t169\t290\t50\t阿塔\nimage"));
}

TEST_F(DriverTest, ARestartMaySetTheClockWhichGoesOnFromThere) {
    play("wait 2; restart 1600000000");
    EXPECT_EQ(engine::clock::now(), 1600000000);
    // Without a time of its own, this restart must keep the clock: 1600000000 and one second of
    // waiting.
    play("wait 1; restart");
    EXPECT_EQ(engine::clock::now(), 1600000001);
}

TEST_F(DriverTest, TheMonkeyStaysOfflineAndIsNotBlamedForWhatItFound) {
    options.offline = true;
    play("hero 阿塔");
    // This negative count is there before the monkey's first input, and `monkey 1 5` must still
    // succeed.
    currentRole().vecShuiJingNum[0] = -1;
    play("monkey 1 5");

    play::Monkey monkey(session(), 1);
    for (int inputs = 0; inputs < 500; ++inputs) {
        monkey.step();
        ASSERT_FALSE(session().online());
    }
}
