/*
 * Checks what the game keeps over its life: the save, the settings and the tables in its data
 * directory, and the time it spends in the background. Tests drive a session by scripts, spoil,
 * block or inspect the files, and look at both the messages shown and the roles in memory. Changes
 * to files between two runs go into the function given to restart(), which runs before the new
 * start reads them.
 */
#include <filesystem>
#include <map>

#include "engine/core/Format.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Stage.h"
#include "services/FileIO.h"
#include "services/SaveFormat.h"
#include "services/TimeService.h"
#include "support/GameFixture.h"
#include "timeserver/TimeServer.h"
#include "widgets/DiyHandler.h"
#include "widgets/ScreenKit.h"

using engine::format;

namespace {

/// What the player is told of a save that would outgrow what a load reads.
constexpr const char* kTooManyItems =
    R"("游戏无法保存!\n所有角色背包的物品太多,\n请卖出一些物品。")";

/// Notes the absence that each return from the background shows it.
class AbsenceWitness : public DiyHandler {
public:
    void handle_refresh_layer() override { seen.push_back(Config::getInstance()->iBackgroundTime); }

    std::vector<int> seen;
};

}  // namespace

class LifecycleTest : public GameFixture {
protected:
    // Puts the witness on the stage of a started session and lets a moment pass so that it is
    // running. Callers then stay on this scene, as another screen would take the witness's place.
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

    // The clock has moved on by the restart, so the same identifier must have been read back, not
    // made again under equal conditions.
    play("wait 5; restart");
    EXPECT_EQ(config()._strPlayerUID, "1700000000_103964648_108404856");
}

TEST_F(LifecycleTest, AFileThatTheGameWritesNeverChangesAnotherNameOfIt) {
    const std::vector<std::string> tables{"equipment.txt",  "jineng.txt",   "shop.txt",
                                          "randomname.txt", "biglevel.txt", "smalllevel.txt",
                                          "tansuo.txt",     "monster.txt"};
    play("hero 阿塔; open hub");
    // Each file that the game writes is also a file of the player's under another name: the save
    // and the settings as they are now, kept as a backup, and the tables as notes.
    std::map<std::string, std::string> mine{{"data.db", ""}, {"settings.xml", ""}};
    for (const std::string& table : tables) mine[table] = "the player's notes on " + table;
    // Removing before linking makes both names one file. A game that wrote into the existing file
    // would change the player's copy too; one that puts a new file in its place leaves the copy
    // alone.
    session().restart([&] {
        std::filesystem::create_directory(data.path("mine"));
        for (auto& [file, bytes] : mine) {
            // Only the save and the settings are empty at this point, and take their present
            // content.
            if (bytes.empty()) bytes = engine::files::read(data.path(file)).value_or("");
            engine::files::write(data.path("mine/" + file), bytes);
            std::filesystem::remove(data.path(file));
            std::filesystem::create_hard_link(data.path("mine/" + file), data.path(file));
        }
    });
    play("skip-tutorials; give coins 5; open creation; open dungeon; tap btn_smalllevelN.png 1");
    play("tap msgbox_quedingN.png; expect \"第1层探索中\"; open hub");

    for (const auto& [file, bytes] : mine) {
        EXPECT_EQ(engine::files::read(data.path("mine/" + file)), bytes) << file;
    }
    // The tables held the player's notes, so equality with the packaged ones shows that they were
    // written again.
    for (const std::string& table : tables) {
        EXPECT_EQ(engine::files::read(data.path(table)), engine::assets::read(table)) << table;
    }
    // The save and the settings must have been written as well, or the unchanged copies would
    // prove nothing. With a fallback of true, a false can only come from the file.
    FileIO now;
    writeSave(now);
    EXPECT_EQ(engine::files::read(data.path("data.db")), now.bytes());
    engine::Settings settings;
    settings.open(data.path());
    EXPECT_FALSE(settings.getBool("isFristPlay_ZHAN_DOU", true));
}

TEST_F(LifecycleTest, AnAbsenceCountsOnlyWhenTheServerMeasuredBothEnds) {
    const AbsenceWitness& witness = openWitness();
    // The third absence starts and ends without the server, so it counts as 0 and not as 50.
    play("away 100; away 30; network off; away 50");
    EXPECT_THAT(witness.seen, testing::ElementsAre(100, 30, 0));
}

