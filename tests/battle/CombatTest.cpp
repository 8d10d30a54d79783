/*
 * Checks single rounds and single skill casts on a battlefield, without the clock, waves and
 * rewards of a whole run. Tests set the stats of the two monsters or of the character's copy,
 * define skills, and then either play a round or call the skill and effect functions directly. The
 * results are read from HP, MP and stats, from the order of the logged events, and from the number
 * of random draws. Within a round the effects on the character and the faced monster act first,
 * then the character strikes, then the monsters take their turns.
 */
#include <set>

#include "BattleFixture.h"
#include "rules/battle/CombatRound.h"
#include "rules/battle/SkillCast.h"

namespace {

/// The character against two monsters of 10,000 HP and an attack of 20.
class Combat : public BattleFixture {
protected:
    Combat() {
        Monster monster;
        monster.iMaxHP = monster.iCurHP = 10000;
        monster.iAttackType = DAMAGE_PHYSICAL;
        monster.iPhysicalAttack = 20;
        field.listAllMonster.assign(2, monster);
    }

    Monster& monster(int slot) { return field.listAllMonster[slot]; }
    void roleCasts(const Skill& skill) { castSkill(field, skill, field.role(), field.monster(0)); }
    void monsterCasts(const Skill& skill) {
        castSkill(field, skill, field.monster(0), field.role());
    }
    // Drops the events of earlier casts first, so that the result holds this round alone.
    std::vector<Kind> round() {
        events.clear();
        playRound(field);
        return takeKinds();
    }
    void putReviveOnBar(int percent) {
        // The percentage is the share of full HP and MP that the character gets back. The skill
        // goes onto the bar of role, not of the copy, and still counts though the field was built
        // before.
        defineSkill(99, EFFECT_REVIVE).iStatusValue = percent;
        role.vecJinenglan.push_back(99);
    }

