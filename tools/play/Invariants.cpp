/*
 * Checks that the game's state makes sense, and throws Failure at the first thing that does not.
 * The checks on characters and scenes only read; the one on saves replaces the live characters for
 * a moment and puts them back before it gives its verdict.
 */
#include "play/Invariants.h"

#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "model/Random.h"
#include "play/Words.h"
#include "services/FileIO.h"
#include "services/SaveFormat.h"

namespace play {

void checkCharacters() {
    for (const auto& role : Config::getInstance()->listRoles) {
        if (std::min({role->iCoin, role->iStone, role->iEXP, role->iTiLi, role->iAttributePoints,
                      role->iSkillPoints, std::ranges::min(role->vecShuiJingNum)}) < 0) {
            throw Failure("a balance is negative");
        }
        std::ptrdiff_t worn = 0;
        for (const auto& entry : role->vecPackEquipment) {
            if (entry->inum < 1) throw Failure("a stack is empty");
            const auto listed = std::ranges::count(role->vecBodyEquipment, entry.get());
            // An item marked as worn must be listed exactly once, so a double entry fails as well
            // as a missing one.
            if (listed != (entry->bEquipped ? 1 : 0)) throw Failure("the worn list is wrong");
            worn += listed;
        }
        // Catches the opposite case: with 4 entries listed and 3 matched to the bag, one points at
        // something that the bag does not hold.
        if (worn != std::ssize(role->vecBodyEquipment))
            throw Failure("a worn item is not in the bag");
    }
}

void checkSceneStack() {
    const std::size_t depth = engine::Stage::shared().depth();
    if (depth == 0) throw Failure("there is no scene");
    // A running battle sits on top of its dungeon, which makes two scenes; otherwise there is one.
    if (depth > (Config::getInstance()->bFighting ? 2 : 1)) throw Failure("a scene is stranded");
}

void checkSaveReadsBack() {
    Config& config = *Config::getInstance();
    FileIO written;
    writeSave(written);

    // Moves the characters aside instead of copying them, so the pointer to the current one is
    // good again once the list is back.
    auto roles = std::exchange(config.listRoles, {});
    Roles* current = config.pCurRole;
    const std::uint64_t generator = rng::state();
    readSave(written);
    FileIO rewritten;
    writeSave(rewritten);
    config.listRoles = std::move(roles);
    config.pCurRole = current;
    rng::setState(generator);

    // Compared last, after everything is restored, so that a failure leaves the game as it was
    // found.
    if (rewritten.bytes() != written.bytes()) throw Failure("the save does not read back");
}

}  // namespace play
