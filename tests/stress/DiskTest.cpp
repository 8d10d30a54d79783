#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/platform/Files.h"
#include "services/FileIO.h"
#include "support/LogCapture.h"
#include "support/ModelFixture.h"

/// A save of a few pages, in two versions that differ all over.
class DiskTest : public ModelFixture {
protected:
    DiskTest() {
        defineItem(1);
        Roles& role = addRole();
        for (int i = 0; i < 2000; ++i) role.addEquipment(1, 1);
        newer = save(2);
        older = save(1);
    }

    std::string save(int count) const {
        for (const auto& entry : currentRole().vecPackEquipment) entry->inum = count;
        saveGame();
        return onDisk();
    }

    std::string onDisk() const { return engine::files::read(data.path("data.db")).value_or(""); }

    /// Runs `work` in a process of its own.
    static pid_t spawn(const std::function<int()>& work) {
        const pid_t child = fork();
        if (child == 0) _exit(work());
        return child;
    }

    /// Saves the newer version in a process that `sabotage` has hindered. True if it said so.
    bool saveReportsFailure(void (*sabotage)()) const {
        int status = 0;
        waitpid(spawn([&] {
                    const LogCapture log;
                    sabotage();
                    save(2);
                    return log.text().find("cannot write the save") == std::string::npos ? 1 : 0;
                }),
                &status, 0);
        return status == 0;
    }

    std::string older;
    std::string newer;
};

TEST_F(DiskTest, AThousandKillsLeaveTheOldSaveOrTheNew) {
    std::minstd_rand random;
    int killedMidWrite = 0;
    for (int round = 0; round < 1000; ++round) {
        std::filesystem::remove(data.path("data.db.tmp"));
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = spawn([&]() -> int {
            close(started[1]);
            for (int turn = round;; ++turn) save(1 + turn % 2);
        });
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random() % 5000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const std::string found = onDisk();
        ASSERT_TRUE(found == older || found == newer) << "round " << round;
        killedMidWrite += engine::files::exists(data.path("data.db.tmp")) ? 1 : 0;
    }
    RecordProperty("killed_mid_write", killedMidWrite);
    EXPECT_GT(killedMidWrite, 0);
}

TEST_F(DiskTest, ADiskThatFillsUpHalfWayLeavesTheOldSave) {
    EXPECT_TRUE(saveReportsFailure([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit room{10000, 10000};
        setrlimit(RLIMIT_FSIZE, &room);
    }));
    EXPECT_EQ(onDisk(), older);
}

TEST_F(DiskTest, AReadOnlyDirectoryLeavesTheOldSave) {
    using std::filesystem::perms;
    std::filesystem::permissions(data.path(), static_cast<perms>(0555));
    EXPECT_TRUE(saveReportsFailure([] {
        // Permissions do not bind root.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    }));
    std::filesystem::permissions(data.path(), perms::owner_all);
    EXPECT_EQ(onDisk(), older);
}
