#pragma once

#include <array>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "model/Config.h"
#include "widgets/DiyHandler.h"

/// Character selection: three slots, and the buttons to start, create and delete a character.
class SelectRole : public DiyHandler {
public:
    static engine::Scene* createScene();
    static SelectRole* create() { return engine::make<SelectRole>(); }

private:
    bool setUp() override;
    void onEnterStage() override;
    void buildButtons();
    /// Once after a start that set a damaged save or damaged settings aside, says so, lest the
    /// player take the characters for lost or wonder why the tutorials are back.
    void tellOfDamagedFiles();
    void slideIn();

    /// Draws the characters into their slots.
    void refreshSceneData();
    void drawRole(const Roles& role, engine::Node& slot);
    /// Brings the marker and the buttons in line with the selection.
    void refreshScene();

    void menuSelectRole(int slot);
    static void menuCreateRole();
    void menuStartGame() const;
    void menuDeleteRole();
    void msgCallback(int tag, bool ok);

    int m_cCurSelectID = -1;
    std::array<bool, Config::kMaxRoles> m_bSlotUsed{};
    engine::Sprite* m_pSelectMark = nullptr;
    std::vector<engine::Node*> m_listSlotNodes;

    std::array<engine::Button*, Config::kMaxRoles> slots_{};
    std::array<engine::Button*, Config::kMaxRoles> deleteButtons_{};
    engine::Button* createButton_ = nullptr;
    engine::Button* startButton_ = nullptr;
};
