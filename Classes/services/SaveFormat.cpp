/*
 * Turns the game's state into a flat run of fields and back. Nothing in the bytes names a field,
 * so writer and reader must keep the same order and widths, and writeRole and readRole have to
 * change together. The reader brings values into range as it goes and relies on cutShort, which
 * stays true once a read has run past the end. A load writes the result out again and compares it
 * with the file, so a value repaired here shows up there as damage.
 */
#include "services/SaveFormat.h"

#include "engine/core/Log.h"
#include "model/Config.h"
#include "model/MemoryProtect.h"
#include "services/FileIO.h"

namespace {

constexpr std::size_t kIdentifierBytes = 33;
constexpr std::size_t kNameBytes = 28;

// Writer and reader loop over these same lists, which keeps their order equal. Moving or adding an
// entry shifts every field behind it and makes older saves unreadable.
constexpr int Roles::*kBeforeName[] = {&Roles::iStrength,  &Roles::iAgility, &Roles::iStamina,
                                       &Roles::iIntellect, &Roles::iDodge,   &Roles::iLuck,
                                       &Roles::iHeadID};
constexpr int Roles::*kAfterBalances[] = {&Roles::iEXP, &Roles::iAttributePoints,
                                          &Roles::iSkillPoints, &Roles::iPackGridNum,
                                          &Roles::iTiLi};
constexpr int Roles::*kAfterStaminaTime[] = {&Roles::iUnlockLevel, &Roles::iLastLevel};

// Pads with zero bytes or cuts, so that the field has a fixed width. A text that fills it has no
// closing zero, and readText then takes the whole field.
void writeText(FileIO& file, std::string text, std::size_t length) {
    text.resize(length);
    file.writeChars(text.data(), length);
}

std::string readText(FileIO& file, std::size_t length) {
    std::string text(length, '\0');
    file.readChars(text.data(), length);
    return text.substr(0, text.find('\0'));
}

void writeCount(FileIO& file, const auto& list) {
    file.writeInt(static_cast<int>(list.size()));
}

void writeInts(FileIO& file, const auto& list) {
    for (const int value : list) file.writeInt(value);
}

void readInts(FileIO& file, auto& list) {
    for (int& value : list) value = file.readInt();
}

// Times are unsigned, so that they last until 2106; before 2038 their bytes are those of an int.
void writeTimes(FileIO& file, const auto& list) {
    for (const std::uint32_t time : list) file.writeUInt(time);
}

void readTimes(FileIO& file, auto& list) {
    for (std::uint32_t& time : list) time = file.readUInt();
}

/// Reads a count and calls `readEntry` with each index, for as long as the file lasts.
void readList(FileIO& file, const auto& readEntry) {
    // The count may be damaged. A negative one gives no rounds, and a huge one ends after the
    // entry in which the file runs out; that entry is still handled, with zeros for what it lacks.
    const int count = file.readInt();
    for (int index = 0; index < count && !file.cutShort(); ++index) readEntry(index);
}

void writeRole(FileIO& file, const Roles& role) {
    for (const auto field : kBeforeName) file.writeInt(role.*field);
    writeText(file, role.strName, kNameBytes);
    // The balances come from the store kept under the character's name, not from iCoin and iStone.
    // readSave fills that store after reading a character.
    MemoryProtect& store = *MemoryProtect::getInstanceByKey(role.strName);
    writeInts(file, std::array<int, 5>{role.iLevel, role.cProfession, role.cFaction,
                                       store.getInt(kCoinKey), store.getInt(kStoneKey)});
    for (const auto field : kAfterBalances) file.writeInt(role.*field);
    file.writeUInt(role.iTiLiTime);
    for (const auto field : kAfterStaminaTime) file.writeInt(role.*field);

    writeCount(file, role.vecPackEquipment);
    for (const auto& entry : role.vecPackEquipment) {
        file.writeInt(entry->iid);
        file.writeInt(entry->qianghua);
        file.writeBool(entry->bEquipped);
        file.writeInt(entry->inum);
    }

    // Lists written without a count are read back into the places a new character already has, so
    // their lengths are part of the format.
    writeInts(file, role.vecSkillID);
    writeCount(file, role.vecJinenglan);
    writeInts(file, role.vecJinenglan);
    engine::log::debug("商品ID个数=%d", role.vecShopID.size());
    writeCount(file, role.vecShopID);
    writeInts(file, role.vecShopID);
    writeCount(file, role.vecShopIDisSale);
    for (const bool sold : role.vecShopIDisSale) file.writeBool(sold);
    writeInts(file, role.vecShuiJingNum);
    writeInts(file, role.vecMineralType);
    writeTimes(file, role.vecMineralRefTime);
}

void readBagEntry(FileIO& file, Roles& role) {
    const int id = file.readInt();
    const int level = file.readInt();
    const bool worn = file.readBool();
    const int count = file.readInt();
    // All 13 bytes of the entry (4 + 4 + 1 + 4) have been read by now, so dropping an unknown item
    // leaves the next entry in step.
    if (!Config::isItemRow(id)) return;

    Equipment& entry = *role.vecPackEquipment.emplace_back(
        std::make_unique<Equipment>(Config::getInstance()->item(id)));
    // The table may be missing, and the next save must not lose the item for that.
    entry.iid = id;
    entry.qianghua = std::clamp(level, 0, Equipment::kMaxQianghua);
    entry.bEquipped = worn;
    entry.inum = std::max(count, 1);
    entry.refreshEquipment(entry.qianghua);
    // The bag owns the item on the heap, so this plain pointer stays good while the bag grows.
    if (worn) role.vecBodyEquipment.push_back(&entry);
}

void readSkills(FileIO& file, Roles& role) {
    // Each place starts out as the level-0 record of its own skill.
    for (int& record : role.vecSkillID) {
        const int saved = file.readInt();
        // A saved number counts only within the run of records of this place's own skill;
        // otherwise level 0 stays. If a run had 10 records, a place starting at 20 would take 20
        // to 29.
        if (saved >= record && saved < record + Skill::kRecordsPerSkill) record = saved;
    }
    readList(file, [&](int) {
        const int record = file.readInt();
        if (Skill::isRecord(record) && std::ssize(role.vecJinenglan) < Roles::kSkillBarSlots) {
            role.vecJinenglan.push_back(record);
        }
    });
}

void readShop(FileIO& file, Roles& role) {
    int slots = 0;
    readList(file, [&](int slot) {
        // The number is read even when the slot is beyond the last one, so that a surplus is
        // passed over and the flags behind it stay in step.
        const int row = std::clamp(file.readInt(), 1, ShopData::kLastRow);
        if (slot < Roles::kShopSlots) role.vecShopID[slot] = row;
        ++slots;
    });
    engine::log::debug("商品id个数=%d", slots);
    readList(file, [&](int slot) {
        const bool sold = file.readBool();
        if (slot < Roles::kShopSlots) role.vecShopIDisSale[slot] = sold;
    });
}

void readRole(FileIO& file, Roles& role) {
    constexpr int kLastProfession = Roles::kProfessionCount - 1;
    for (const auto field : kBeforeName) role.*field = file.readInt();
    role.iHeadID = std::clamp(role.iHeadID, 0, kLastProfession);
    role.strName = readText(file, kNameBytes);
    role.iLevel = file.readInt();
    role.cProfession =
        std::clamp<std::int8_t>(static_cast<std::int8_t>(file.readInt()), 0, kLastProfession);
    role.cFaction = static_cast<std::int8_t>(file.readInt());
    role.iCoin = file.readInt();
    role.iStone = file.readInt();
    for (const auto field : kAfterBalances) role.*field = file.readInt();
    role.iTiLiTime = file.readUInt();
    for (const auto field : kAfterStaminaTime) role.*field = file.readInt();
    role.iUnlockLevel = std::clamp(role.iUnlockLevel, 0, Roles::kFloorCount);
    // This is at most one below the floor count, while iUnlockLevel may equal it.
    role.iLastLevel = std::clamp(role.iLastLevel, 0, Roles::kFloorCount - 1);

    readList(file, [&](int) { readBagEntry(file, role); });
    role.initBodyequipData();
    role.refreshRoleGongfang();
    if (!role.vecPackEquipment.empty()) role.refreshRoleCurHPMP();

    readSkills(file, role);
    readShop(file, role);
    readInts(file, role.vecShuiJingNum);
    for (int& kind : role.vecMineralType)
        kind = std::clamp(file.readInt(), 0, Roles::kOreKinds - 1);
    readTimes(file, role.vecMineralRefTime);
}

}  // namespace

