#pragma once

#include <array>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "widgets/DiyHandler.h"

class Fighting;

/// The dungeon screen: twelve dungeons of twelve floors, and the parent of the battle layer. It is
/// the one screen that waits on the stack, under the hub, while its battle runs.
class BigLevel : public DiyHandler {
public:
    static engine::Scene* createScene();
    static BigLevel* create() { return engine::make<BigLevel>(); }

    /// Locks the selected dungeon's floors beyond the character's frontier, and opens the others.
    void unlockLevel();
    /// The same for the dungeons.
    void unlockBigLevel();
    /// Places the view button and the running marker, and drops the badge of a run that is over.
    void refreshChaziChankan();
    /// The player has closed the battle view; the screen's own buttons answer again.
    void battleViewClosed();

    void handle_refresh_fightinglayer() override;

private:
    static constexpr int kDungeons = 12;
    static constexpr int kFloors = 12;

    bool setUp() override;
    void onEnterStage() override;
    void buildDungeons();
    void buildFloors();
    void buildTutorial();
    void addReturnBadge();
    Fighting* battleLayer() const;

    void menuRefreshMianban(int dungeon);
    void menuFighting(int floor);
    void msgCallback(int tag, bool ok);
    void menuChakanCall();
    void menuBack();

    int m_iCurBigLevel = 0;  ///< The selected dungeon.
    int m_iMorenLastlvl =
        0;  ///< The level that is being fought, or was last: dungeon x 12 + floor.

    engine::Sprite* panel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Button* viewButton_ = nullptr;
    std::array<engine::Button*, kDungeons> m_pBigLevelItem{};
    std::array<engine::Button*, kFloors> m_pSmallLevelItem{};
    std::array<engine::Sprite*, kFloors> m_vecLock{};
    engine::Sprite* m_pBigLevelH = nullptr;     ///< The selected dungeon's highlight.
    engine::Sprite* m_pFightingSign = nullptr;  ///< The running marker.
};
