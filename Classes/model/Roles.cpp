/*
 * Implements a character's growth, fighting values, money and bag. Worn items are summed into
 * vecBodyequipData by initBodyequipData, and the attacks, defences and maximum HP and MP are
 * worked out from those sums, so it has to run before them whenever gear changes. The methods that
 * change HP, MP, experience, coins and stones all subtract their argument, and a negative one
 * gives. Coins and stones live in the MemoryProtect store of the current character's name; iCoin
 * and iStone are copies of the last reading.
 */
#include "model/Roles.h"

#include <tuple>

#include "engine/core/Log.h"
#include "model/Config.h"
#include "model/MemoryProtect.h"
#include "model/Numbers.h"
#include "model/Random.h"

namespace {

constexpr int kAttributePointsPerLevel = 5;
constexpr int kRollRange = 500;

/// The item stat behind each `WornBonus`.
constexpr std::array<int Equipment::*, BONUS_COUNT> kBonusSources{
    &Equipment::iStrength,       &Equipment::iAgility,     &Equipment::iStamina,
    &Equipment::iIntellect,      &Equipment::iDodge,       &Equipment::iLuck,
    &Equipment::iPhysicalDamage, &Equipment::iMagicDamage, &Equipment::iPhysicalDefence,
    &Equipment::iMagicDefence,
};

constexpr std::array<const char*, Roles::kProfessionCount> kProfessionNames{
    "战士", "法师", "骑士", "野蛮人", "术士", "射手"};

/// References to the attributes, attacks, defences and identity of a character.
template <class Character>
auto sheetOf(Character& role) {
    // One list serves both assignment and comparison, so a field added here is copied and compared
    // alike.
    return std::tie(role.iStrength, role.iAgility, role.iStamina, role.iIntellect, role.iDodge,
                    role.iLuck, role.fPhysicalAttack, role.fMagicAttack, role.iPhysicalDefence,
                    role.iMagicDefence, role.iHeadID, role.strName, role.iLevel, role.cProfession,
                    role.cFaction);
}

MemoryProtect& currentStore() {
    return *MemoryProtect::getInstanceByKey(Config::getInstance()->pCurRole->strName);
}

}  // namespace

Roles::Roles() {
    // Rows run from 1 to kLastRow, since row 0 of the goods is empty. Each character constructed
    // advances the shared generator, so making an extra one shifts every later draw.
    for (int& row : vecShopID) row = rng::below(ShopData::kLastRow) + 1;
    for (int& kind : vecMineralType) kind = rng::below(kOreKinds);
}

Roles& Roles::operator=(const Roles& other) {
    if (this == &other) return *this;
    // Experience, points, money and items are not part of the sheet and stay the target's own.
    sheetOf(*this) = sheetOf(other);
    iCurHP = other.iCurHP;
    iCurMP = other.iCurMP;
    std::copy_n(other.vecBodyequipData.begin(), BONUS_MAGIC_DAMAGE + 1, vecBodyequipData.begin());
    return *this;
}

bool Roles::operator==(const Roles& other) const {
    engine::log::debug("Roles::operator==(const Roles& p)");
    return sheetOf(*this) == sheetOf(other);
}

int Roles::levelAt(int experience) {
    if (experience < 0) return 1;
    // Inverts experienceToLeave: 99 gives a root just under 3 and level 1, 100 gives exactly 3 and
    // level 2, and 500 gives 5 and level 3.
    const double root = std::sqrt((experience + 100.0) * 4 / 100 + 1);
    return static_cast<int>((root - 1) / 2) + 1;
}

int Roles::experienceToLeave(int level) {
    return saturate(100 * ((level + 1.0) * level - 1));
}

double Roles::attackOf(int attribute) {
    // Grows faster than the attribute: 50 gives 100 x 1.2 = 120, and 100 gives 200 x 1.4 = 280.
    return 2.0 * attribute * (1 + 0.004 * attribute);
}

int Roles::withBonus(int base, WornBonus bonus) const {
    return cappedSum(base, vecBodyequipData[bonus]);
}

int Roles::maxHP() const {
    // The LL factors make the sum 64-bit, so it cannot overflow before saturate caps it.
    return saturate(5LL * withBonus(iStrength, BONUS_STRENGTH) +
                    10LL * withBonus(iStamina, BONUS_STAMINA));
}

int Roles::maxMP() const {
    return cappedProduct(10, withBonus(iIntellect, BONUS_INTELLECT));
}

const char* Roles::professionName(int profession) {
    return profession >= 0 && profession < kProfessionCount ? kProfessionNames[profession] : "";
}

const char* Roles::factionText() const {
    return cFaction == 0 ? "阵营:联盟" : "阵营:部落";
}

void Roles::initBodyequipData() {
    // Cleared first because the loop adds to the totals; a second run would otherwise count the
    // gear twice.
    vecBodyequipData.fill(0);
    for (const Equipment* item : vecBodyEquipment) {
        for (int bonus = 0; bonus < BONUS_COUNT; ++bonus) {
            vecBodyequipData[bonus] =
                cappedSum(vecBodyequipData[bonus], item->*kBonusSources[bonus]);
        }
    }
}

