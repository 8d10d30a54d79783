#include "support/Careers.h"

#include "model/Config.h"
#include "play/Script.h"
#include "rules/bag/Bag.h"

void addCharacter(play::Session& session, Career career) {
    const bool rich = career == Career::Rich;
    play::runCommands(session, rich ? "hero 阿塔; give exp 700000; give floor 144; give shards "
                                      "99999; give coins 2147400000; give stones 2147483000"
                                    : "hero 阿塔; give exp 40000; give floor 40; give shards 25; "
                                      "give coins 20000; give stones 160");
    Roles& role = currentRole();
    role.iLastLevel = rich ? 100 : 36;
    while (role.iAttributePoints > 10) {
        bag::spendPoint(role,
                        role.iAttributePoints % 2 == 0 ? &Roles::iStrength : &Roles::iStamina);
    }
    for (int skill = 0; skill < 6; ++skill) role.vecSkillID[skill] += 1 + skill % Skill::kTopLevel;
    role.vecJinenglan = {role.vecSkillID[0], role.vecSkillID[1], role.vecSkillID[2]};

    // Pairs of gear and the scrolls come first, where they can be reached without scrolling.
    for (const int id : {1, 1, items::kSynthesisScroll, items::kEnhancementScroll, 299, 2, 2, 296,
                         300, 301, 302}) {
        role.addEquipment(id, Config::getInstance()->item(id).stacks() ? 12 : 1);
    }
    const int gearEntries = rich ? role.freeBagSlots() : 12;
    for (int i = 0; i < gearEntries; ++i) {
        role.addEquipment(3 + i * (rich ? 10 : 6), 1);
        Equipment& piece = *role.vecPackEquipment.back();
        if (bag::meetsLevel(role, piece)) bag::equip(role, piece);
    }
}
