/*
 * Creates an icon and a column of labels once in the given panel, then show rewrites them all from
 * one skill record. The panel holds the nodes and this class keeps plain pointers to them, so it
 * must not be used after the panel is gone.
 */
#include "screens/skills/SkillDetails.h"

#include "engine/core/Format.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr Vec2 kIconPlace{786, 458};

// The value labels differ in height, tag and sometimes style, and share one column at x = 948.
Label* addValue(Node& panel, int y, int tag, const TextStyle& style = bold(27)) {
    return panel.add(Label::create("", style, {.maxWidth = 264}), {.at = {948, y}, .tag = tag});
}

}  // namespace

SkillDetails::SkillDetails(Node& panel)
    : m_pSkillIcon(panel.add(Sprite::create(), {.at = kIconPlace, .z = 2})),
      name_(
          panel.add(Label::create("", bold(32), {.maxWidth = 184}), {.at = {925, 482}, .tag = 5})),
      level_(addValue(panel, 352, 6)),
      effect_(addValue(panel, 317, 7)),
      secondEffect_(addValue(panel, 277, 8)),
      chance_(addValue(panel, 242, 9)),
      magicCost_(addValue(panel, 205, 10)),
      prerequisite_(addValue(panel, 166, 11)),
      coinCost_(addValue(panel, 130, 12, regular(27))) {
    panel.add(Sprite::create("jinengkuang2.png"), {.at = kIconPlace, .z = 1, .tag = 4});
}

void SkillDetails::show(int record) {
    const Config& config = *Config::getInstance();
    const Skill& skill = config.skill(record);
    const bool canGrow = skill.iLevel < Skill::kTopLevel;
    m_pSkillIcon->setPicture(iconOf(skill));
    name_->setText(skill.sName);
    level_->setText(
        format(skill.iLevel == Skill::kTopLevel ? "LV%d(已满级)" : "LV%d", skill.iLevel));
    effect_->setText(skill.sInfo);
    secondEffect_->setText(skill.sInfo2);
    chance_->setText(format("%d%%", skill.iChance));
    magicCost_->setText(std::to_string(skill.iMPCost));
    // Blank at the top level, where there is no further level to pay for.
    coinCost_->setText(canGrow ? std::to_string(skill.iCoinCost) : "");

    // That a level needs the one before it goes without saying.
    const bool worthTelling = canGrow && skill.iPreSkillID != 0 && skill.iPreSkillID != record - 1;
    const Skill& needed = config.skill(skill.iPreSkillID);
    // Record 12 that needs 11 shows nothing here, while one that needs 7 shows the name and level
    // of record 7. At the top level the line is blank whatever the record needs.
    prerequisite_->setText(worthTelling ? format("%sLV%d", needed.sName, needed.iLevel) : "");
}
