/*
 * Turns a group of battle events into the styled text of a single log line. battleLine() hands the
 * events in order to one LineWriter, whose write() picks a routine by kind, and the routines
 * append spans to one vector through strong(), plain() and word(). The order of those calls is
 * therefore the order of the words on screen. The first event stays at hand as the head of the
 * line, because its kind and actor decide the weight or spacing of words that later events add.
 */
#include "screens/dungeon/BattleLine.h"

#include "engine/core/Format.h"
#include "widgets/ScreenKit.h"

using namespace engine;
using Kind = BattleEvent::Kind;
using Points = BattleEvent::Points;

namespace {

constexpr int kTextSize = 28;

constexpr Color kRed{249, 32, 10};
constexpr Color kPurple{121, 39, 227};
constexpr Color kBlue{0, 82, 233};
constexpr Color kNavy{17, 69, 169};
constexpr Color kGreen{68, 101, 48};
constexpr Color kLightGreen{8, 252, 35};

// These are the kinds that passive() words. A death that follows one of them on the same line gets
// narrower spacing in write().
bool isPassive(Kind kind) {
    return kind == Kind::Countered || kind == Kind::Reflected || kind == Kind::CounterKilled;
}

/// Puts one line together, an event at a time.
class LineWriter {
public:
    explicit LineWriter(const BattleEvent& head) : head_(head) {}

    void write(const BattleEvent& event);
    std::vector<TextSpan> finish() { return std::move(spans_); }

private:
    void strong(std::string text, Color color = kBlack) {
        spans_.push_back({std::move(text), bold(kTextSize, color)});
    }
    void plain(std::string text, Color color = kBlack) {
        spans_.push_back({std::move(text), regular(kTextSize, color)});
    }
    /// Edges the last words, whose pale colour would be lost on the parchment.
    void outline() { spans_.back().style.outlined = true; }
    /// Words are bold, except in the character's casts.
    void word(std::string text, Color color = kBlack) {
        // The test looks at the head, not at the event being written, so the effects that follow
        // the character's Cast on the same line are in regular weight too.
        const bool roleCasts = head_.kind == Kind::Cast && head_.actor.isRole();
        roleCasts ? plain(std::move(text), color) : strong(std::move(text), color);
    }
    void roundTag() { plain(format("[%d]", head_.round), kRed); }
    /// The character as `you`, or a monster's name by `pattern`.
    void name(Who who, const char* you, const char* pattern, Color roleColor = kPurple) {
        // The pattern takes the monster's name as its one argument and carries the spaces around
        // it. The role colour affects the character alone; a monster stays blue.
        who.isRole() ? word(you, roleColor) : word(format(pattern, who.name), kBlue);
    }

    void hit(const BattleEvent& event, const char* ending);
    void cast(const BattleEvent& event);
    void selfCast(const BattleEvent& event);
    void enemyCast(const BattleEvent& event);
    void status(const BattleEvent& event);
    void passive(const BattleEvent& event, const char* verb, const char* answer);
    void revived();
    void drop(const BattleEvent& event);