TEST_F(LifecycleTest, TheSaveComesBeforeTheQueryAndABackwardClockMeasuresNothing) {
    const AbsenceWitness& witness = openWitness();
    // Removed, so that finding it at the first query proves a save made for this absence.
    std::filesystem::remove(data.path("data.db"));
    std::atomic<int> queries = 0;
    std::atomic<bool> savedFirst = false;
    TimeServer::Options backwards;
    backwards.clock = [&] {
        if (++queries == 1) savedFirst = std::filesystem::exists(data.path("data.db"));
        // Gives 1699999940 and then 1699999880: the span would be -60 and must be noted as 0.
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
    // Losing the last 10 bytes spoils the second role but leaves the first readable, hence the 1
    // in the message.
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
    // A directory under the temporary file's name makes the game's write fail, even for root, whom
    // permissions would not stop. Removing it lets writes through again.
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
    // Two boxes are up, the credit's and the notice. With both closed, further screens stay quiet
    // though writing is still blocked.
    play("tap msgbox_quedingN.png 2; tap msgbox_quedingN.png; open shop; open hub; " + quiet);
    EXPECT_EQ(currentRole().iStone, 60);

    blockWrites("data.db", false);
    // A write that succeeds ends the spell, so the next failure, of the settings this time, is
    // told anew.
    play("open shop; " + quiet);
    blockWrites("settings.xml", true);
    play("open tasks; " + tell);
    // The settings fail again, and so does the save: the spell goes on untold.
    blockWrites("data.db", true);
    play("tap msgbox_quedingN.png; open hub; " + quiet + "; open tasks; " + quiet);
    blockWrites("data.db", false);
    blockWrites("settings.xml", false);
    play("open hub; " + quiet);
    play("restart; tap 10 10");
    EXPECT_EQ(currentRole().iStone, 60);
}

TEST_F(LifecycleTest, ADamagedSaveThatCannotBeKeptAsideIsToldAsAFailureToSave) {
    play("skip-tutorials; hero 甲甲; hero 乙乙");
    session().restart([&] {
        const std::string save = engine::files::read(data.path("data.db")).value_or("");
        engine::files::write(data.path("data.db"), save.substr(0, save.size() - 10));
        // Blocks the copy of the damaged save, so a notice that names data.db.damaged would be
        // untrue.
        std::filesystem::create_directory(data.path("data.db.damaged.tmp"));
    });
    play(R"(open selection; expect "游戏无法保存!\n请清理磁盘空间,\n或让存档文件夹可以写入。")");
    EXPECT_EQ(config().listRoles.size(), 1U);
}

TEST_F(LifecycleTest, ABagThatChestsFillPastAThousandComesBackWholeAfterARestart) {
    constexpr int kCopperChest = 299;
    play("skip-tutorials; hero 阿塔");
    play(format("give item %d 5", kCopperChest));
    // The entries go straight into the bag, past the 40 that the screen shows as its size, so that
    // the chests add to a bag that already holds a thousand.
    for (int entry = 0; entry < 1000; ++entry) currentRole().addEquipment(1, 1);
    play("open attributes");
    for (int chest = 0; chest < 5; ++chest) {
        play("tap equipitem/equip_107.png; tap \"使用\"; wait 2");
    }
    const std::size_t entries = currentRole().vecPackEquipment.size();
    ASSERT_GT(entries, 1000U);
    play(format("expect \"%d/40\"; open hub", entries));
    // Read after the hub has opened, to be compared with the file after the restart: equal bytes
    // mean that the reload lost and changed nothing.
    const std::optional<std::string> before = engine::files::read(data.path("data.db"));

    play("restart; open selection");
    EXPECT_EQ(currentRole().vecPackEquipment.size(), entries);
    play("absent msgbox_quedingN.png; open hub");
    EXPECT_EQ(engine::files::read(data.path("data.db")), before);
    EXPECT_FALSE(std::filesystem::exists(data.path("data.db.damaged")));
}

TEST_F(LifecycleTest, ASaveThatWouldOutgrowWhatALoadReadsIsToldAndTheLastOneKept) {
    play("skip-tutorials; hero 阿塔; open hub");
    const std::optional<std::string> before = engine::files::read(data.path("data.db"));
    // Reckons 13 bytes for an entry and stops at the first count whose product exceeds
    // kLargestSave; for a bound of 130 that would be 11 entries.
    while (currentRole().vecPackEquipment.size() * 13 <= kLargestSave) {
        currentRole().addEquipment(1, 1);
    }
    play(std::string("open shop; expect ") + kTooManyItems);
    EXPECT_EQ(engine::files::read(data.path("data.db")), before);

    // With a small bag saving must work again, and the restart shows that it did.
    currentRole().vecPackEquipment.resize(40);
    play(std::string("tap msgbox_quedingN.png; open hub; absent ") + kTooManyItems);
    play("restart");
    EXPECT_EQ(currentRole().vecPackEquipment.size(), 40U);
}

TEST_F(LifecycleTest, ASaveThatWouldOutgrowItsBoundBlamesAllTheBagsNotTheCurrentOne) {
    play("skip-tutorials; hero 甲甲; hero 乙乙; give item 2; open hub");
    Roles& other = *config().listRoles[0];
    while (other.vecPackEquipment.size() * 13 <= kLargestSave) other.addEquipment(1, 1);
    play(std::string("open shop; expect ") + kTooManyItems);
    // The current bag holds a single entry, so a message that blamed it would mislead the player.
    EXPECT_EQ(currentRole().vecPackEquipment.size(), 1U);
}

TEST_F(LifecycleTest, ANoticeOfDamageIsToldAfterTheStartThatFoundItAndNoOther) {
    constexpr const char* kSave = "\"存档已损坏,读出了1个角色。原存档保存为data.db.damaged。\"";
    constexpr const char* kSettings =
        "\"设置已损坏,新手引导、任务与\\n商城刷新的记录已重置。\\n原设置保存为settings.xml."
        "damaged。\"";
    play("skip-tutorials; hero 甲甲; hero 乙乙");
    session().restart([&] {
        const std::string save = engine::files::read(data.path("data.db")).value_or("");
        engine::files::write(data.path("data.db"), save.substr(0, save.size() - 10));
        engine::files::write(data.path("settings.xml"), "<settings><entry");
    });
    // Both are told, the save above the settings.
    play(std::string("skip-tutorials; open selection; expect ") + kSave + "; expect " + kSettings);
    play("tap msgbox_quedingN.png; absent " + std::string(kSave) + "; expect " + kSettings);
    play("tap msgbox_quedingN.png; absent msgbox_quedingN.png");

    // A start that finds the damage, but is gone before the selection, leaves nothing for the
    // next one to tell.
    session().restart([&] {
        // The start after this function meets the damage; the `restart` that opens the next script
        // ends that run before the selection can tell of it.
        engine::files::write(data.path("data.db"), "\1");
        engine::files::write(data.path("settings.xml"), "<settings><entry");
    });
    play("restart; skip-tutorials; open selection; absent msgbox_quedingN.png");
}
