#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Equipment.h"
#include "model/Roles.h"
#include "model/ShopData.h"
#include "model/Skill.h"

class DiyHandler;

/// The game's state outside the screens: the characters, the tables of items, skills and goods,
/// and the flags that tie a running battle to the rest.
class Config {
public:
    static constexpr int kMaxRoles = 3;
    static constexpr int kItemRows = 310;

    /// The one instance. Making it draws two numbers for the player identifier.
    static Config* getInstance();
    /// Forgets the instance, for programs that start the game more than once.
    static void reset();

    static constexpr bool isItemRow(int id) { return id >= 0 && id < kItemRows; }
    /// An item's template; the empty row 0 for an id outside the table.
    const Equipment& item(int id) const { return aEquipment[isItemRow(id) ? id : 0]; }
    /// A skill record; the empty row 0 for an id outside the table.
    const Skill& skill(int id) const { return aSkill[Skill::isRecord(id) ? id : 0]; }

    // Each fills a table from the text of its file.
    void parseEquipmentTable(std::string_view text);
    void parseSkillTable(std::string_view text);
    void parseShopTable(std::string_view text);

    /// Stores a setting of the current character: its name goes before the key.
    void setIntegerForKey(const char* key, int value) const;

    std::vector<std::unique_ptr<Roles>> listRoles;
    Roles* pCurRole = nullptr;
    int iCurRoleIndex = -1;
    std::string _strPlayerUID;

    int iWinWidth = 0;
    int iWinHeight = 0;
    float fScale = 0;                   ///< Shrinks the screens' layouts in a narrow window.
    DiyHandler* pCurHandler = nullptr;  ///< The running layer.

    bool bFighting = false;
    bool bFightLayerBuilt = false;  ///< The dungeon scene is kept while the hub shows.
    bool bLeaveFight = false;       ///< The screens are counting the seconds away from the battle.
    /// When the battle began; see model/UnixTime.h.
    std::uint32_t iStartFightTime = 0;
    int iLeaveFightTime = 0;      ///< Seconds that the battle missed on other screens.
    int iBackgroundTime = 0;      ///< Seconds that it missed in the background.
    int iLastBackgroundStay = 0;  ///< The latest stay there alone; 0 when it was not measured.

    // The row is the id, and row 0 stays empty.
    std::vector<EquipmentData> aEquipmentData{kItemRows};
    std::vector<Equipment> aEquipment{kItemRows};
    std::vector<Skill> aSkill{Skill::kLastRecord + 1};
    std::vector<ShopData> aShopData{ShopData::kLastRow + 1};

    bool bReserved = false;

private:
    Config();
};

/// The current character. Every screen past character selection has one.
inline Roles& currentRole() {
    return *Config::getInstance()->pCurRole;
}
