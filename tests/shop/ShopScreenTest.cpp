#include "engine/core/Format.h"
#include "support/GameFixture.h"

namespace {

using testing::Each;

/// A shop whose goods all cost 100 coins, opened ten seconds before the restock at noon.
class ShopScreen : public GameFixture {
protected:
    ShopScreen() {
        std::string table = "header\n";
        for (int id = 1; id <= ShopData::kLastRow; ++id) {
            table += engine::format("%d,295,卷轴,2,100,0,0,说明\n", id);
        }
        useTable("shop.txt", table);
        options.now = 19700 * 86400 + 4 * 3600 - 10;
        play("skip-tutorials; hero 阿塔; give coins 250; open shop");
    }

    void buy(int slot) {
        play(engine::format("tap btn_buyN.png %d; tap msgbox_quedingN.png", slot + 1));
    }
};

TEST_F(ShopScreen, OnlyTheConfirmedSlotIsSoldAndItTakesNoMoreTouches) {
    currentRole().vecShopID.fill(4);
    play("open shop; tap btn_buyN.png 1; tap msgbox_quxiaoN.png");
    buy(2);
    EXPECT_EQ(currentRole().vecShopIDisSale, (std::array<bool, 8>{false, false, true}));
    play("expect \"150\"; open shop; tap btn_buyN.png 3; absent msgbox_bg.png");
    play("tap shouchu.png; absent \"说明\"; tap equipkuang.png 1; expect \"说明\"");
}

TEST_F(ShopScreen, ATimedRestockClosesTheConfirmation) {
    play("expect \"12:00\"; tap btn_buyN.png 1; expect msgbox_bg.png");
    play("wait 10; expect \"18:00\"; absent msgbox_bg.png");
    EXPECT_EQ(currentRole().getCoin(), 250);
    buy(1);
    EXPECT_TRUE(currentRole().vecShopIDisSale[1]);
}

TEST_F(ShopScreen, TheClockGainsOnlyTheLatestStayInTheBackground) {
    buy(0);
    config().iBackgroundTime = 5000;
    play("away 2; wait 1; expect \"12:00\"; expect shouchu.png");
    play("away 86000; wait 1; expect \"12:00\"; absent shouchu.png");
}

TEST_F(ShopScreen, AFailedQueryStopsTheClockUntilOneSucceeds) {
    buy(0);
    play("network off; away 5; expect \"无网络链接\"; wait 20; expect \"--:--\"");
    play("absent \"无网络链接\"; expect shouchu.png");
    play("network on; away 0; expect \"18:00\"");
    EXPECT_THAT(currentRole().vecShopIDisSale, Each(false));
}

}  // namespace