    Battlefield field{this};
    // A reference into field, so it has to be declared after it.
    Roles& copy = field.fightRole;
};

TEST_F(Combat, DamageSpreadsAroundTheAttackLessDefence) {
    struct Case {
        int attack, defence, least, most;
    };
    // Defence divides the attack by 1 + defence / 10, and the roll then spreads a tenth to either
    // side: 100 on 10 gives 50, so 45 to 55. Negative defence counts as none.
    for (const Case c : {Case{100, 0, 90, 110},
                         {100, 10, 45, 55},
                         {5, 0, 4, 6},
                         {37, 27, 8, 10},  // The reciprocal gives 9 where a division gives 10,
                         {33, 1, 27, 33},  // and 30 where it gives 29.
                         {100, -10, 90, 110}}) {
        std::set<int> seen;
        // Both ends of the range have to turn up among these rolls, since the smallest and largest
        // values are compared exactly.
        for (int i = 0; i < 500; ++i) seen.insert(rollDamage(c.attack, c.defence));
        EXPECT_EQ(*seen.begin(), c.least) << c.attack << " on " << c.defence;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.attack << " on " << c.defence;
    }
}

TEST_F(Combat, ADodgeSparesTheCriticalRollAndACriticalHitDoubles) {
    monster(0).iDodge = 800;
    monster(1).iAgility = 800;
    // A plain hit takes three draws, but the character's dodged one takes only two because the
    // critical roll is left out.
    EXPECT_EQ(drawsOf([&] { playRound(field); }), 2 + 3 + 3);
    EXPECT_EQ(monster(0).iCurHP, 10000);
    // The weakest hit of an attack of 20 is 18, and a critical hit doubles it to 36.
    EXPECT_GE(events[2].amount, 36);
    EXPECT_EQ(copy.iCurHP, 275 - events[1].amount - events[2].amount);
    EXPECT_THAT(takeKinds(), ElementsAre(Kind::DodgedHit, Kind::Hit, Kind::CriticalHit));
}

TEST_F(Combat, PhysicalDefenceHoldsBackMagicAttacksToo) {
    monster(0).iAttackType = DAMAGE_MAGIC;
    monster(0).iMagicAttack = 1000;
    copy.iPhysicalDefence = 190;
    playRound(field);
    // A physical defence of 190 divides the 1000 by 20, which leaves 50 with a spread of 5.
    EXPECT_NEAR(events[1].amount, 50, 5);
}

TEST_F(Combat, TheFirstSkillRolledIsTheOnlyOneTried) {
    putReviveOnBar(50);
    defineStrike(2, 1).iChance = 0;
    defineStrike(3, 7).iMPCost = 60;
    defineStrike(4, 9);
    // The revive and skill 145 are passed over without a draw. Skill 2 is rolled and fails, and
    // skill 3 is rolled and cast, which makes the character's two draws.
    role.vecJinenglan.insert(role.vecJinenglan.end(), {145, 2, 3, 4});
    monster(1).iSkillID = 145;

    EXPECT_EQ(drawsOf([&] { playRound(field); }), 2 + 3 + 3);
    EXPECT_EQ(monster(0).iCurHP, 10000 - 7);
    EXPECT_EQ(copy.iCurMP, 40);
    // Skill 3 comes up again, but its 60 MP cannot be paid from the 40 left. The character then
    // strikes plainly and does not go on to skill 4.
    EXPECT_THAT(round(), ElementsAre(Kind::Hit, Kind::Hit, Kind::Hit));
}

TEST_F(Combat, AnAreaSkillUsesTheFacedMonstersDefenceAndLogsTheWholeAmount) {
    Skill& skill = defineStrike(2, 4);
    skill.cAmountFlags = 3;
    skill.iPercentStat = STAT_STRENGTH;
    // 150 percent of the 45 strength is 67, rounded down. With the base of 4 and the multiple of 3
    // this makes 213.
    skill.iPercent = 150;
    skill.iMultiple = 3;
    skill.iArea = 1;
    // Magic defence of 100 halves a skill's damage, so 213 becomes 106. The second monster has
    // just those 106 HP and dies.
    monster(0).iMagicDefence = 100;
    monster(1).iCurHP = 106;
    roleCasts(skill);

    EXPECT_EQ(events[1].amount, 213);
    EXPECT_EQ(events[1].change, -213);
    EXPECT_EQ(monster(0).iCurHP, 10000 - 106);
    EXPECT_THAT(takeKinds(),
                ElementsAre(Kind::Cast, Kind::EnemyCast, Kind::EnemyCast, Kind::MonsterDied));
    // The dead monster is skipped, so the second cast logs one target only.
    roleCasts(skill);
    EXPECT_THAT(takeKinds(), ElementsAre(Kind::Cast, Kind::EnemyCast));
}

TEST_F(Combat, InstantAmountsReachTheRightPoints) {
    struct Case {
        int target, polarity, pointType, defence, hp, mp, shown;
    };
    // Defence lessens only HP taken from an opponent: 30 on 100 gives 15. Healing, losses the
    // caster inflicts on itself and MP ignore it, and a negative defence does not raise the
    // damage. Point type 3 is logged but changes neither HP nor MP.
    for (const Case c : {Case{1, 1, 1, 100, 130, 50, 30},
                         {1, 1, 2, 100, 100, 80, 30},
                         {1, 2, 1, 100, 70, 50, -30},
                         {2, 2, 1, 100, 85, 50, -15},
                         {2, 2, 1, -100, 70, 50, -30},
                         {2, 2, 2, 100, 100, 20, -30},
                         {2, 2, 3, 100, 100, 50, -30}}) {
        Skill& skill = defineStrike(2, 30);
        skill.iTarget = c.target;
        skill.iPolarity = c.polarity;
        skill.iPointType = c.pointType;
        copy.iCurHP = 100;
        copy.iCurMP = 50;
        copy.iMagicDefence = c.defence;
        // Either way the copy is the one affected, as caster or as opponent, so one check serves
        // all cases.
        c.target == 1 ? roleCasts(skill) : monsterCasts(skill);
        EXPECT_EQ(std::tuple(copy.iCurHP, copy.iCurMP, events.back().change),
                  std::tuple(c.hp, c.mp, c.shown));
    }
}

TEST_F(Combat, ABuffOfEitherPolarityLastsItsRoundsAndIsThenUndoneExactly) {
    for (const int polarity : {1, 2}) {
        Skill& buff = defineBuff(2, BUFF_DEFENCE, 7, 2);
        buff.iPolarity = polarity;
        for (const Fighter bearer : {field.role(), field.monster(0)}) {
            effects::addBuff(bearer, buff);
            effects::tick(field, bearer);
            // Adding the buff again stacks its 7 to 14 and starts the rounds anew for the whole
            // stack. It therefore holds through two more ticks, and the third removes both parts
            // together.
            effects::addBuff(bearer, buff);
            for (int tick = 0; tick < 3; ++tick) {
                EXPECT_EQ(bearer.stat(STAT_DEFENCES), polarity == 1 ? 14 : -14);
                effects::tick(field, bearer);
            }
            EXPECT_EQ(bearer.stat(STAT_DEFENCES), 0);
            EXPECT_THAT(bearer.effects(), IsEmpty());
        }
    }
}

TEST_F(Combat, TheEndOfAStaminaBuffLowersHPOnlyToTheRealMaximum) {
    // Ten points of stamina raise HP from 275 to 375. When they go, an unhurt character is cut
    // back to 275, but one at 375 - 150 = 225 is below the maximum already and loses nothing more.
    for (const auto& [damage, after] : {std::pair{0, 275}, {150, 225}}) {
        for (const bool waveEnds : {false, true}) {
            copy.refreshRoleCurHPMP();
            roleCasts(defineBuff(2, BUFF_STAMINA, 10, 0));
            EXPECT_EQ(copy.iCurHP, 375);
            // Despite its name, addBlood() takes a positive amount away.
            copy.addBlood(damage);
            // The buff has 0 rounds, so the first tick ends it. The cast to void gives both
            // branches the same type, as the conditional operator needs here.
            waveEnds ? effects::undoAll(field.role()) : void(effects::tick(field, field.role()));
            EXPECT_EQ(copy.iCurHP, after);
        }
    }
}

TEST_F(Combat, AStatusThatNamesABuffKindUndoesNothing) {
    // Adding 0 turns the first value into an int like the second, so that the list has a single
    // type.
    for (const int flags : {EFFECT_STATUS + 0, EFFECT_STATUS | EFFECT_TIMED}) {
        Skill& curse = defineStatus(2, STATUS_STUN, 0, 0);
        curse.cEffectFlags = static_cast<std::int8_t>(flags);
        // The effect flags decide whether a buff was applied. Undoing by the buff kind alone would
        // take away 20 strength that had never been given.
        curse.iBuffKind = BUFF_STRENGTH;
        curse.iBuffValue = 20;
        monsterCasts(curse);
        effects::tick(field, field.role());
        effects::undoAll(field.role());
        EXPECT_EQ(copy.iStrength, 45);
    }
}

TEST_F(Combat, BleedingAndStunsActForTheirRounds) {
    monsterCasts(defineStatus(2, STATUS_STUN, 0, 1));
    roleCasts(defineStatus(3, STATUS_BLEED, 11, 2));
    roleCasts(defineStatus(4, STATUS_STUN, 0, 1));

    // The character loses its turn. The first monster bleeds although it is stunned too, and only
    // the second one strikes.
    EXPECT_THAT(round(), ElementsAre(Kind::Stunned, Kind::Bled, Kind::Stunned, Kind::Hit));
    EXPECT_EQ(monster(0).iCurHP, 10000 - 11);
    EXPECT_THAT(round(), ElementsAre(Kind::Bled, Kind::Hit, Kind::Hit, Kind::Hit));
    EXPECT_THAT(round(), ElementsAre(Kind::Hit, Kind::Hit, Kind::Hit));
}

TEST_F(Combat, TheCharacterTurnsToTheNextMonsterWhenOneBleedsToDeath) {
    // The bleeding kills before the character's turn, so the strike of the same round already goes
    // to the second monster.
    roleCasts(defineStatus(3, STATUS_BLEED, 10000, 2));
    EXPECT_THAT(round(), ElementsAre(Kind::Bled, Kind::MonsterDied, Kind::Hit, Kind::Hit));
    EXPECT_LT(monster(1).iCurHP, 10000);
}

TEST_F(Combat, PassivesAnswerUntilTheyAreUsedUp) {
    // Passives stay with their caster, unlike the stun and the bleeding above, so all three are
    // borne by the monster here.
    monsterCasts(defineStatus(2, STATUS_COUNTER, 50, 1));
    monsterCasts(defineStatus(3, STATUS_REFLECT, 0, 2));
    Skill& counterKill = defineStatus(4, STATUS_COUNTER_KILL, 0, 1);
    counterKill.iChance = 0;
    monsterCasts(counterKill);

    const auto answer = [&] { effects::firePassives(field, field.monster(0), field.role(), 35); };
    EXPECT_EQ(drawsOf(answer), 1);
    // The counter returns half of the 35, rounded down to 17, and the reflection all of it. The
    // counter-kill costs one draw and fails, but is used up all the same, so the second answer
    // draws nothing.
    EXPECT_EQ(copy.iCurHP, 275 - 17 - 35);
    EXPECT_EQ(drawsOf(answer), 0);
    EXPECT_EQ(copy.iCurHP, 275 - 17 - 35 - 35);
    EXPECT_THAT(monster(0).vecChixubuff, IsEmpty());
}

TEST_F(Combat, ADodgedHitFiresNoPassive) {
    roleCasts(defineStatus(2, STATUS_REFLECT, 0, 5));
    // Both monsters miss, so the reflection stays silent although it has five uses.
    copy.iDodge = 500;
    EXPECT_THAT(round(), ElementsAre(Kind::Hit, Kind::DodgedHit, Kind::DodgedHit));
}

TEST_F(Combat, PassivesStopAtTheMonstersDeath) {
    roleCasts(defineStatus(2, STATUS_COUNTER_KILL, 0, 1));
    roleCasts(defineStatus(3, STATUS_REFLECT, 0, 1));
    events.clear();
    effects::firePassives(field, field.role(), field.monster(0), 35);
    EXPECT_THAT(takeKinds(), ElementsAre(Kind::CounterKilled, Kind::MonsterDied));
    // The reflection had no one left to answer and keeps its use, while the counter-kill is spent.
    ASSERT_EQ(copy.vecChixubuff.size(), 1U);
    EXPECT_EQ(copy.vecChixubuff[0].iid, 3);
}

TEST_F(Combat, TheReviveFiresOnceAndKeepsTheBuffs) {
    putReviveOnBar(50);
    roleCasts(defineBuff(2, BUFF_AGILITY, 9, 5));
    monsterCasts(defineStatus(3, STATUS_BLEED, 999, 5));
    events.clear();

    effects::tick(field, field.role());
    EXPECT_THAT(takeKinds(), ElementsAre(Kind::Bled, Kind::RoleDied, Kind::Revived));
    // Half of 275 is 137, rounded down. The agility of the buff stays, but the bleeding is taken
    // away, or it would kill again at the next tick.
    EXPECT_EQ(std::tuple(copy.iCurHP, copy.iCurMP, copy.iAgility), std::tuple(137, 50, 9));
    EXPECT_THAT(copy.vecChixubuff, IsEmpty());

    field.hurt(field.role(), 999);
    EXPECT_THAT(takeKinds(), ElementsAre(Kind::RoleDied, Kind::Lost));
}

TEST_F(Combat, AfterADefeatOnlyTheMonstersEffectsGoOn) {
    monster(0).iPhysicalAttack = 9999;
    // The second monster's bleeding acts on its own turn, after the first has won the fight. It
    // still bleeds but no longer strikes.
    effects::addStatus(field.role(), field.monster(1), defineStatus(3, STATUS_BLEED, 1, 2));
    EXPECT_THAT(round(), ElementsAre(Kind::Hit, Kind::Hit, Kind::RoleDied, Kind::Lost, Kind::Bled));
}

}  // namespace
