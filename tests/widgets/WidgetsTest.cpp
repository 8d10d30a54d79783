/*
 * Drives the shared widgets, from dialogs, toasts and tooltips to popups and tutorial pages, with
 * scripted touches on a bare screen. Its button counts presses, which shows whether a touch was
 * blocked by the widget above or went through to the screen. Several tests also follow
 * config().pCurHandler, which names the popup while it is open and the screen once it has closed.
 */
#include <filesystem>

#include "engine/scene/Stage.h"
#include "support/GameFixture.h"
#include "widgets/LanjieLayer.h"
#include "widgets/LoadingLayer.h"
#include "widgets/MessageBox.h"
#include "widgets/MessageTip.h"
#include "widgets/NewPlayerHelper.h"
#include "widgets/ScreenKit.h"
#include "widgets/TipBox.h"

using namespace engine;

/// A bare screen with one button at (100, 100).
class WidgetsTest : public GameFixture {
protected:
    WidgetsTest() { openScreen(); }

    // Can be called again within a test: it replaces the whole scene and points `screen` at the
    // new one, so pointers into the old screen must not be used afterwards.
    void openScreen() {
        session();
        screen = make<DiyHandler>();
        screen->add(closeButton([this] { ++presses; }), {.at = {100, 100}});
        Stage::shared().replace(dimmedScene(screen));
        play("wait 0.1");
    }

    /// A popup whose panel holds a button in the middle of the window.
    LanjieLayer* addPopup(Node* host) {
        LanjieLayer* popup = host->add(LanjieLayer::create(), {.z = 1000});
        Sprite* panel = Sprite::create("equipinfo.png");
        panel->add(closeButton([this] { ++presses; }), {.at = panel->size().center()});
        popup->setInsideNode(panel);
        play("wait 0.3");
        return popup;
    }

    DiyHandler* screen = nullptr;
    // Shared by the screen's button and the one in a popup's panel, so a test tells them apart by
    // where it taps.
    int presses = 0;
};

TEST_F(WidgetsTest, ADialogBlocksTheScreenAndAnswersOnce) {
    std::vector<std::pair<int, bool>> answers;
    const auto ask = [&] {
        screen->add(
            MessageBox::ask("好吗", 7, [&](int tag, bool ok) { answers.emplace_back(tag, ok); }));
    };
    ask();
    // The tap lands on the screen's button but must not reach it, and a press that is released off
    // the dialog's button gives no answer.
    play("tap 100 100; press 594 322; release 900 322; expect \"好吗\"");
    // The second press comes while the dialog is closing and must not add another answer.
    play("press 594 322; release 594 322; press 594 322; release 594 322; absent \"好吗\"");
    ask();
    play("wait 0.3; tap msgbox_quxiaoN.png");
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(7, true), std::pair(7, false)));
    EXPECT_EQ(presses, 0);

    // This form has no cancel button, and its only button sits in the middle, at x 683 instead of
    // 594.
    screen->add(MessageBox::create("知道了", true));
    play("wait 0.3; absent msgbox_quxiaoN.png; tap 683 322; absent \"知道了\"");
}

TEST_F(WidgetsTest, AToastReplacesTheLastAndLetsTheTouchThrough) {
    screen->add(MessageTip::create("一"));
    // The scene goes while the first toast is still up, so the next one has to cope with a
    // predecessor that left with its screen.
    openScreen();
    screen->add(MessageTip::create("二"));
    const Node* toast = screen->add(MessageTip::create(std::string(200, 'w')));
    EXPECT_EQ(toast->children()[0]->width(), 136 * 7 + 70);
    play("absent \"二\"; tap 100 100; absent tipkuang.png");
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetsTest, ATooltipStaysOnScreenWhateverItsText) {
    struct Case {
        Vec2 point;
        const char* title;
        int length;
        Vec2 anchor;
    };
    // The anchor tells which way the frame extends from its point: at x 1360 an anchor of 1 makes
    // it grow to the left, where there is room. The length counts two for each character, so 4
    // gives two of them.
    for (const Case c : {Case{{600, 400}, "", 4, {0, 1}},
                         {{1360, 400}, "", 4, {1, 1}},
                         {{0, 0}, "题", 4, {0, 0}},
                         {{600, 384}, "", 300, {0, 0.5}},
                         {{600, 200}, "", 380, {1, 0.5}},
                         {{900, 300}, "很长很长的标题", 450, {1, 0.5}}}) {
        std::string info;
        for (int i = 0; i < c.length / 2; ++i) info += "字";
        const Node& frame =
            *screen->add(TipBox::create(c.title, info, c.point, false))->children()[0];
        play("wait 0.4");
        EXPECT_EQ(frame.anchor(), c.anchor) << c.length;
        // The part of the frame inside the screen must be as large as the frame itself, so nothing
        // sticks out.
        EXPECT_EQ(frame.frame().intersection({{}, screen->size()}).size, frame.size()) << c.length;
    }
    // Six tooltips were added, but only the last one's title and text remain, as each replaces the
    // one before.
    EXPECT_EQ(texts().size(), 2U);
    EXPECT_NE(TipBox::create(std::string(20000, 'x'), Vec2(600, 400), false), nullptr);
}

