/*
 * Checks loading and saving against bytes laid out by hand, and what happens when the save is
 * damaged, too large, unreadable, a link or no file at all. Most tests write bytes, load them into
 * a fresh configuration, save again and compare. Damaged bytes are copied aside before the save
 * may be replaced; when the copy fails or the save cannot be read, saving leaves it alone. Writes
 * go through a neighbouring .tmp, so several tests block that name. The last tests cover the data
 * tables and saves reached through links.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/platform/Files.h"
#include "services/DataDirectory.h"
#include "services/FileIO.h"
#include "services/SaveFormat.h"
#include "services/TableLoader.h"
#include "services/WriteWatch.h"
#include "support/LogCapture.h"
#include "support/ModelFixture.h"

namespace files = engine::files;
using namespace std::string_literals;

namespace {

std::string ints(const std::vector<int>& values) {
    std::string bytes;
    for (const int value : values) {
        // Lowest byte first, four bytes a number, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> 8 * i);
    }
    return bytes;
}

std::string padded(std::string text, std::size_t length) {
    text.resize(length);
    return text;
}

/// One character's record, with two items of which the first is worn at +3.
std::string record(const std::string& name) {
    // Offsets used by the tests count from here: the name is at 28, the level at 56, the size of
    // the bag at 108. A bag entry takes 13 bytes: id, enhancement, a worn flag of one byte, and
    // count. The skill bar follows with its size at 234, the goods start at 250, the ores at 322
    // and their times at 370. The "\0"s literals need their suffix, since a plain one would end at
    // its first zero.
    return ints({9, 2, 7, 4, 5, 3, /*portrait*/ 5}) + padded(name, 28) +
           ints({/*level*/ 6, 5, 1, /*coins*/ 1234, 56, 3000, 10, 2, 41, 17, 1699999000, 13, 12}) +
           ints({2, 1, 3}) + "\1" + ints({1, 295, 0}) + "\0"s + ints({8}) +
           ints({3, 8, 13, 19, 25, 31, 37, 43, 49, 55, 61, 67}) +
           ints({121, 127, 133, 139, 73, 79, 85, 91, 97, 103, 109, 120}) + ints({2, 8, 3}) +
           ints({8, 1, 2, 3, 4, 5, 6, 7, 26, 8}) + "\0\1\0\0\0\0\0\1"s +
           ints({1, 2, 3, 4, 5, 6, 7}) + ints({0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}) +
           ints({0, 0, 1699999900, 0, 0, 0, 0, 0, 0, 0, 0, 5});
}

constexpr std::size_t kHeaderBytes = 41;
// The 26 are two bag entries of 13 bytes and the 8 two skill bar entries; other contents change
// the length.
constexpr std::size_t kRecordBytes = 384 + 26 + 8;

std::string header(int selected, int count) {
    return ints({selected}) + padded("1700000000_100000008_109999992", 33) + ints({count});
}

// The selected index counts from zero, so 1 means the second character.
const std::string kSave = header(1, 2) + record("阿塔") + record("一二三四五六");

}  // namespace

class SaveTest : public ModelFixture {
protected:
    void load(const std::string& bytes) {
        files::write(path, bytes);
        reload();
    }

    /// Loads whatever the save is now.
    void reload() {
        Config::reset();
        // Defined before loading, because the worn item takes its strength from the table. Item
        // 295 is left undefined on purpose.
        defineItem(1).iStrength = 10;
        loadGame();
    }

    std::string saved() const {
        // A refused or failed save leaves the old bytes in place, and these are then what comes
        // back.
        saveGame();
        return files::read(path).value_or("");
    }

    const std::string path = data.path("data.db");
    const LogCapture log;
};