    // Held by reference, so the events must outlive the writer. battleLine() meets this, since its
    // span covers both.
    const BattleEvent& head_;
    std::vector<TextSpan> spans_;
};

void LineWriter::write(const BattleEvent& event) {
    // Each body returns, often by returning a void call, so nothing falls through except labels
    // that share a body. Without a default, a compiler that checks switches can report a kind left
    // out here.
    switch (event.kind) {
        case Kind::Met:
            strong("你遇到了 ");
            return plain(format("LV.%d %s HP:%d", event.level, event.target.name, event.amount),
                         kNavy);
        case Kind::Explored:
            return strong(std::string(event.text));
        case Kind::Hit:
            return hit(event, "点伤害");
        case Kind::DodgedHit:
            return hit(event, "点伤害(闪避)");
        case Kind::CriticalHit:
            return hit(event, "点伤害(暴击)");
        case Kind::Cast:
            return cast(event);
        case Kind::SelfCast:
            return selfCast(event);
        case Kind::EnemyCast:
            return enemyCast(event);
        case Kind::Bled:
        case Kind::Stunned:
            return status(event);
        case Kind::Countered:
            return passive(event, " 被", "反击 ");
        case Kind::Reflected:
            return passive(event, " 被", "反弹 ");
        case Kind::CounterKilled:
            return passive(event, " 受到", "反击致死 ");
        case Kind::MonsterDied:
            // One space after a passive head, two after any other, so the name stands apart from
            // the words before it.
            strong(format(isPassive(head_.kind) ? " %s" : "  %s", event.target.name), kBlue);
            return strong("死亡");
        case Kind::RoleDied:
            strong("你", kPurple);
            return strong(" 死亡");
        case Kind::Revived:
            return revived();
        case Kind::Lost:
            return plain("战斗失败", kRed);
        case Kind::Won:
            plain("副本时间结束 战斗胜利", kLightGreen);
            return outline();
        case Kind::GoldWon:
            return plain(format("获得金币：%d", event.amount), kPurple);
        case Kind::ExpWon:
            return plain(format("战斗经验：%d", event.amount), kBlue);
        case Kind::Drop:
            return drop(event);
        case Kind::DropsWon:
        case Kind::Recovered:
            // These kinds add no words, and a line made only of them has no spans.
            return;
    }
}

// A hit of 12 by the character on X in round 3 reads "[3]你 使用 普通攻击 对 X 造成 12 点伤害"; the spaces come
// from the single pieces.
void LineWriter::hit(const BattleEvent& event, const char* ending) {
    roundTag();
    name(event.actor, "你", "%s");
    word(" 使用");
    word(" 普通攻击 ");
    word("对");
    name(event.target, " 你 ", " %s ", kBlue);
    word("造成 ");
    plain(format("%d ", event.amount), kRed);
    word(ending);
}

void LineWriter::cast(const BattleEvent& event) {
    roundTag();
    name(event.actor, "你", "%s", kRed);
    word(" 使用");
    word(format(" %s ", event.text), kGreen);
}

void LineWriter::selfCast(const BattleEvent& event) {
    // Writes no round tag, so a tag on this line comes from another of its events, such as the
    // Cast.
    word("对");
    name(event.target, " 你", " %s");
    word(" 恢复");
    plain(format(" %d ", event.amount), kLightGreen);
    outline();
    // Restoring 50 HP to the character reads "对 你 恢复 50 点生命". With Neither the amount still
    // stands, but without a unit.
    if (event.points != Points::Neither) word(event.points == Points::HP ? "点生命" : "点魔法");
}

void LineWriter::enemyCast(const BattleEvent& event) {
    word("对");
    name(event.target, " 你", " %s ");
    // Unlike selfCast(), this stops after the target's name and shows no amount.
    if (event.points == Points::Neither) return;
    word(event.points == Points::HP ? "造成" : "魔法减少");
    plain(format(" %d ", event.amount), kRed);
    word(event.points == Points::HP ? "点伤害" : "点");
}

void LineWriter::status(const BattleEvent& event) {
    roundTag();
    name(event.target, "你", "%s");
    word(" 处于");
    if (event.kind == Kind::Stunned) {
        // The word for a stun depends on who suffers it, and the line ends here without an amount,
        // which only bleeding has.
        word(event.target.isRole() ? " 麻痹" : " 冻结", kGreen);
        return word("状态 跳过战斗");
    }
    word(" 流血", kGreen);
    word("状态 受到");
    plain(format(" %d ", event.amount), kRed);
    word("点伤害");
}

// The target comes first and the actor after the verb, the reverse of hit(). A counter of 30 by X
// in round 2 reads "[2]你 被 X反击 30 点伤害".
void LineWriter::passive(const BattleEvent& event, const char* verb, const char* answer) {
    roundTag();
    name(event.target, "你", " %s");
    word(verb);
    name(event.actor, "你", " %s");
    word(answer, kGreen);
    plain(format("%d ", event.amount), kRed);
    // When the character's counter kills, the ending is always regular; otherwise word() chooses
    // the weight.
    event.kind == Kind::CounterKilled&& event.actor.isRole() ? plain("点伤害") : word("点伤害");
}

void LineWriter::revived() {
    roundTag();
    word("你", kPurple);
    word(" 触发了");
    word("复活术", kGreen);
}

void LineWriter::drop(const BattleEvent& event) {
    const Equipment& item = Config::getInstance()->item(event.item);
    // The trailing space parts this drop from the next one on the same line.
    strong(format("%sx%d ", item.sName, event.amount), qualityColor(item.iPinzhi));
    outline();
}

}  // namespace

std::vector<TextSpan> battleLine(std::span<const BattleEvent> events) {
    // front() needs at least one event. The loop below writes the head as well, as the line's
    // first words.
    LineWriter writer(events.front());
    for (const BattleEvent& event : events) writer.write(event);
    return writer.finish();
}