void Roles::refreshRoleGongfang() {
    fPhysicalAttack = static_cast<float>(attackOf(withBonus(iStrength, BONUS_STRENGTH)) +
                                         vecBodyequipData[BONUS_PHYSICAL_DAMAGE]);
    fMagicAttack = static_cast<float>(attackOf(withBonus(iIntellect, BONUS_INTELLECT)) +
                                      vecBodyequipData[BONUS_MAGIC_DAMAGE]);
    iPhysicalDefence = vecBodyequipData[BONUS_PHYSICAL_DEFENCE];
    iMagicDefence = vecBodyequipData[BONUS_MAGIC_DEFENCE];
}

void Roles::refreshRoleCurHPMP() {
    iCurHP = maxHP();
    iCurMP = maxMP();
}

bool Roles::addBlood(int n) {
    // With 30 HP, an n of 50 gives 0 and returns true. An n of -50 heals, but no further than
    // maxHP.
    iCurHP = reduced(iCurHP, n, maxHP());
    return iCurHP == 0;
}

void Roles::addMagic(int n) {
    iCurMP = reduced(iCurMP, n, maxMP());
}

void Roles::addEXP(int n) {
    iEXP = cappedDifference(iEXP, n);
    const int level = levelAt(iEXP);
    if (level > iLevel) {
        // Several levels can be gained at once: going from level 1 to 3 adds 10 attribute points
        // and 2 skill points.
        const int gained = cappedDifference(level, iLevel);
        iAttributePoints =
            cappedSum(iAttributePoints, cappedProduct(gained, kAttributePointsPerLevel));
        iSkillPoints = cappedSum(iSkillPoints, gained);
        iLevel = level;
        bLevelUp = true;
    } else if (level < iLevel) {
        // A loss does not lower iLevel. At level 3, 510 less 100 is 410, which belongs to level 2,
        // so experience goes back to 500, where level 3 starts.
        iEXP = experienceToLeave(level);
    }
    iEXP = std::max(iEXP, 0);
}

void Roles::addCoin(int n) {
    const int before = getCoin();
    engine::log::debug("Role->coin  ==> temp = %d", before);
    // The balance is read from the store, not from iCoin, and stops at 0 when n is larger.
    iCoin = reduced(before, n);
    currentStore().setInt(kCoinKey, iCoin);
}

void Roles::addStone(int n) {
    iStone = reduced(getStone(), n);
    currentStore().setInt(kStoneKey, iStone);
    engine::log::debug("Stone %d", iStone);
}

int Roles::getCoin() {
    iCoin = currentStore().getInt(kCoinKey);
    return iCoin;
}

int Roles::getStone() {
    iStone = currentStore().getInt(kStoneKey);
    return iStone;
}

bool Roles::isShanbi() const {
    // A roll of 0 to 499, so an iDodge of 50 succeeds about one time in ten and 500 or more always
    // does. The roll is drawn even when the outcome is certain, which keeps the generator's
    // sequence the same.
    return rng::below(kRollRange) < iDodge;
}

bool Roles::isBaoji() const {
    return rng::below(kRollRange) < iAgility;
}

void Roles::addEquipment(int id, int n) {
    engine::log::debug("Roles::addEquipment()_num=%d", n);
    const Config& config = *Config::getInstance();
    if (!Config::isItemRow(id) || n < 1) return;
    // Gear never stacks, which spares a large bag the search.
    if (Equipment* stack = config.aEquipment[id].stacks() ? findStack(id) : nullptr) {
        stack->inum = cappedSum(stack->inum, n);
        return;
    }
    // The copy constructor takes the template's stack count along, so the next line sets the real
    // one. Room in the bag is not checked here.
    vecPackEquipment.push_back(std::make_unique<Equipment>(config.aEquipment[id]));
    vecPackEquipment.back()->inum = n;
}

Equipment* Roles::findStack(int id) const {
    for (const auto& entry : vecPackEquipment) {
        // The entry is held by a unique_ptr, so the returned pointer survives growth of the bag
        // but not the entry's removal.
        if (entry->stacks() && entry->iid == id) return entry.get();
    }
    return nullptr;
}

void Roles::removeEquipment(const Equipment* entry) {
    // The worn list only borrows pointers that the bag owns, so it lets go before the entry is
    // destroyed. The gear totals are not recalculated here.
    std::erase(vecBodyEquipment, entry);
    std::erase_if(vecPackEquipment, [&](const auto& owned) { return owned.get() == entry; });
}

int Roles::freeBagSlots() const {
    // Negative when the bag holds more entries than it has slots: 20 slots and 22 entries give -2.
    return cappedDifference(iPackGridNum, static_cast<int>(vecPackEquipment.size()));
}
