/*
 * Plays the lobby's screens through script commands and compares what they show with the current
 * character, the list of characters, the music and the settings file. The commands of successive
 * play calls act on the same running game, so each step starts from the screen and the save that
 * the one before it left.
 */
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "support/GameFixture.h"

using LobbyTest = GameFixture;

TEST_F(LobbyTest, ARefusedNameGetsItsDialogAndChangesNothing) {
    play("hero 阿塔; open creation; tap 683 169");
    // Only the name already in use gets the dialog about duplicates. The percent signs, the seven
    // wide characters and the empty name share the other one.
    for (const auto& [name, dialog] : {std::pair{"阿塔", "创建角色不能重名,请重新输入"},
                                       {"%s%n", "昵称不符,请重新输入"},
                                       {"一二三四五六七", "昵称不符,请重新输入"},
                                       {"", "昵称不符,请重新输入"}}) {
        play(std::string("type ") + name + "; tap btn_sureN.png; expect \"" + dialog +
             "\"; tap msgbox_quedingN.png");
    }
    EXPECT_EQ(config().listRoles.size(), 1U);
    // Dots, a slash, angle brackets and braces are allowed in a name, and must show up unchanged.
    play("type ../<a>{}; tap btn_sureN.png; expect \"姓名:../<a>{}\"");
}

TEST_F(LobbyTest, TheCharacterGetsTheRollThatItsProfessionShowed) {
    play("open creation; tap create_head4.png");
    const std::vector<std::string> shown = texts();
    // Another head is chosen and rolled for in between. Going back to the fourth must bring back
    // its first roll, so a roll for one profession may not disturb another's.
    play("tap create_head1.png; tap btn_shaiziN.png");
    EXPECT_NE(texts()[0] + texts()[1] + texts()[2], shown[0] + shown[1] + shown[2]);
    play("tap create_head4.png; tap btn_sureN.png");

    const Roles& role = currentRole();
    std::size_t label = 0;
    // The screen's first eight texts are these values in this order. The two attacks are cut to
    // whole numbers, as the labels show them.
    for (const int value :
         {role.iStrength, role.iIntellect, role.iAgility, role.iStamina, role.iDodge, role.iLuck,
          static_cast<int>(role.fPhysicalAttack), static_cast<int>(role.fMagicAttack)}) {
        EXPECT_EQ(shown[label++], std::to_string(value));
    }
    play("expect \"职业:术士\"; expect \"阵营:部落\"");
}

TEST_F(LobbyTest, TheSavedSelectionComesBackAndTheMusicFollowsTheScreens) {
    // The selected character is neither the first nor the last one made, so a restart that fell
    // back to either end of the list would be noticed.
    play(
        "skip-tutorials; hero 甲甲; hero 乙乙; hero 丙丙; open selection; tap btn_selectN.png 2; "
        "tap btn_startgameN.png");
    EXPECT_EQ(engine::audio::currentMusic(), "sound/bgm2.mp3");
    play("tap btn_returnN.png; tap msgbox_quedingN.png");
    EXPECT_EQ(engine::audio::currentMusic(), "sound/bgm1.mp3");
    play("restart; tap 10 10");
    EXPECT_EQ(currentRole().strName, "乙乙");
}

TEST_F(LobbyTest, TheHubExchangesExactlyFiftyStonesOrOffersARecharge) {
    play(
        "skip-tutorials; hero 阿塔; give stones 50; open hub; tap mining/zengjiatiliN.png; tap "
        "msgbox_quedingN.png");
    play("expect \"20000\"; expect \"金币x20000\"; give stones 49; tap mining/zengjiatiliN.png");
    play("expect \"您的钻石不足50无法兑换，是否充值\"; tap msgbox_quxiaoN.png");
    // Cancelling changes nothing. The 49 stones also prove the price: 50 less 50, plus the 49
    // given later.
    EXPECT_EQ(std::pair(currentRole().iCoin, currentRole().iStone), std::pair(20000, 49));
}

