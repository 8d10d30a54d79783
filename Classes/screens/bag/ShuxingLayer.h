#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "model/Roles.h"
#include "screens/bag/BagScreen.h"

/// The attributes screen: the character's sheet, on which points are spent, beside the bag, from
/// which gear is put on and taken off.
class ShuxingLayer : public BagScreen {
public:
    static engine::Scene* createScene();
    static ShuxingLayer* create() { return engine::make<ShuxingLayer>(); }
    ShuxingLayer();

private:
    bool setUp() override;
    void buildHeader();
    void buildGauges();
    void buildAttributes();
    void buildDerivedValues();
    void buildWornSlots();
    void buildSkillBar();
    void addValue(float y);

    void onItemAction(ItemAction action, Equipment& item, ItemPopup& popup) override;
    void onItemUsed() override { refreshRoleshuxing(); }
    void btnZhuangbeiCallback(Equipment& item, ItemPopup& popup);
    void btnXiexiaCallback(Equipment& item, ItemPopup& popup);
    /// Shows the new gear and closes the popup, or tells in it that a battle forbade the change.
    void finishGearChange(bool changed, ItemPopup& popup);
    void menuJia(int Roles::*attribute);
    void menuTotip(const engine::Node& name, const char* tip);

    /// Works the character's values out afresh and shows them.
    void refreshRoleshuxing();
    void refreshGauges();
    /// Redraws the names of the worn items.
    void refreshEquipmentLan();

    engine::Label* level_ = nullptr;
    engine::Label* points_ = nullptr;
    engine::Label* hp_ = nullptr;
    engine::Label* mp_ = nullptr;
    engine::Label* experience_ = nullptr;
    engine::Sprite* experienceBar_ = nullptr;
    std::vector<engine::Label*> values_;  ///< The attributes, then the attacks and defences.
    std::vector<engine::Button*> plusButtons_;
    std::vector<engine::Label*> slotLabels;
};
