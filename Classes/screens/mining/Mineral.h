#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/mining/Ore.h"

/// One ore of the mining screen: ready to be tapped, under the pickaxe, or growing back. Its tag
/// says which of the character's ores it shows.
class Mineral : public engine::Node {
public:
    static constexpr int kFirstTag = 33000;

    /// Draws one number from the generator, for the pace of the ore's glint.
    static Mineral* create(MineralType kind);

    MineralType getMineralType() const { return _mineralType; }
    void setMineralType(MineralType kind);

    /// Takes the time of the last mining from the character. Needs the tag.
    void setRefTime();
    /// Keeps the countdown level on a tilted ore.
    void refLabelRot();
    /// Sets the ore's clock, which only runs while the scene does, to the device's.
    void resetClock();

private:
    void initMineral();
    void buildGlint();
    int index() const { return tag() - kFirstTag; }

    void refNowTime(double seconds);
    void refTimeLabelString(std::int64_t now);
    void showReady();
    void showRegrowing(std::int64_t remaining);
    /// The ore looks the same while it is pressed.
    std::string getMineralNImagePath() const;

    void btnCallback();
    void swingPickaxe();
    /// One burst of sparks.
    void suiPian();
    void mineralFadeOut();
    void mineralLoadTexture();

    engine::Button* _mineralBtn = nullptr;
    engine::Label* _refTimeLabel = nullptr;
    engine::Sprite* _guangSprite = nullptr;
    MineralType _mineralType = MINERAL_GOLD;
    std::uint32_t _refTime = 0;  ///< When the ore was last mined.
    double _nowTime = 0;         ///< 0 until the first tick.
};