TEST_F(SaveTest, ASaveLaidOutByHandLoadsAndIsWrittenBackByteForByte) {
    load(kSave);
    ASSERT_EQ(config().listRoles.size(), 2U);
    const Roles& role = currentRole();
    EXPECT_EQ(std::tuple(role.strName, role.iAgility, role.iIntellect, role.iLevel, role.iCoin,
                         role.iStone),
              std::tuple("一二三四五六", 2, 4, 6, 1234, 56));
    EXPECT_EQ(
        std::tuple(role.iEXP, role.iSkillPoints, role.iPackGridNum, role.iTiLi, role.iUnlockLevel),
        std::tuple(3000, 2, 41, 17, 13));
    EXPECT_THAT(role.vecBodyEquipment, testing::ElementsAre(role.vecPackEquipment[0].get()));
    // The table's 10 strength becomes 16 at +3, which the health below counts on top of the
    // character's own 9.
    EXPECT_EQ(role.vecBodyEquipment[0]->iStrength, 16);
    EXPECT_EQ(role.iCurHP, 5 * (9 + 16) + 10 * 7);
    EXPECT_THAT(role.vecJinenglan, testing::ElementsAre(8, 3));
    EXPECT_EQ(std::tuple(role.vecShopID[7], role.vecShuiJingNum[6], role.vecMineralRefTime[11]),
              std::tuple(26, 7, 5));

    // Item 295 is not in the table here, and must be kept all the same.
    EXPECT_EQ(saved(), kSave);
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

TEST_F(SaveTest, TimesPast2038ReadAsUnsignedAndAreWrittenBackByteForByte) {
    // When the first character's stamina last came back, and when its last ore was mined.
    constexpr std::size_t kStaminaTime = kHeaderBytes + 96;
    constexpr std::size_t kLastOreTime = kHeaderBytes + kRecordBytes - 4;
    for (const std::uint32_t time : {0x7FFF'FFFFU, 0x8000'0000U, 0xFFFF'FFFFU}) {
        SCOPED_TRACE(time);
        const std::string bytes = std::string(kSave)
                                      .replace(kStaminaTime, 4, ints({static_cast<int>(time)}))
                                      .replace(kLastOreTime, 4, ints({static_cast<int>(time)}));
        load(bytes);
        const Roles& role = *config().listRoles.at(0);
        // Compared in 64 bits: a signed field would turn 0xFFFFFFFF into -1 and fail here.
        EXPECT_EQ(std::int64_t{role.iTiLiTime}, std::int64_t{time});
        EXPECT_EQ(std::int64_t{role.vecMineralRefTime[11]}, std::int64_t{time});
        EXPECT_EQ(saved(), bytes);
        EXPECT_FALSE(files::exists(path + ".damaged"));
    }
}

TEST_F(SaveTest, EveryTruncationLoadsTheWholeCharactersAndIsKept) {
    for (std::size_t length = 1; length < kSave.size(); ++length) {
        load(kSave.substr(0, length));
        // The first character is complete from byte 459 on (41 + 418). The header selects the
        // second one, so the selection has to fall back to 0, or to -1 when nobody was read.
        const bool one = length >= kHeaderBytes + kRecordBytes;
        ASSERT_EQ(config().listRoles.size(), one ? 1U : 0U) << length;
        ASSERT_EQ(config().pCurRole, one ? config().listRoles[0].get() : nullptr);
        ASSERT_EQ(config().iCurRoleIndex, one ? 0 : -1);
        ASSERT_EQ(files::read(path + ".damaged"), kSave.substr(0, length));
        // Removed so that the next round finds the plain name free and does not get a numbered
        // one.
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(SaveTest, NumbersThatIndexTablesAreBroughtIntoRange) {
    struct Case {
        const char* what;
        std::size_t offset;
        int damaged, repaired;
    };
    int copies = 0;
    // Offsets are within the first record. Not every repair picks the nearest number to the
    // damaged one: 13 in the second skill slot becomes 7.
    for (const Case c : {Case{"portrait", 24, 99, 5},
                         {"profession", 60, -1, 0},
                         {"frontier", 100, 145, 144},
                         {"last floor", 104, 144, 143},
                         {"enhancement", 116, INT_MAX, 999},
                         {"count", 121, 0, 1},
                         {"skill", 142, 13, 7},
                         {"goods", 250, 0, 1},
                         {"ore", 322, 3, 2}}) {
        const auto with = [&](int value) {
            return std::string(kSave).replace(kHeaderBytes + c.offset, 4, ints({value}));
        };
        load(with(c.damaged));
        EXPECT_EQ(saved(), with(c.repaired)) << c.what;
        // Earlier copies are kept, so the first is .damaged, the second .damaged.1, and so on.
        const std::string suffix = copies == 0 ? "" : "." + std::to_string(copies);
        EXPECT_EQ(files::read(path + ".damaged" + suffix), with(c.damaged)) << c.what;
        ++copies;
    }
}

TEST_F(SaveTest, WhatCannotBeRepairedIsLeftOut) {
    std::string first = record("甲");
    // Item id 310 and skill 145 lie outside their tables, so both entries go while their
    // neighbours stay. Both replacements keep the length, so the second offset still holds.
    first.replace(112, 4, ints({310})).replace(238, 4, ints({145}));
    load(header(3, 4) + first + record("乙") + record("丙") + record("丁"));
    // Three characters are the most a load keeps. The selected index 3 pointed at the fourth, so
    // the first is taken instead.
    ASSERT_EQ(config().listRoles.size(), 3U);
    EXPECT_EQ(config().iCurRoleIndex, 0);
    EXPECT_EQ(config().listRoles[0]->vecPackEquipment.size(), 1U);
    EXPECT_THAT(config().listRoles[0]->vecJinenglan, testing::ElementsAre(3));

    // A bag size that the bytes cannot back up costs the whole character.
    load(header(0, 1) + record("甲").replace(108, 4, ints({INT_MAX})));
    EXPECT_TRUE(config().listRoles.empty());
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldSaveAndSaysSo) {
    load(kSave);
    // Adds one coin, so that a save that does go through differs from kSave.
    currentRole().addCoin(-1);
    // A folder under the temporary name makes the write fail before the old save is touched.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_EQ(saved(), kSave);
    EXPECT_THAT(log.text(), testing::HasSubstr("error: cannot write the save"));
    std::filesystem::remove(path + ".tmp");
    EXPECT_NE(saved(), kSave);
}

TEST_F(SaveTest, WhatALeftoverTemporaryFileLinksToIsNeverWritten) {
    const std::string elsewhere = data.path("elsewhere");
    for (const bool symbolic : {true, false}) {
        files::write(elsewhere, "not the game's");
        if (symbolic)
            std::filesystem::create_symlink(elsewhere, path + ".tmp");
        else
            std::filesystem::create_hard_link(elsewhere, path + ".tmp");
        load(kSave);
        currentRole().addCoin(-1);
        EXPECT_NE(saved(), kSave) << symbolic;
        EXPECT_EQ(files::read(elsewhere), "not the game's") << symbolic;
        // Looks at the name itself; following a symbolic link would test its target instead.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
    }
}

TEST_F(SaveTest, ASaveThatIsNoRegularFileIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    for (const Case& c : {
             // Opening a FIFO without a writer would block and /dev/zero never ends, so the kind
             // has to be checked before any reading.
             Case{"a folder", [](auto& at) { std::filesystem::create_directory(at); }},
             {"a FIFO", [](auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
             {"an endless device",
              [](auto& at) { std::filesystem::create_symlink("/dev/zero", at); }},
         }) {
        c.make(path);
        const auto kind = std::filesystem::symlink_status(path).type();
        Config::reset();
        EXPECT_THAT(loadGame().value_or(""), testing::StartsWith(path + " is not a regular file"))
            << c.what;
        // A save after the refusal must not replace what was found there either.
        saveGame();
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind) << c.what;
        EXPECT_FALSE(files::exists(path + ".damaged")) << c.what;
        EXPECT_FALSE(files::exists(path + ".tmp")) << c.what;
        std::filesystem::remove(path);
    }
}

TEST_F(SaveTest, ASaveThatLinksToNothingIsRefusedAndTheLinkKept) {
    // As when the save lies on a drive that is not mounted.
    std::filesystem::create_symlink(data.path("gone/data.db"), path);
    EXPECT_THAT(loadGame().value_or(""), testing::HasSubstr("cannot read " + path));
    saveGame();
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

TEST_F(SaveTest, ASaveThatCannotBeOpenedIsRefusedNotTakenForDamage) {
    files::write(path, kSave);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // The child can give up root for good without affecting the tests that follow. Its
    // expectations would not reach the parent, so it answers by exit status: 0 for the right
    // refusal, 1 for anything else, 2 when it could not change user. _exit keeps it from running
    // the parent's cleanup.
    const pid_t child = fork();
    if (child == 0) {
        // Permissions do not bind root, who reads as nobody here.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        const std::optional<std::string> refusal = loadGame();
        saveGame();
        _exit(refusal && refusal->find("cannot read " + path) != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(files::read(path), kSave);
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

TEST_F(SaveTest, ADamagedSaveThatCannotBeKeptIsLeftAlone) {
    // Blocks the copy of the damaged bytes. The 500 bytes hold one whole character, yet saving it
    // would destroy the only trace of the rest.
    std::filesystem::create_directory(path + ".damaged.tmp");
    load(kSave.substr(0, 500));
    EXPECT_EQ(saved(), kSave.substr(0, 500));
}

TEST_F(SaveTest, ABagOfAnySizeThatTheBoundHoldsComesBackWhole) {
    // About as many entries as the bound holds beside a second character.
    constexpr int kEntries = 80000;
    std::string bag = ints({kEntries});
    // 80000 entries of 13 bytes make 1040000 bytes. The enhancement runs from 0 to 6, so the last
    // entry must read 79999 % 7 = 3.
    for (int entry = 0; entry < kEntries; ++entry) bag += ints({1, entry % 7}) + "\0"s + ints({1});
    std::string huge = record("阿塔");
    huge.replace(108, 4 + 2 * 13, bag);
    const std::string save = header(1, 2) + huge + record("一二三四五六");
    ASSERT_LE(save.size(), kLargestSave);

    load(save);
    ASSERT_EQ(config().listRoles.size(), 2U);
    EXPECT_EQ(config().listRoles[0]->vecPackEquipment.size(), std::size_t{kEntries});
    EXPECT_EQ(config().listRoles[0]->vecPackEquipment.back()->qianghua, (kEntries - 1) % 7);
    EXPECT_FALSE(FileIO::takeDamagedSave());
    EXPECT_EQ(saved(), save);
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

TEST_F(SaveTest, ASaveThatWouldOutgrowTheBoundIsNotWrittenAndTheLastOneStays) {
    load(kSave);
    writeWatch::Outcome told = writeWatch::Outcome::Written;
    writeWatch::setListener([&](writeWatch::Outcome outcome) { told = outcome; });
    // Item 1 is gear and does not stack, so each call adds 13 bytes to the save until the bag
    // alone passes the bound.
    Roles& role = currentRole();
    while (role.vecPackEquipment.size() * 13 <= kLargestSave) role.addEquipment(1, 1);
    EXPECT_EQ(saved(), kSave);
    EXPECT_EQ(told, writeWatch::Outcome::TooLarge);
    EXPECT_THAT(log.text(), testing::HasSubstr("more than a load reads; the last one is kept"));

    // Once the bag is small enough again, the game saves, and the spell is over.
    role.vecPackEquipment.resize(3);
    // Shrinking dropped entries from the end only, so the worn item at the front is still there to
    // be pointed at.
    EXPECT_NE(saved(), kSave);
    EXPECT_FALSE(writeWatch::failing());
    // The listener refers to a local variable and must be gone before the test returns.
    writeWatch::setListener({});
}

TEST_F(SaveTest, ASaveBeyondItsBoundIsMovedAsideWholeAndWhatFitsLoads) {
    // The tail alone is as long as the bound, so together with kSave it must exceed it.
    const std::string tail(kLargestSave, '\7');
    load(kSave + tail);
    EXPECT_EQ(config().listRoles.size(), 2U);
    EXPECT_EQ(files::read(path), kSave);
    EXPECT_EQ(files::read(path + ".damaged"), kSave + tail);
}

TEST_F(SaveTest, ADamagedSaveIsReportedOnceWithItsCopysName) {
    // One whole character and ten bytes of the next, hence one character read. Taking the report
    // clears it.
    load(kSave.substr(0, kHeaderBytes + kRecordBytes + 10));
    const std::optional<DamagedSave> damaged = FileIO::takeDamagedSave();
    ASSERT_TRUE(damaged);
    EXPECT_EQ(std::tuple(damaged->keptAs, damaged->charactersRead),
              std::tuple("data.db.damaged", 1));
    EXPECT_FALSE(FileIO::takeDamagedSave());
    load(kSave);
    EXPECT_FALSE(FileIO::takeDamagedSave());
}

TEST_F(SaveTest, ATableWhoseCopyCannotBeWrittenIsParsedFromThePackage) {
    // A folder in the place of the copy makes writing it fail.
    std::filesystem::create_directory(data.path("equipment.txt"));
    loadConfigTables();
    EXPECT_EQ(config().item(309).iid, 309);
}

TEST_F(SaveTest, ATableCopyThatIsALinkIsReplacedAndWhatItLinkedToIsLeftAlone) {
    const std::string elsewhere = data.path("elsewhere");
    files::write(elsewhere, "not the game's");
    std::filesystem::create_symlink(elsewhere, data.path("jineng.txt"));
    std::filesystem::create_symlink("/proc/version", data.path("shop.txt"));
    loadConfigTables();
    EXPECT_EQ(files::read(elsewhere), "not the game's");
    for (const char* table : {"jineng.txt", "shop.txt"}) {
        // Judges the entry itself, as a link to a regular file would otherwise pass.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(data.path(table))))
            << table;
    }
    EXPECT_EQ(config().skill(144).iid, 144);
}

TEST_F(SaveTest, ASaveThatIsALinkIsReplacedWhereItLeadsAndStaysALink) {
    // As a save kept in a synced folder, through a relative link and a second one.
    std::filesystem::create_directory(data.path("synced"));
    const std::string kept = data.path("synced/tavo.db");
    std::filesystem::create_symlink("tavo.db", data.path("synced/current"));
    std::filesystem::create_symlink("synced/current", path);
    files::write(kept, kSave);
    // Loads without writing through the link first, as load would do.
    reload();
    ASSERT_EQ(config().listRoles.size(), 2U);
    currentRole().addCoin(-1);
    const std::string changed = saved();
    EXPECT_NE(changed, kSave);
    EXPECT_EQ(files::read(kept), changed);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(files::exists(path + ".tmp"));
    EXPECT_FALSE(files::exists(kept + ".tmp"));

    // A save beyond the bound is moved aside where it lies, and the link leads to the new one.
    files::write(kept, kSave + std::string(kLargestSave, '\7'));
    reload();
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(files::read(kept), kSave);
    EXPECT_EQ(files::read(kept + ".damaged")->size(), kSave.size() + kLargestSave);
    // The copy lies beside the real file and bears its name, not the link's.
    EXPECT_EQ(FileIO::takeDamagedSave()->keptAs, "tavo.db.damaged");
}
