#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Equipment.h"
#include "model/Skill.h"

/// Positions in `Roles::vecBodyequipData`.
enum WornBonus {
    BONUS_STRENGTH,
    BONUS_AGILITY,
    BONUS_STAMINA,
    BONUS_INTELLECT,
    BONUS_DODGE,
    BONUS_LUCK,
    BONUS_PHYSICAL_DAMAGE,
    BONUS_MAGIC_DAMAGE,
    BONUS_PHYSICAL_DEFENCE,
    BONUS_MAGIC_DEFENCE,
    BONUS_COUNT,
};

/// One character.
///
/// `addBlood`, `addMagic`, `addEXP`, `addCoin` and `addStone` all *subtract* their argument: a
/// cost is positive and a gain negative. They stop at 0 and at the value's maximum.
class Roles {
public:
    static constexpr int kProfessionCount = 6;
    static constexpr int kFloorCount = 144;
    static constexpr int kSkillBarSlots = 3;
    static constexpr int kShopSlots = 8;
    static constexpr int kShardColours = 7;
    static constexpr int kOreCount = 12;
    static constexpr int kOreKinds = 3;

    /// Draws 20 numbers from the generator: the shop's goods, then the kinds of the ores.
    Roles();
    Roles(const Roles&) = delete;
    /// Makes the battle's copy: takes only what is needed to fight and to be shown fighting.
    Roles& operator=(const Roles& other);
    bool operator==(const Roles& other) const;

    /// The level that so much experience amounts to.
    static int levelAt(int experience);
    /// The experience at which the level after `level` is reached.
    static int experienceToLeave(int level);
    /// The attack that a strength or an intellect gives before damage bonuses.
    static double attackOf(int attribute);

    /// A base attribute plus what the worn items add to it.
    int withBonus(int base, WornBonus bonus) const;
    int maxHP() const;
    int maxMP() const;
    /// "战士", "法师" and so on; empty for a number that is no profession.
    static const char* professionName(int profession);
    /// "阵营:联盟" or "阵营:部落".
    const char* factionText() const;

    /// Sums the worn items' bonuses into `vecBodyequipData`.
    void initBodyequipData();
    /// Works out the attacks and defences from the attributes and the summed bonuses.
    void refreshRoleGongfang();
    /// Fills HP and MP.
    void refreshRoleCurHPMP();

    /// True when the character is dead afterwards.
    bool addBlood(int n);
    void addMagic(int n);
    /// A loss never lowers the level.
    void addEXP(int n);

    // These four work on the value store of the *current* character and mirror it here.
    void addCoin(int n);
    void addStone(int n);
    int getCoin();
    int getStone();

    /// The dodge roll. Always draws once.
    bool isShanbi() const;
    /// The critical-hit roll. Always draws once.
    bool isBaoji() const;

    /// Adds `n` pieces of an item, whatever the bag's capacity. An unknown id adds nothing.
    void addEquipment(int id, int n);
    /// The bag entry that more pieces of an item would join, or null.
    Equipment* findStack(int id) const;
    /// Destroys a bag entry, taking it off the worn list too.
    void removeEquipment(const Equipment* entry);
    /// Capacity less entries; below 0 in an overfull bag.
    int freeBagSlots() const;

    /// Drops every running effect without undoing it.
    void deletevecChixubuff() { vecChixubuff.clear(); }

    int iStrength = 0;
    int iAgility = 0;
    int iStamina = 0;
    int iIntellect = 0;
    int iDodge = 0;
    int iLuck = 0;
    float fPhysicalAttack = 0;
    float fMagicAttack = 0;
    int iPhysicalDefence = 0;
    int iMagicDefence = 0;

    int iHeadID = 0;
    std::string strName = "默认名字";
    int iLevel = 1;
    std::int8_t cProfession = 0;
    std::int8_t cFaction = 0;
    int iCurHP = 0;
    int iCurMP = 0;
    int iCoin = 0;   ///< Mirror of the value store.
    int iStone = 0;  ///< Mirror of the value store; the player sees stones as diamonds.
    int iEXP = 0;
    int iAttributePoints = 0;
    int iSkillPoints = 0;
    bool bLevelUp = false;  ///< A level was gained since the attributes screen was last open.

    std::vector<std::unique_ptr<Equipment>> vecPackEquipment;  ///< The bag.
    std::vector<Equipment*> vecBodyEquipment;                  ///< The bag's worn entries.
    std::array<int, BONUS_COUNT> vecBodyequipData{};
    int iPackGridNum = 40;  ///< The bag's capacity in entries.

    std::array<int, Skill::kSkillCount> vecSkillID = Skill::kInitialRecords;
    std::vector<int> vecJinenglan;  ///< The skill bar.

    std::array<int, kShopSlots> vecShopID{};
    std::array<bool, kShopSlots> vecShopIDisSale{};

    int iTiLi = 20;               ///< Mining stamina.
    std::uint32_t iTiLiTime = 0;  ///< When it last regenerated; see model/UnixTime.h.
    std::array<int, kShardColours> vecShuiJingNum{};
    std::array<int, kOreCount> vecMineralType{};
    std::array<std::uint32_t, kOreCount> vecMineralRefTime{};  ///< When each ore was last mined.

    int iUnlockLevel = 0;  ///< The highest floor that may be played.
    int iLastLevel = 0;

    std::vector<Skill> vecChixubuff;  ///< Effects running on the battle's copy.
    bool bDead = false;
};
