#include <sys/stat.h>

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
    const std::vector<std::string> keys{
        "", "阿塔RefTimes", "<a b=\"&\">", "%41", "A", std::string("\0\xFF\n", 3)};
    Settings settings;
    settings.open(directory.path());
    for (int i = 0; i < std::ssize(keys); ++i) settings.setInt(keys[i], INT_MIN + i);
    settings.setBool("flag", false);

    Settings reopened;
    reopened.open(directory.path());
    for (int i = 0; i < std::ssize(keys); ++i) EXPECT_EQ(reopened.getInt(keys[i]), INT_MIN + i);
    EXPECT_FALSE(reopened.getBool("flag", true));
    EXPECT_TRUE(reopened.getBool("unknown", true));
}

TEST(Settings, AnUnreadableFileIsSetAsideAndNeverOverAnEarlierOne) {
    const TempDirectory directory;
    const LogCapture log;
    for (const char* damaged : {"<settings><entry key='a' value='1'/><ent",
                                "<settings><entry key='a' value='x'/></settings>"}) {
        files::write(directory.path("settings.xml"), damaged);
        Settings settings;
        settings.open(directory.path());
        EXPECT_EQ(settings.getInt("a"), 0);
        settings.setInt("b", 2);
    }
    EXPECT_THAT(*files::read(directory.path("settings.xml.damaged")), testing::EndsWith("<ent"));
    EXPECT_THAT(*files::read(directory.path("settings.xml.damaged.1")), testing::HasSubstr("'x'"));
}

TEST(Settings, AFileBeyondTheBoundIsSetAsideAndOneThatIsNoFileIsRefusedAndLeftAlone) {
    const TempDirectory directory;
    const LogCapture log;
    const std::string path = directory.path("settings.xml");
    const std::string huge = "<settings>" + std::string(Settings::kLargestFile, ' ') +
                             "<entry key='a' value='1'/></settings>";
    files::write(path, huge);
    Settings settings;
    EXPECT_FALSE(settings.open(directory.path()));
    EXPECT_EQ(settings.getInt("a"), 0);
    EXPECT_EQ(files::read(path + ".damaged"), huge);

    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(settings.open(directory.path()),
              path + " is not a regular file: move it away, or give another --data-dir.");
    settings.setInt("b", 2);
    EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(files::exists(path + ".damaged.1"));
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
    EXPECT_EQ(tall.toDesign({0, 308}), Vec2(0, 768));
    EXPECT_EQ(tall.toPixels({1366, 0}), Vec2(683, 692));
}
