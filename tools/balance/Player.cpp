#include "balance/Player.h"

#include <algorithm>

#include "model/Config.h"
#include "rules/bag/Bag.h"
#include "rules/forge/Enhancement.h"
#include "rules/forge/Synthesis.h"
#include "rules/skills/SkillBook.h"
#include "rules/tasks/DailyTasksDateInstance.h"

namespace balance {

void Player::prepare() {
    claimTasks();
    useItems();
    spendPoints();
    learnSkills();
    if (style_.wearsGear) wardrobe_.wearBest();
    wardrobe_.sellSpares();
    while (style_.usesForge && (synthesise() || enhance())) wardrobe_.wearBest();
}

void Player::claimTasks() const {
    DailyTasksDateInstance& tasks = *DailyTasksDateInstance::getInstance();
    tasks.finishShengJi(role_.iLevel);
    while (tasks.getStateShengJi() == TASK_CLAIMABLE) tasks.claim(*tasks.curLevel);
    if (tasks.getStateFuBen() == TASK_CLAIMABLE) tasks.claim(*tasks.curDungeon);
}

void Player::useItems() {
    for (;;) {
        const std::vector<Equipment*> goods = bag::filtered(role_, {.kind = KIND_ITEM});
        const auto usable = std::ranges::find(goods, ITEM_USABLE, &Equipment::cItemClass);
        if (usable == goods.end()) return;
        bag::use(role_, **usable);
    }
}

void Player::spendPoints() {
    const auto& order = style_.points;
    while (!order.empty() && bag::spendPoint(role_, order[pointsSpent_ % order.size()])) {
        ++pointsSpent_;
    }
}

void Player::learnSkills() {
    const auto levelOf = [this](int skill) { return Skill::levelOf(recordOf(skill)); };
    std::vector<int> wanted = style_.bar;
    do {
        std::ranges::stable_sort(wanted, {}, levelOf);
    } while (std::ranges::any_of(wanted, [this](int skill) { return study(skill); }));
    arrangeBar();
}

bool Player::study(int skill) {
    const Config& config = *Config::getInstance();
    SkillBook book(role_);
    int record = recordOf(skill);
    // The count keeps a circle of prerequisites from being followed for ever.
    for (int step = 0; step < Skill::kSkillCount; ++step) {
        const int needed = config.skill(record).iPreSkillID;
        if (!Skill::isRecord(needed) || !book.jinengLock(needed)) break;
        record = recordOf(Skill::numberOf(needed));
    }
    if (!book.canLearn(record)) return false;
    coinsSpent_ += config.skill(record).iCoinCost;
    book.learn(record);
    return true;
}

int Player::recordOf(int skill) const {
    return *std::ranges::find(role_.vecSkillID, skill, &Skill::numberOf);
}

void Player::arrangeBar() {
    SkillBook book(role_);
    while (!role_.vecJinenglan.empty()) book.takeOffBar(0);
    int slot = 0;
    for (const int skill : style_.bar) {
        if (SkillBook::learned(recordOf(skill))) book.putOnBar(slot++, recordOf(skill));
    }
}

bool Player::synthesise() {
    return std::ranges::any_of(wardrobe_.prospects(), [this](Equipment* piece) {
        const std::vector<Equipment*> fodder = wardrobe_.fodderFor(*piece);
        Synthesis forge(role_);
        return !fodder.empty() && attempt(forge, *piece, fodder.front(), items::kSynthesisScroll);
    });
}

bool Player::enhance() {
    const std::vector<Equipment*> pieces = wardrobe_.prospects();
    if (pieces.empty()) return false;
    Enhancement forge(role_);
    return attempt(forge, *std::ranges::min(pieces, {}, &Equipment::qianghua), nullptr,
                   items::kEnhancementScroll);
}

bool Player::attempt(Forge& forge, Equipment& piece, Equipment* second, int scroll) {
    Equipment* scrolls = role_.findStack(scroll);
    if (!scrolls) return false;

    // The forge takes no piece that is being worn.
    const bool wasWorn = piece.bEquipped;
    if (wasWorn) bag::unequip(role_, piece);
    forge.putIn(piece);
    if (second) forge.putIn(*second);
    forge.putIn(*scrolls);
    const int cost = forge.cost();
    const bool made = forge.attempt() != Forge::Outcome::Refused;
    if (made) coinsSpent_ += cost;
    if (wasWorn) bag::equip(role_, piece);
    return made;
}

}  // namespace balance
