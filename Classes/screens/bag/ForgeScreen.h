#pragma once

#include <map>
#include <memory>

#include "rules/forge/Forge.h"
#include "screens/bag/BagScreen.h"
#include "screens/bag/ForgeSlot.h"

/// The base of the two forge screens. It shows a `Forge` beside the bag: the slots, the material
/// counter, the coins, cost and rate, and the attempt with its result.
class ForgeScreen : public BagScreen {
public:
    /// The pictures and words of one forge.
    struct Look {
        const char* title;
        const char* attemptButton;
        const char* note;
        float noteHeight;
        int needOpacity = 255;
        const char* wornNotice;
        const char* alreadyInNotice;
        const char* attemptLogLine;  ///< May quote the rate.
    };

protected:
    ForgeScreen(const BagVariant& variant, const Look& look, std::unique_ptr<Forge> forge)
        : BagScreen(variant), look_(look), forge_(std::move(forge)) {}

    void addSlot(Forge::Slot slot, const ForgeSlot::Layout& layout);
    /// Builds all that stands around the slots, which must be there already.
    void buildForge();

private:
    void buildMaterialCounter();
    void buildReadings();

    void onItemAction(ItemAction, Equipment& item, ItemPopup& popup) override {
        btnFangruCallback(item, popup);
    }
    bool sell(Equipment& item) override;
    void btnFangruCallback(Equipment& item, ItemPopup& popup);
    /// A tap on a slot takes its item out.
    void menuLancallback(Forge::Slot slot);
    void menuJia();
    void menuJian();
    void attempt();

    /// Brings the slots, the readings and the button up to date with the forge.
    void refresh(ForgeSlot::Exit exit = ForgeSlot::Exit::FlyOut);
    void drawLowCailiaonum(int needed);
    void refreshUseCoin();
    void refreshChenggonglv();
    void refreshCoins();
    void showSuccess();
    void showVerdict(const char* picture, int z, double seconds);

    const Look& look_;
    std::unique_ptr<Forge> forge_;
    std::map<Forge::Slot, ForgeSlot> slots_;
    engine::Button* attemptButton_ = nullptr;
    engine::Label* need_ = nullptr;
    engine::Label* coins_ = nullptr;
    engine::Label* cost_ = nullptr;
    engine::Label* rate_ = nullptr;
};
