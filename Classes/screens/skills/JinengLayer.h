#pragma once

#include <array>
#include <optional>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "model/Config.h"
#include "rules/skills/SkillBook.h"
#include "screens/skills/SkillDetails.h"
#include "widgets/DiyHandler.h"

/// The skills screen: the grid of 24 skills, the chosen one's details, and the skill bar. A skill
/// is dragged onto the bar and tapped off it.
class JinengLayer : public DiyHandler {
public:
    static engine::Scene* createScene();
    static JinengLayer* create() { return engine::make<JinengLayer>(); }

    void onTouch(const engine::Touch& touch) override;

private:
    bool setUp() override;
    void buildButtons();
    void buildCounters();
    void buildGrid();

    void refreshSkillInfo();
    /// Redraws what follows the character: coins, points, the masks and the bar.
    void refreshCharacter();

    /// The record of the grid's skill at that point of the panel; 0 for none.
    int skillAt(engine::Vec2 point) const;
    void beginTouch(engine::Vec2 point);
    void endTouch(engine::Vec2 point);
    /// Drops a dragged skill, on the bar if a slot is there.
    void fangruJinenglan(engine::Vec2 point, int record);

    void menuKuangcallback(int slot);
    void menuLvlupcallback();
    void menuResetcallback();
    static void menuBackcallback();
    void msgCallback(int tag, bool ok);

    SkillBook book_{currentRole()};
    std::optional<SkillDetails> details_;
    engine::Sprite* panel_ = nullptr;
    engine::Button* learnButton_ = nullptr;
    engine::Label* coinText_ = nullptr;
    engine::Label* pointsText_ = nullptr;
    std::array<engine::Sprite*, Skill::kSkillCount> gridIcons_{};
    std::array<engine::Sprite*, Skill::kSkillCount> gridMasks_{};
    std::array<engine::Sprite*, Roles::kSkillBarSlots> barIcons_{};

    int m_iCurselectskillID = 0;
    engine::Sprite* m_pDragIcon = nullptr;
    engine::Vec2 m_beginPoint;
    int m_iDragskillID = 0;
    bool m_bDragging = false;
};
