#pragma once

#include <array>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Sprite.h"
#include "rules/character/Creation.h"
#include "widgets/DiyHandler.h"

/// Character creation: a profession with its rolled attributes, and a name.
class CreateRole : public DiyHandler {
public:
    static engine::Scene* createScene();
    static CreateRole* create() { return engine::make<CreateRole>(); }

    /// Strips the blanks and line ends from both ends of `text`, and gives a copy of the result.
    static std::string Trim(std::string& text);

private:
    bool setUp() override;
    void buildPanels();
    void buildProfessions();
    void buildValues();
    void buildNameAndButtons();

    /// Rolls a set of attributes for each profession.
    void randRoleShuxing();
    void refreshRoleShuxing(int profession);

    void menuProf(int profession);
    void menuRandName();
    void menuSure();
    static void menuBack();

    std::array<creation::Attributes, Roles::kProfessionCount> m_iRoleShuxing{};
    int m_cCurProf = 0;
    engine::Sprite* m_pProfMark = nullptr;
    engine::EditBox* m_pNameBox = nullptr;
    engine::Sprite* professionPanel_ = nullptr;
    engine::Sprite* attributePanel_ = nullptr;
};