TEST_F(LobbyTest, TheHubMarksWhatWaitsForThePlayer) {
    options.offline = true;
    play("skip-tutorials; hero 阿塔; open hub; absent 7.png; absent DailyTasks/libaoguang.png");
    play("give exp 100; network on; open selection; tap btn_startgameN.png; wait 0.25");
    play("expect 7.png; expect DailyTasks/libaoguang.png");
    // With the points gone, a newly opened hub drops 7.png, so that mark depends on unspent
    // attribute points.
    currentRole().iAttributePoints = 0;
    play("open hub; absent 7.png");
}

TEST_F(LobbyTest, EachButtonOfTheHubOpensItsScreen) {
    play("skip-tutorials; hero 阿塔");
    for (const auto& [button, landmark] :
         {std::pair<std::string, std::string>{"btn_fubenN.png", "bg_fuben.png"},
          {"btn_jinengN.png", "bg_jineng.png"},
          {"btn_hechengN.png", "item_hecheng.png"},
          {"btn_qianghuaN.png", "item_qianghua.png"},
          {"btn_shopN.png", "bg_shop.png"},
          {"head_0.png", "bg_shuxing.png"},
          {"DailyTasks/libaoN.png", "DailyTasks/di.png"},
          {"mining/iconN.png", "mining/tili.png"},
          {"DailyTasks/chongzhiN.png", "recharge/di.png"},
          {"mining/zengjiatiliN.png 2", "recharge/di.png"}}) {
        // The hub is opened anew for each button, since the round before left another screen
        // showing.
        play("open hub; tap " + button);
        play("expect " + landmark);
    }
}

TEST_F(LobbyTest, ADeletedCharacterTakesItsSettingsAlongUnlessAnotherBearsItsName) {
    // The setting's key is built from the character's name, so two characters of one name share
    // one entry. A missing entry reads as 0, and opening the shop makes it something else.
    const auto kept = [](const char* name) {
        return engine::Settings::shared().getInt(std::string(name) + "RefTimes") != 0;
    };
    // A save may hold two characters of one name, though the game no longer makes them.
    play("skip-tutorials; hero 阿塔; open shop; hero 阿塔; hero 甲甲; open shop");
    ASSERT_TRUE(kept("阿塔") && kept("甲甲"));
    const std::string settings = data.path("settings.xml");
    // After this loop one of the two characters named 阿塔 is left, and the shared entry must stay
    // for it. The deletion further down removes the last bearer, and the entry with it.
    for (const char* slot : {"\"姓名:甲甲\"", "\"姓名:阿塔\""}) {
        play(std::string("open selection; tap ") + slot +
             "; tap btn_deleteroleN.png; tap msgbox_quedingN.png");
    }
    EXPECT_TRUE(kept("阿塔"));
    EXPECT_FALSE(kept("甲甲"));
    play("tap btn_deleteroleN.png; tap msgbox_quedingN.png");
    EXPECT_FALSE(kept("阿塔"));
    // Reading 0 cannot tell a removed entry from a stored zero, so the file itself is searched
    // too.
    EXPECT_THAT(*engine::files::read(settings), testing::Not(testing::HasSubstr("RefTimes")));
}

TEST_F(LobbyTest, CharactersThatComeAndGoForYearsLeaveTheSettingsSmall) {
    play("skip-tutorials");
    for (int made = 0; made < 600; ++made) {
        play(engine::format("hero 角色%d; open shop; open selection", made));
        play("tap btn_deleteroleN.png; tap msgbox_quedingN.png");
    }
    // 64 KiB over 600 characters is about 109 bytes each, so the limit is passed if every deleted
    // character leaves more than that behind.
    EXPECT_LT(std::filesystem::file_size(data.path("settings.xml")), 64U * 1024);
    play("restart");
    EXPECT_FALSE(std::filesystem::exists(data.path("settings.xml.damaged")));
}
