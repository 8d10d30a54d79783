#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/scene/Stage.h"
#include "services/SaveFormat.h"
#include "services/TimeService.h"
#include "support/GameFixture.h"
#include "timeserver/TimeServer.h"
#include "widgets/DiyHandler.h"
#include "widgets/ScreenKit.h"

namespace {

/// Notes the absence that each return from the background shows it.
class AbsenceWitness : public DiyHandler {
public:
    void handle_refresh_layer() override { seen.push_back(Config::getInstance()->iBackgroundTime); }

    std::vector<int> seen;
};

}  // namespace

class LifecycleTest : public GameFixture {
protected:
    AbsenceWitness& openWitness() {
        session();
        auto* witness = engine::make<AbsenceWitness>();
        engine::Stage::shared().replace(dimmedScene(witness));
        play("wait 0.1");
        return *witness;
    }
};

TEST_F(LifecycleTest, TheFirstStartMakesTheDirectoryAndASaveWhoseIdentifierLasts) {
    options.dataDirectory = data.path("new/tavo");
    options.width = 1024;
    session();
    EXPECT_EQ(config().fScale, static_cast<float>(1024.0 / 1152));
    EXPECT_EQ(std::filesystem::file_size(data.path("new/tavo/data.db")), 41U);
    EXPECT_TRUE(std::filesystem::exists(data.path("new/tavo/shop.txt")));
    EXPECT_EQ(config()._strPlayerUID, "1700000000_103964648_108404856");

    play("wait 5; restart");
    EXPECT_EQ(config()._strPlayerUID, "1700000000_103964648_108404856");
}

TEST_F(LifecycleTest, AnAbsenceCountsOnlyWhenTheServerMeasuredBothEnds) {
    const AbsenceWitness& witness = openWitness();
    play("away 100; away 30; network off; away 50");
    EXPECT_THAT(witness.seen, testing::ElementsAre(100, 30, 0));
}

TEST_F(LifecycleTest, TheSaveComesBeforeTheQueryAndABackwardClockMeasuresNothing) {
    const AbsenceWitness& witness = openWitness();
    std::filesystem::remove(data.path("data.db"));
    std::atomic<int> queries = 0;
    std::atomic<bool> savedFirst = false;
    TimeServer::Options backwards;
    backwards.clock = [&] {
        if (++queries == 1) savedFirst = std::filesystem::exists(data.path("data.db"));
        return 1700000000 - 60 * queries;
    };
    const TimeServer server(backwards);
    setTimeServer(server.url());

    play("away 100");
    EXPECT_TRUE(savedFirst);
    EXPECT_EQ(queries, 2);
    EXPECT_THAT(witness.seen, testing::ElementsAre(0));
}

TEST_F(LifecycleTest, ADamagedSaveIsToldOnceOnTheSelectionWithWhatWasRead) {
    play("skip-tutorials; hero 甲甲; hero 乙乙");
    session().restart([&] {
        const std::string save = engine::files::read(data.path("data.db")).value_or("");
        engine::files::write(data.path("data.db"), save.substr(0, save.size() - 10));
    });
    constexpr const char* kTold = "\"存档已损坏,读出了1个角色。原存档保存为data.db.damaged。\"";
    play(std::string("open selection; expect ") + kTold);
    play("tap msgbox_quedingN.png; open hub; open selection");
    play(std::string("absent ") + kTold);
    EXPECT_EQ(config().listRoles.size(), 1U);
}

TEST_F(LifecycleTest, AFailingSaveIsToldOncePerSpellAndTheGameGoesOn) {
    constexpr const char* kTold = R"("游戏无法保存!\n请清理磁盘空间,\n或让存档文件夹可以写入。")";
    const std::string tell = std::string("expect ") + kTold;
    const std::string quiet = std::string("absent ") + kTold;
    const auto blockWrites = [&](const char* file, bool blocked) {
        const std::string in = data.path(std::string(file) + ".tmp");
        if (blocked)
            std::filesystem::create_directory(in);
        else
            std::filesystem::remove(in);
    };
    play("skip-tutorials; hero 阿塔; open hub");

    blockWrites("data.db", true);
    play("credit 0 60; wait 0.1; expect \"充值成功!获得60钻石!\"; " + tell);
    play("tap msgbox_quedingN.png 2; tap msgbox_quedingN.png; open shop; open hub; " + quiet);
    EXPECT_EQ(currentRole().iStone, 60);

    blockWrites("data.db", false);
    play("open shop; " + quiet);
    blockWrites("settings.xml", true);
    play("open tasks; " + tell);
    blockWrites("settings.xml", false);
    play("tap msgbox_quedingN.png; open hub; " + quiet);
    play("restart; tap 10 10");
    EXPECT_EQ(currentRole().iStone, 60);
}

TEST_F(LifecycleTest, ADamagedSaveThatCannotBeKeptAsideIsToldAsAFailureToSave) {
    play("skip-tutorials; hero 甲甲; hero 乙乙");
    session().restart([&] {
        const std::string save = engine::files::read(data.path("data.db")).value_or("");
        engine::files::write(data.path("data.db"), save.substr(0, save.size() - 10));
        std::filesystem::create_directory(data.path("data.db.damaged.tmp"));
    });
    play(R"(open selection; expect "游戏无法保存!\n请清理磁盘空间,\n或让存档文件夹可以写入。")");
    EXPECT_EQ(config().listRoles.size(), 1U);
}

TEST_F(LifecycleTest, ABagBeyondItsBoundLoadsUpToItAndTheSaveIsKeptAside) {
    play("skip-tutorials; hero 阿塔");
    for (int entry = 0; entry < kLargestBag + 500; ++entry) currentRole().addEquipment(1, 1);
    play("restart; open selection; tap msgbox_quedingN.png; open attributes");
    EXPECT_EQ(currentRole().vecPackEquipment.size(), std::size_t{kLargestBag});
    play("expect \"1000/40\"");
    EXPECT_TRUE(std::filesystem::exists(data.path("data.db.damaged")));
}
