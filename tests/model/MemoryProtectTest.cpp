/*
 * Checks the store that keeps typed values in encoded form, and the codec that turns them into
 * text. Each key is read before it is written, to see the defaults, and again after one value of
 * each type has been set.
 */
#include "model/EncryptHelper.h"
#include "model/MemoryProtect.h"
#include "support/LogCapture.h"
#include "support/ModelFixture.h"

using MemoryProtectTest = ModelFixture;

TEST_F(MemoryProtectTest, EachTypeReadsBackUnderItsOwnKeys) {
    MemoryProtect& store = *MemoryProtect::create();
    // Both keys go into one store. The second round expects defaults again, so the number 1 and
    // the text "1" must not share an entry.
    for (const MemoryProtect::Key& key : {MemoryProtect::Key(1), MemoryProtect::Key("1")}) {
        const auto all = [&] {
            return std::tuple(store.getInt(key), store.getString(key), store.getBool(key),
                              store.getFloat(key), store.getChar(key));
        };
        EXPECT_EQ(all(), std::tuple(0, "", false, 0.F, 0));
        store.setInt(key, INT_MIN);
        store.setString(key, "钻石");
        store.setBool(key, true);
        store.setFloat(key, 1.5F);
        // A negative char has to survive being turned into text and back.
        store.setChar(key, static_cast<char>(-3));
        EXPECT_EQ(all(), std::tuple(INT_MIN, "钻石", true, 1.5F, static_cast<char>(-3)));
    }
}

TEST_F(MemoryProtectTest, AnEmptyKeyIsReportedAndStillWorks) {
    const LogCapture log;
    MemoryProtect& store = *MemoryProtect::create();
    store.setInt("", 7);
    EXPECT_EQ(store.getInt(""), 7);
    EXPECT_THAT(log.text(), testing::HasSubstr("key不能为空字符串!"));
}

TEST_F(MemoryProtectTest, ValuesAreKeptAsBase64OfTheirText) {
    const EncryptHelper& codec = *EncryptHelper::getInstance();
    // The digits are encoded, not the bytes of the number: 1000 becomes the text "1000" first, and
    // 'A' becomes "65".
    EXPECT_EQ(codec.intToEncrypt(1000), "MTAwMA==");
    EXPECT_EQ(codec.charToEncrypt('A'), "NjU=");
    // Text that does not decode gives -1 instead of an exception.
    EXPECT_EQ(codec.decryptToInt("not base64"), -1);
}
