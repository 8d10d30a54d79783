/*
 * Checks the settings store, the file helpers, the handling of missing assets, particles and pixel
 * mapping against real files. The settings tests share a path: prepare settings.xml in a temporary
 * directory, open a Settings on it, change a value, then look at the directory or open a second
 * Settings to see what reached the disk. The stage tests take their scene and clock from the
 * fixture.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "StageFixture.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Particles.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using namespace engine;

using PlatformTest = StageFixture;

TEST(Settings, AnyBytesMakeAKeyThatSurvivesReopening) {
    const TempDirectory directory;
    // These hold what XML cannot carry as it is: markup, a NUL and a byte that is not UTF-8. "%41"
    // and "A" stand together because 0x41 is "A": if percent signs were not escaped themselves,
    // the two keys would become one.
    const std::vector<std::string> keys{
        "", "阿塔RefTimes", "<a b=\"&\">", "%41", "A", std::string("\0\xFF\n", 3)};
    Settings settings;
    settings.open(directory.path());
    // A different value for each key shows up keys that ran together, and INT_MIN tests the end of
    // the range.
    for (int i = 0; i < std::ssize(keys); ++i) settings.setInt(keys[i], INT_MIN + i);
    settings.setBool("flag", false);

    Settings reopened;
    reopened.open(directory.path());
    for (int i = 0; i < std::ssize(keys); ++i) EXPECT_EQ(reopened.getInt(keys[i]), INT_MIN + i);
    // The default is the opposite of what was stored, so false must come from the file.
    EXPECT_FALSE(reopened.getBool("flag", true));
    EXPECT_TRUE(reopened.getBool("unknown", true));
}

TEST(Settings, AnUnreadableFileIsSetAsideAndNeverOverAnEarlierOne) {
    const TempDirectory directory;
    const LogCapture log;
    std::vector<std::optional<std::string>> copies;
    // The first file is cut off inside a tag. The second is well-formed XML, but its value is no
    // number, which counts as damage too.
    for (const char* damaged : {"<settings><entry key='a' value='1'/><ent",
                                "<settings><entry key='a' value='x'/></settings>"}) {
        files::write(directory.path("settings.xml"), damaged);
        Settings settings;
        settings.open(directory.path());
        // The first file has a whole entry for "a" before the break, yet nothing is kept from a
        // file that fails part way.
        EXPECT_EQ(settings.getInt("a"), 0);
        settings.setInt("b", 2);
        copies.push_back(settings.takeDamagedCopy());
        // Taking the name also clears it, so the user is told once.
        EXPECT_FALSE(settings.takeDamagedCopy());
    }
    EXPECT_THAT(*files::read(directory.path("settings.xml.damaged")), testing::EndsWith("<ent"));
    EXPECT_THAT(*files::read(directory.path("settings.xml.damaged.1")), testing::HasSubstr("'x'"));
    EXPECT_THAT(copies, testing::ElementsAre("settings.xml.damaged", "settings.xml.damaged.1"));
}

TEST(Settings, AFileThatCanBeNeitherReadNorSetAsideIsLeftAloneAndEveryChangeIsAFailedWrite) {
    const TempDirectory directory;
    const std::string damaged = "<settings><ent";
    files::write(directory.path("settings.xml"), damaged);
    // Without write permission on the directory, the file can be neither renamed nor replaced by a
    // new one.
    std::filesystem::permissions(directory.path(), static_cast<std::filesystem::perms>(0555));
    // Giving up root cannot be undone, so a child process does it, and the parent keeps the right
    // to restore the permissions.
    const pid_t child = fork();
    if (child == 0) {
        // Permissions do not bind root, who plays as nobody here.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        std::vector<bool> told;
        Settings settings;
        settings.setWriteListener([&](bool written) { told.push_back(written); });
        settings.open(directory.path());
        settings.setInt("a", 1);
        settings.setInt("b", 2);
        // Expectations that fail in the child would not reach the parent, so the exit code carries
        // the result. _exit() skips the destructors and exit handlers of what the parent still
        // uses.
        _exit(told == std::vector{false, false} && !settings.takeDamagedCopy() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::permissions(directory.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(files::read(directory.path("settings.xml")), damaged);
}

TEST(Settings, ALinkStaysALinkAndWhatItLeadsToIsReplaced) {
    const TempDirectory directory;
    std::filesystem::create_directory(directory.path("synced"));
    const std::string kept = directory.path("synced/settings.xml");
    files::write(kept, "<settings/>");
    std::filesystem::create_symlink(kept, directory.path("settings.xml"));
    Settings settings;
    settings.open(directory.path());
    settings.setInt("a", 1);
    // Renaming a new file over the link would have turned it into a regular file and left the
    // target with its old content.
    EXPECT_TRUE(std::filesystem::is_symlink(directory.path("settings.xml")));
    Settings reopened;
    reopened.open(directory.path("synced"));
    EXPECT_EQ(reopened.getInt("a"), 1);

    // A damaged file is set aside where it lies, and the link leads to the new one.
    const LogCapture log;
    files::write(kept, "<settings>");
    settings.open(directory.path());
    settings.setInt("b", 2);
    EXPECT_TRUE(std::filesystem::is_symlink(directory.path("settings.xml")));
    EXPECT_EQ(files::read(kept + ".damaged"), "<settings>");
    reopened.open(directory.path());
    EXPECT_EQ(reopened.getInt("b"), 2);
}

TEST(Settings, WhatWouldNotBeReadBackIsNeverWrittenAndRemovingKeysWritesOnce) {
    const TempDirectory directory;
    const LogCapture log;
    std::vector<bool> told;
    Settings settings;
    settings.setWriteListener([&](bool written) { told.push_back(written); });
    settings.open(directory.path());
    settings.setInt("kept", 1);
    const std::string before = files::read(directory.path("settings.xml")).value_or("");
    std::vector<std::string> many;
    // Adds long keys until a write is refused. The first write above has put an entry in `told`,
    // so back() is valid, and the limit of 5000 ends the loop if no write is ever refused.
    while (told.back() && many.size() < 5000) {
        many.push_back(std::string(200, 'k') + std::to_string(many.size()));
        settings.setInt(many.back(), 1);
    }
    ASSERT_FALSE(told.back());
    EXPECT_THAT(log.text(), testing::HasSubstr("more than are read"));
    Settings reopened;
    EXPECT_FALSE(reopened.open(directory.path()));
    EXPECT_FALSE(reopened.takeDamagedCopy());
    // The last key caused the refusal, so the one before it is the last that reached the disk.
    EXPECT_EQ(reopened.getInt(many[many.size() - 2]), 1);
    EXPECT_EQ(reopened.getInt(many.back()), 0);

    told.clear();
    settings.remove(many);
    // One call removes all the keys with a single write. Removing an unknown key changes nothing,
    // so below the list still has one entry.
    EXPECT_EQ(told, std::vector{true});
    EXPECT_EQ(files::read(directory.path("settings.xml")), before);
    settings.remove({"unknown"});
    EXPECT_EQ(told, std::vector{true});
}

TEST(Settings, AFileBeyondTheBoundIsSetAsideAndOneThatIsNoFileIsRefusedAndLeftAlone) {
    const TempDirectory directory;
    const LogCapture log;
    const std::string path = directory.path("settings.xml");
    // The XML is sound and the blanks alone reach the bound, so size is the one reason to reject
    // it.
    const std::string huge = "<settings>" + std::string(Settings::kLargestFile, ' ') +
                             "<entry key='a' value='1'/></settings>";
    files::write(path, huge);
    Settings settings;
    EXPECT_FALSE(settings.open(directory.path()));
    EXPECT_EQ(settings.getInt("a"), 0);
    EXPECT_EQ(files::read(path + ".damaged"), huge);

    // The path is free again because the huge file was moved away. Opening a FIFO to read can
    // block until a writer comes, so its type has to be found out first.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(settings.open(directory.path()),
              path + " is not a regular file: move it away, or give another --data-dir.");
    settings.setInt("b", 2);
    EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(files::exists(path + ".damaged.1"));
}

TEST(Files, OnlyAFileIsReadAndAWriteReplacesAllButAFolder) {
    const TempDirectory directory;
    const std::string fifo = directory.path("fifo");
    const std::string folder = directory.path("folder");
    ASSERT_TRUE(files::makeDirectory(folder));
    for (const auto writer : {files::write, files::replace}) {
        // Both writers put a regular file in place of the FIFO, so each round makes a new one and
        // removes the result at its end.
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        for (const std::string& path : {fifo, folder}) {
            EXPECT_EQ(files::readRegular(path).found, files::Found::NotAFile) << path;
        }
        EXPECT_TRUE(writer(fifo, "new"));
        EXPECT_EQ(files::read(fifo), "new");
        EXPECT_FALSE(writer(folder, "new"));
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_FALSE(files::exists(folder + ".tmp"));
        std::filesystem::remove(fifo);
    }
}

TEST_F(PlatformTest, MissingAndBrokenAssetsAreLoggedOnceAndTheGameGoesOn) {
    const TempDirectory directory;
    files::write(directory.path("broken.png"), "no picture");
    files::write(directory.path("broken.plist"), "<plist><di");
    assets::setDirectories({directory.path()});
    const LogCapture log;
    for (int round = 0; round < 2; ++round) {
        scene->add(Sprite::create("broken.png"));
        scene->add(NineSlice::create("gone.png", {100, 100}));
        scene->add(Particles::create("broken.plist"));
        audio::playEffect("gone.mp3");
        stage.draw(canvas);
        wait(0.1);
    }
    // Two rounds use the same four names, but each is listed and logged once. The list is in
    // alphabetical order, not in order of use.
    EXPECT_THAT(assets::failures(),
                testing::ElementsAre("broken.plist", "broken.png", "gone.mp3", "gone.png"));
    EXPECT_EQ(std::ranges::count(log.text(), '\n'), 4);
}

TEST_F(PlatformTest, ABurstOfParticlesRemovesItselfAndAFountainDoesNot) {
    scene->add(Particles::create("mining/stars.plist"), {.tag = 1});
    scene->add(Particles::create("001.plist"), {.tag = 2});
    wait(5);
    EXPECT_EQ(scene->child(1), nullptr);
    EXPECT_NE(scene->child(2), nullptr);
}

TEST_F(PlatformTest, ALetterboxedViewMapsPixelsToDesignUnits) {
    Canvas tall(683, 1000);
    stage.draw(tall);
    // 1366 x 768 units fit into 683 pixels at a scale of 0.5 and take 384 pixels of height, which
    // leaves bars of (1000 - 384) / 2 = 308. Pixels count down and units count up, so pixel row
    // 308 is y = 768, and y = 0 is row 308 + 384 = 692.
    EXPECT_EQ(tall.toDesign({0, 308}), Vec2(0, 768));
    EXPECT_EQ(tall.toPixels({1366, 0}), Vec2(683, 692));
}
