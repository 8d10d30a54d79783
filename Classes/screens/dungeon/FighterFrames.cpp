/*
 * Builds the arena's frames for the character and the monsters. RoleFrame creates its bars and
 * labels once and showGauges() fills them in, so the gauge texts stay empty until its first call.
 * monsterFrame() instead makes a new node with the present figures fixed in it, so a change in a
 * monster calls for a new frame. Both size their HP bars with the same helper.
 */
#include "screens/dungeon/FighterFrames.h"

#include "engine/core/Format.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr double kHPBarWidth = 109;
constexpr double kMPBarWidth = 111;
constexpr double kBarHeight = 12;
constexpr Color kNameColor{242, 90, 237};

// What a frame has room for.
constexpr TextBox kRoleNameRoom{.height = 22, .maxWidth = 124, .down = Align::Center};
constexpr TextBox kGaugeTextRoom{.height = 18.5, .maxWidth = 104, .down = Align::Center};

/// A bar without a maximum is empty.
double filled(double barWidth, int value, int maximum) {
    // The factor barWidth makes this floating-point arithmetic: 30 of 120 on a bar of 109 gives
    // 27.25. The clamp holds values below zero or above the maximum to an empty or full bar.
    return maximum > 0 ? std::clamp(value * barWidth / maximum, 0.0, barWidth) : 0;
}

std::string gaugeText(int value, int maximum) {
    return format("%d/%d", value, maximum);
}

}  // namespace

RoleFrame::RoleFrame(const Roles& role) : Sprite("fightrolekuang.png") {
    add(Sprite::create(portraitOf(role.iHeadID)), {.at = {53, 38}, .z = 3, .scale = 0.4});
    const auto addBar = [this](const char* picture, Vec2 at, int tag) {
        return add(Sprite::create(picture),
                   {.at = at, .anchor = anchor::kLeft, .z = 2, .tag = tag});
    };
    hpBar_ = addBar("fightrolehp.png", {82, 36}, 1);
    mpBar_ = addBar("fightrolemp.png", {73, 22}, 2);

    const Label* name = add(Label::create(role.strName, bold(21, kNameColor), kRoleNameRoom),
                            {.at = {83, 54}, .anchor = anchor::kLeft, .z = 1});
    // Starts at the measured right edge of the name, so a longer name pushes the level along.
    add(Label::create(format("Lv.%d", role.iLevel), regular(21, kNameColor), kRoleNameRoom),
        {.at = {name->frame().right(), 54}, .anchor = anchor::kLeft, .z = 1});

    const auto addText = [this](float y, int tag) {
        return add(Label::create("", regular(20).withOutline(), kGaugeTextRoom),
                   {.at = {95, y}, .anchor = anchor::kLeft, .z = 2, .tag = tag});
    };
    hpText_ = addText(38, 3);
    mpText_ = addText(22, 4);
}

void RoleFrame::showGauges(const Roles& role) {
    // The crop keeps the left part and the bar is anchored on its left, so it empties from the
    // right.
    hpBar_->crop({{}, {filled(kHPBarWidth, role.iCurHP, role.maxHP()), kBarHeight}});
    mpBar_->crop({{}, {filled(kMPBarWidth, role.iCurMP, role.maxMP()), kBarHeight}});
    hpText_->setText(gaugeText(role.iCurHP, role.maxHP()));
    mpText_->setText(gaugeText(role.iCurMP, role.maxMP()));
}

Node* monsterFrame(const Monster& monster) {
    Sprite* frame = Sprite::create("fightmonkuang.png");
    const auto addEndingAt = [&](auto* node, Vec2 at, int z) {
        return frame->add(node, {.at = at, .anchor = anchor::kRight, .z = z});
    };

    // The crop keeps the right part instead: at half HP it starts at 54.5 and is 54.5 wide, so
    // this bar empties from the left.
    const double width = filled(kHPBarWidth, monster.iCurHP, monster.iMaxHP);
    addEndingAt(Sprite::create("fightmonhp.png"), {120, 21}, 2)
        ->crop({{kHPBarWidth - width, 0}, {width, kBarHeight}});

    // Measured first, because the name may only use what the level leaves: a level 40 wide leaves
    // 78.
    Label* level = Label::create(format("Lv.%d", monster.iLevel), regular(18));
    const Label* name = addEndingAt(
        Label::create(std::string(monster.sName), bold(18), {.maxWidth = 118 - level->width()}),
        {118, 39}, 1);
    // The name ends at 118 and the level ends where the name begins.
    addEndingAt(level, {118 - name->width(), 39}, 1);

    if (monster.bDead) frame->add(Sprite::create("fightdie.png"), {.at = {70, 23}, .z = 3});
    addEndingAt(Label::create(gaugeText(monster.iCurHP, monster.iMaxHP), regular(18).withOutline(),
                              kGaugeTextRoom),
                {114, 21}, 2);
    return frame;
}

Vec2 monsterPlace(int slot) {
    // Slots 0, 1 and 2 stand at heights 552, 497 and 442, the middle one 20 further right.
    return {slot == 1 ? 503 : 483, 552 - 55 * slot};
}
