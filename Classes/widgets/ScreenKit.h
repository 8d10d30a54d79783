#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/Config.h"

// The small parts that many screens are built from.

/// The colour of titles and of values that stand out.
inline constexpr engine::Color kGoldText{235, 193, 145};

/// The middle of the window, in whole units.
engine::Vec2 windowCenter();

/// The tag of the dimming mask in its scene.
inline constexpr int kMaskTag = 1;

/// A scene of one screen in front of a backdrop (z -2) and the dimming mask (z -1).
engine::Scene* dimmedScene(engine::Node* screen, const std::string& backdrop = "bg_world.jpg");

/// The pictures STEM + "N.png" and, while pressed, STEM + "S.png".
engine::ButtonLook twoStates(const std::string& stem);
/// The same with STEM + "D.png" while disabled.
engine::ButtonLook threeStates(const std::string& stem);

/// The round red button with a cross.
engine::Button* closeButton(std::function<void()> onTap);

/// Shows `picture` on a button (tag 200) from the start of a touch to its end.
void showPressHighlight(engine::Button& button, const engine::Touch& touch,
                        const std::string& picture, int opacity = 255);

/// The tutorial hand, turned to point up and right at `target` and nudging towards it for ever.
engine::Sprite* pointingHand(engine::Vec2 target);

/// Puts a dark strip behind a passing label, to dim the texts beneath. It does not fade with it.
engine::Sprite* dimBehind(engine::Label& label, engine::Size size);

/// The colour of an item's name; `otherwise` for a quality outside 1 to 5.
engine::Color qualityColor(int quality, engine::Color otherwise = engine::kWhite);

// Names of pictures.
std::string iconOf(const Equipment& item);
std::string iconOf(const Skill& skill);
std::string portraitOf(int hero);