TEST_F(WidgetsTest, ATooltipClosesOnATouchOutsideOnceItHasPoppedIn) {
    screen->add(TipBox::create("提示", Vec2(600, 400), false));
    // The first tap is outside but comes during the pop-in and is ignored, and the second is
    // inside. The third closes the tooltip and also reaches the screen's button.
    play("tap 300 300; tap 700 380; expect \"提示\"; tap 100 100");
    EXPECT_EQ(TipBox::getShowingTipBox(screen), nullptr);
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetsTest, APopupClosesFromOutsideTakesNoMorePressesAndSaves) {
    const LanjieLayer* popup = addPopup(screen);
    // A press that begins on the panel and ends outside does not close the popup, whose button
    // still works.
    play("press 683 500; release 100 100; tap 683 384");
    EXPECT_EQ(config().pCurHandler, popup);
    EXPECT_EQ(presses, 1);

    // With the file removed, its return below shows that closing the popup saved the game.
    std::filesystem::remove(data.path("data.db"));
    // A press that begins outside closes the popup wherever it is released. The tap that follows
    // hits the panel's button during the closing and is not counted.
    play("press 100 100; release 683 384; tap 683 384; absent equipinfo.png");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(config().pCurHandler, screen);
    EXPECT_TRUE(std::filesystem::exists(data.path("data.db")));
}

TEST_F(WidgetsTest, AClosingPopupKeepsToItsFirstClose) {
    LanjieLayer* popup = addPopup(screen);
    popup->close(0.2);
    // The later, longer close is ignored; otherwise the popup would still be there after half a
    // second.
    popup->close(5);
    play("wait 0.5; absent equipinfo.png");
    EXPECT_EQ(config().pCurHandler, screen);
}

TEST_F(WidgetsTest, APurchaseIsSavedAtOnceAndAnnouncedWhereItCanBeSeen) {
    play("hero 阿塔");
    screen->add(LoadingLayer::create());
    screen->add(LoadingLayer::create());
    // Coins without stones are credited with no message. The loading layers stop the tap, since
    // only the final one makes up the single press counted below.
    play("tap 100 100; credit 5000 0; absent 5.png; absent msgbox_bg.png");

    // The handler lies far outside the window, so a message added to it or to its popup would not
    // be seen.
    addPopup(screen->add(make<DiyHandler>(), {.at = {5000, 0}}));
    std::filesystem::remove(data.path("data.db"));
    play("credit 6000 60; wait 0.3; expect \"充值成功!获得60钻石,6000金币!\"");
    EXPECT_TRUE(std::filesystem::exists(data.path("data.db")));
    EXPECT_EQ(std::pair(currentRole().iCoin, currentRole().iStone), std::pair(11000, 60));
    play("tap msgbox_quedingN.png; tap 100 100");
    EXPECT_EQ(presses, 1);

    // The purchase arrives while the popup is closing, and its message must not vanish with it.
    // With no coins, the text names only the stones.
    addPopup(screen)->close();
    play("credit 0 20; wait 1; expect \"充值成功!获得20钻石!\"");
}

TEST_F(WidgetsTest, ATutorialPageShowsOnceForEachDevice) {
    screen->add(NewPlayerHelper::create(JI_NENG));
    play(
        "tap 100 100; expect \"技 能 介 绍\"; tap newplayer/btn_quedingN.png; absent "
        "newplayer/jineng.png");
    EXPECT_EQ(presses, 0);
    // No page is made for CLOSE_CHA1, yet afterwards it counts as played, even across the restart.
    EXPECT_EQ(NewPlayerHelper::create(CLOSE_CHA1), nullptr);

    play("restart");
    EXPECT_EQ(NewPlayerHelper::create(JI_NENG), nullptr);
    EXPECT_FALSE(NewPlayerHelper::getIsFirstPlay(CLOSE_CHA1));
    EXPECT_TRUE(NewPlayerHelper::getIsFirstPlay(CLOSE_CHA2));
}

TEST_F(WidgetsTest, AScreenCountsAwayTimeOnlyWhileAskedAndOnStage) {
    screen->openSchedule();
    // The back key does nothing until listenForBackKey has been called.
    play("wait 3; back");
    EXPECT_TRUE(session().hostCalls().empty());
    screen->listenForBackKey();
    config().bLeaveFight = true;
    play("wait 4; back; called exit");
    Stage::shared().push(Scene::create());
    play("wait 2");
    EXPECT_EQ(config().pCurHandler, nullptr);
    Stage::shared().pop();
    play("wait 2");
    // Eleven seconds are waited in all, but the count ends at 4: neither the three before
    // bLeaveFight was set nor those under the pushed scene are added.
    EXPECT_EQ(config().iLeaveFightTime, 4);
}
