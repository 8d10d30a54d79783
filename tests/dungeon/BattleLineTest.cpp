/*
 * Checks the wording of log lines in the dungeon. Events are built by hand, each group is turned
 * into text spans by battleLine(), and the joined spans are compared with the whole expected line,
 * blanks included.
 */
#include "screens/dungeon/BattleLine.h"
#include "support/ModelFixture.h"

namespace {

using Kind = BattleEvent::Kind;
using Points = BattleEvent::Points;
using BattleLine = ModelFixture;

// A default Who stands for the character, while the rat has a slot and a name.
constexpr Who kYou;
constexpr Who kRat{0, "鼠"};

// Every field is filled whatever the kind, so an expected line shows which ones it uses: 7 is the
// amount, 3 the round and 2 the level.
BattleEvent event(Kind kind, Who actor, Who target, Points points = Points::Neither) {
    return {.kind = kind,
            .actor = actor,
            .target = target,
            .amount = 7,
            .points = points,
            .level = 2,
            .item = 5,
            .text = "斩",
            .round = 3};
}

TEST_F(BattleLine, EveryKindOfLineReadsAsItShould) {
    // The drop line looks up the item's name, so item 5 has to exist.
    defineItem(5);
    const BattleEvent youCast = event(Kind::Cast, kYou, kYou);
    const BattleEvent ratCasts = event(Kind::Cast, kRat, kYou);
    const BattleEvent ratDies = event(Kind::MonsterDied, kYou, kRat);
    // One line can join several events. The caster's name comes from the leading Cast event: in
    // the rat's healing line the second event names the character as actor, yet the line reads 鼠.
    const std::pair<std::vector<BattleEvent>, const char*> cases[] = {
        {{event(Kind::Met, kYou, kRat)}, "你遇到了 LV.2 鼠 HP:7"},
        {{event(Kind::CriticalHit, kYou, kRat), ratDies},
         "[3]你 使用 普通攻击 对 鼠 造成 7 点伤害(暴击)  鼠死亡"},
        {{event(Kind::DodgedHit, kRat, kYou)}, "[3]鼠 使用 普通攻击 对 你 造成 7 点伤害(闪避)"},
        {{youCast, event(Kind::SelfCast, kYou, kYou, Points::HP)},
         "[3]你 使用 斩 对 你 恢复 7 点生命"},
        {{ratCasts, event(Kind::SelfCast, kYou, kRat, Points::MP)},
         "[3]鼠 使用 斩 对 鼠 恢复 7 点魔法"},
        {{youCast, event(Kind::EnemyCast, kYou, kRat, Points::HP), ratDies,
          event(Kind::EnemyCast, kYou, kRat)},
         "[3]你 使用 斩 对 鼠 造成 7 点伤害  鼠死亡对 鼠 "},
        {{ratCasts, event(Kind::EnemyCast, kYou, kYou, Points::MP)},
         "[3]鼠 使用 斩 对 你魔法减少 7 点"},
        {{event(Kind::Bled, kYou, kYou)}, "[3]你 处于 流血状态 受到 7 点伤害"},
        {{event(Kind::Stunned, kYou, kYou)}, "[3]你 处于 麻痹状态 跳过战斗"},
        {{event(Kind::Stunned, kYou, kRat)}, "[3]鼠 处于 冻结状态 跳过战斗"},
        {{event(Kind::Countered, kRat, kYou)}, "[3]你 被 鼠反击 7 点伤害"},
        {{event(Kind::Reflected, kYou, kRat)}, "[3] 鼠 被你反弹 7 点伤害"},
        {{event(Kind::CounterKilled, kYou, kRat), ratDies},
         "[3] 鼠 受到你反击致死 7 点伤害 鼠死亡"},
        {{event(Kind::Revived, kYou, kYou)}, "[3]你 触发了复活术"},
        {{event(Kind::GoldWon, kYou, kYou)}, "获得金币：7"},
        {{event(Kind::DropsWon, kYou, kYou), event(Kind::Drop, kYou, kYou)}, "物品5x7 "},
    };
    for (const auto& [events, expected] : cases) {
        std::string text;
        // Only the text is compared; how it is split into spans is left open.
        for (const engine::TextSpan& span : battleLine(events)) text += span.text;
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