void writeSave(FileIO& file) {
    const Config& config = *Config::getInstance();
    file.writeInt(config.iCurRoleIndex);
    writeText(file, config._strPlayerUID, kIdentifierBytes);
    writeCount(file, config.listRoles);
    for (const auto& role : config.listRoles) writeRole(file, *role);
}

void readSave(FileIO& file) {
    Config& config = *Config::getInstance();
    const int selected = file.readInt();
    const std::string identifier = readText(file, kIdentifierBytes);
    if (!file.cutShort()) config._strPlayerUID = identifier;

    // A huge count is capped, and a negative one gives no rounds.
    const int count = std::min(file.readInt(), Config::kMaxRoles);
    for (int index = 0; index < count; ++index) {
        auto role = std::make_unique<Roles>();
        readRole(file, *role);
        // Leaving before the character is stored drops the half-read record, whose lacking fields
        // are zeros, and keeps its balances out of the store.
        if (file.cutShort()) break;
        MemoryProtect& store = *MemoryProtect::getInstanceByKey(role->strName);
        store.setInt(kCoinKey, role->iCoin);
        store.setInt(kStoneKey, role->iStone);
        config.pCurRole = config.listRoles.emplace_back(std::move(role)).get();
    }

    // With two characters, a selection of 1 is kept, while 2 or -1 falls back to 0. With no
    // characters the index is -1.
    const bool exists = selected >= 0 && selected < std::ssize(config.listRoles);
    const int fallback = config.listRoles.empty() ? -1 : 0;
    config.iCurRoleIndex = exists ? selected : fallback;
}
