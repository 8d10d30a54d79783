/*
 * Plays the bag through the attributes, enhancement and synthesis screens by script commands, and
 * checks what can be read on screen against the character's own data. Most tests fill a bag with
 * open() or openLong(), work a popup with press() or doubleTap(), then compare rows(), buttons(),
 * prices() or the coins. The game's state is global, so the bag has to be filled while the hub is
 * open and the screen opened afterwards. References from entry() and bagList() last no longer than
 * the entry or the screen behind them, so they are fetched again after a change.
 */
#include <map>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "play/ScreenReader.h"
#include "rules/bag/Bag.h"
#include "support/GameFixture.h"

using engine::format;

namespace {

// The items of the table, each with the icon of its own number.
enum Item {
    // The numbers go into the icon names, so the order matters: the literal equip_1.png,
    // equip_5.png and equip_7.png in the tests are SWORD, SYNTHESIS_SCROLL and POTION.
    SWORD = 1,
    KEEN_SWORD,
    ROBE,
    RING,
    SYNTHESIS_SCROLL,
    ENHANCEMENT_SCROLL,
    POTION,
    CHEST
};

// The first test uses one index for this list and for its expected buttons, so both must keep the
// same order.
constexpr const char* kScreens[] = {"attributes", "enhancement", "synthesis"};

class BagScreens : public GameFixture {
protected:
    BagScreens() {
        options.tables = TAVO_TEST_DIR "/play/tables/bag";
        play("skip-tutorials; hero 阿塔");
    }

    /// Opens a screen on a bag of just these items, and no coins.
    void open(const char* screen, std::initializer_list<Item> items) {
        play("open hub");
        // The worn list holds plain pointers to entries that the bag owns, so it is emptied before
        // they are destroyed.
        currentRole().vecBodyEquipment.clear();
        currentRole().vecPackEquipment.clear();
        // A positive argument takes coins away and the balance stops at zero, so INT_MAX empties
        // any purse.
        currentRole().addCoin(INT_MAX);
        for (const Item item : items) currentRole().addEquipment(item, 1);
        play(format("open %s", screen));
    }

    void press(Item item, const char* button, int nth = 1) {
        play(format("tap equipitem/equip_%d.png %d; tap \"%s\"", item, nth, button));
    }

    /// Opens a screen on a bag of that many swords, each priced at its place in the bag.
    void openLong(const char* screen, int entries) {
        open(screen, {});
        // The first open() has emptied the bag but also shown the screen. Going back to the hub
        // lets the screen be built afresh from the full bag.
        play("open hub");
        for (int index = 0; index < entries; ++index) {
            currentRole().addEquipment(SWORD, 1);
            // The price doubles as the row's identity: prices() reads it back from the screen, and
            // a sale pays exactly that amount.
            entry(index).iPrice = index;
        }
        play(format("open %s", screen));
    }

    // Throws when the bag has no such entry. The reference survives growth of the bag, since
    // entries are held by pointer, but not the sale of the entry.
    static Equipment& entry(int index) { return *currentRole().vecPackEquipment.at(index); }

    static engine::ScrollView& bagList() {
        for (const engine::PlacedNode& placed : engine::Stage::shared().drawingOrder()) {
            auto* list = dynamic_cast<engine::ScrollView*>(placed.node);
            if (list && list->tag() == 100) return *list;
        }
        throw std::runtime_error("no bag on screen");
    }

    /// The prices in the rows that are built, or only those in view, in drawing order.
    static std::vector<int> prices(bool inView = false) {
        std::vector<int> found;
        bool next = false;
        for (const play::Sight& sight : play::readScreen()) {
            if (sight.appearance.kind != engine::Appearance::Text) continue;
            // A price is the text drawn right after its label, so the flag set by one text applies
            // to the next. With inView, a price scrolled out is skipped, yet the flag is still
            // updated below.
            if (next && !(inView && sight.scrolledOut))
                found.push_back(std::stoi(sight.appearance.content));
            next = sight.appearance.content == "价格 ";
        }
        return found;
    }

    /// The names in the bag's rows.
    static std::string rows() {
        std::string names;
        std::string name;
        for (const std::string& text : texts()) {
            // The name is the text drawn just before the requirement label, so it is known to be a
            // name one text late.
            if (text == "要求 ") names += name + " ";
            name = text;
        }
        return names;
    }

    /// The titles of the popup's buttons, from left to right.
    static std::string buttons() {
        // The map sorts by horizontal centre, which gives the order from left to right. Two titles
        // with the same centre would count as one.
        std::map<float, std::string> byPlace;
        for (const char* title : {"装备", "放入", "卖出", "卸下", "使用"}) {
            for (const engine::Rect& frame : framesOf(title)) byPlace[frame.center().x] = title;
        }
        std::string titles;
        for (const auto& button : byPlace) titles += button.second;
        return titles;
    }

    static void doubleTap(const char* title) {
        // The place is read once, before either tap: the first may close the popup, and looking
        // the title up again would then throw.
        const engine::Vec2 place = framesOf(title).at(0).center();
        play::Session::tap(place);
        play::Session::tap(place);
    }

    static std::vector<engine::Rect> framesOf(const char* text) {
        return play::findOnScreen({engine::Appearance::Text, text});
    }
};

TEST_F(BagScreens, EachScreenOffersItsOwnButtons) {
    struct Case {
        Item item;
        std::array<const char*, 3> buttons;
    };
    const Case cases[] = {
        {SWORD, {"装备卖出", "放入卖出", "放入卖出"}},
        {RING, {"卖出", "放入卖出", "卖出"}},
        {SYNTHESIS_SCROLL, {"卖出", "卖出", "放入卖出"}},
        {ENHANCEMENT_SCROLL, {"卖出", "放入卖出", "卖出"}},
        {POTION, {"使用卖出", "卖出使用", "使用卖出"}},
    };
    // Each case gets a fresh bag holding that one item, so the icon in the tap command is that of
    // its row.
    for (const Case& c : cases) {
        for (int screen = 0; screen < 3; ++screen) {
            open(kScreens[screen], {c.item});
            play(format("tap equipitem/equip_%d.png", c.item));
            EXPECT_EQ(buttons(), c.buttons[screen]) << kScreens[screen] << ", item " << c.item;
        }
    }
}

TEST_F(BagScreens, EachScreenFiltersAndListsAfterAUseInItsOwnWay) {
    struct Case {
        const char *screen, *physical, *afterChest;
    };
    // This chest pays enhancement scrolls under their usual id.
    Equipment& prize = config().aEquipment[items::kEnhancementScroll];
    prize = config().item(ENHANCEMENT_SCROLL);
    // The copy above brought the id of the source row along, so the id is set again after it.
    prize.iid = items::kEnhancementScroll;
    config().aEquipment[KEEN_SWORD].iNeedLevel = 50;
    // The second column is the list under the physical filter. The third is the list after a chest
    // is used under the goods filter: the first screen still shows goods alone, the second shows
    // the whole bag, and the third shows nothing.
    for (const Case c : {Case{"attributes", "短剑 法袍 铜宝箱 ", "强化卷轴 "},
                         {"enhancement", "短剑 ", "短剑 法袍 王者之戒 强化卷轴 "},
                         {"synthesis", "短剑 ", ""}}) {
        open(c.screen, {SWORD, ROBE, RING, CHEST});
        play("tap btn_xiangxiaN.png 2; tap \"物理\"");
        EXPECT_EQ(rows(), c.physical) << c.screen;
        play("tap btn_xiangxiaN.png 2; tap btn_selectpropN.png 6");
        // Fixing the generator before the chest is opened makes its prizes, and so the rows
        // expected afterwards, the same on each screen.
        play("tap btn_xiangxiaN.png 1; tap \"道具\"; rng 7");
        EXPECT_EQ(rows(), "铜宝箱 ") << c.screen;
        press(CHEST, "使用");
        EXPECT_EQ(rows(), c.afterChest) << c.screen;
    }
}

TEST_F(BagScreens, AForgeSalePaysAndTheCoinLabelFollowsEveryChange) {
    for (const char* screen : {"enhancement", "synthesis"}) {
        open(screen, {ENHANCEMENT_SCROLL, ENHANCEMENT_SCROLL, ENHANCEMENT_SCROLL, CHEST});
        press(ENHANCEMENT_SCROLL, "卖出");
        play("expect \"300\"; rng 2");
        press(CHEST, "使用");
        // The sale gave 300 and the chest adds 5000, hence 5300. The credit of 70 comes from
        // outside the popup, and the short wait lets the label catch up to 5370.
        play("expect \"5300\"; credit 70 0; wait 0.1; expect \"5370\"");
    }
}

TEST_F(BagScreens, APopupActsOnceHoweverFastItIsTapped) {
    struct Case {
        const char* button;
        int coins, potionsLeft;
    };
    for (const char* screen : kScreens) {
        // Two potions, so that a second sale or use would find one to act on.
        for (const Case c : {Case{"卖出", 40, 0}, {"使用", 0, 1}}) {
            // The chest is there so that entry(0) still exists once the potions are sold. Its
            // different id is then read as no potions left.
            open(screen, {POTION, CHEST});
            entry(0).inum = 2;
            currentRole().addCoin(negated(currentRole().iCoin));
            play("tap equipitem/equip_7.png");
            doubleTap(c.button);
            play("wait 0.5; absent equipinfo.png");
            const int potions = entry(0).iid == POTION ? entry(0).inum : 0;
            // Selling takes the whole stack, two potions for 40 coins. Using takes one and leaves
            // one, so a second use would show up as none left.
            EXPECT_EQ(std::tuple(currentRole().iCoin, potions), std::tuple(c.coins, c.potionsLeft))
                << screen << c.button;
        }
    }
}

// The slots point to entries of the bag, so a slot that kept a sold item would point to a
// destroyed one. Each sale is followed by a check of what the screen derives from the slots: the
// button, the rate, the cost and finally the count of the bag.
TEST_F(BagScreens, SellingWhatLiesInASlotEmptiesTheSlot) {
    open("synthesis", {SWORD, SWORD, SYNTHESIS_SCROLL, SYNTHESIS_SCROLL});
    press(SWORD, "放入", 1);
    press(SWORD, "放入", 2);
    press(SYNTHESIS_SCROLL, "放入");
    play("expect btn_equipheN.png");
    press(SYNTHESIS_SCROLL, "卖出");
    play("expect btn_equipheD.png; expect \"成功率:0%\"; absent equipitem/equip_5.png");
    press(SWORD, "卖出");
    play("absent \"消耗250\"");
    press(SWORD, "卖出");
    play("absent equipitem/equip_1.png; expect \"0/40\"");
}

TEST_F(BagScreens, RefusalsShowOneNoticeAndLeaveThePopupOpen) {
    struct Case {
        const char *screen, *button, *notice;
    };
    for (const Case c : {Case{"attributes", "卸下", "副本正在进行中无法操作"},
                         {"enhancement", "放入", "装备正在使用无法强化"},
                         {"synthesis", "放入", "装备正在使用无法合成"},
                         {"synthesis", "卖出", "装备正在使用无法卖出"}}) {
        open(c.screen, {SWORD});
        // The sword is put on before the battle flag is set, because gear cannot be changed during
        // a battle.
        bag::equip(currentRole(), entry(0));
        config().bFighting = true;
        play("tap equipitem/equip_1.png");
        doubleTap(c.button);
        // Two fast taps are both refused, but must not stack two notices.
        EXPECT_THAT(texts(), testing::Contains(c.notice).Times(1));
        play(format("wait 1.3; absent \"%s\"; expect equipinfo.png", c.notice));
        EXPECT_TRUE(entry(0).bEquipped);
        // The configuration outlives the round, and with the flag still set the next round could
        // not put its sword on.
        config().bFighting = false;
    }
}

TEST_F(BagScreens, TheHighestEnhancementReadsBackFromTheSave) {
    open("enhancement", {SWORD, ENHANCEMENT_SCROLL, ENHANCEMENT_SCROLL});
    entry(0).qianghua = Equipment::kMaxQianghua - 1;
    // Writing the level alone would leave the stats behind, so they are worked out again for it
    // before the last step up.
    entry(0).refreshEquipment(entry(0).qianghua);
    press(SWORD, "放入");
    press(ENHANCEMENT_SCROLL, "放入");
    // A roll of 0 is below any rate above zero, so the attempt succeeds and brings the level to
    // the maximum.
    play("give coins 999999; rng 0; tap btn_equipqiangN.png; expect qianghuasucc.png");
    // Kept as a number, since the restart loads new objects and the old entry can no longer be
    // asked.
    const int damage = entry(0).iPhysicalDamage;

    play("restart; wait 1");
    const Equipment& loaded = *config().listRoles.at(0)->vecPackEquipment.at(0);
    EXPECT_EQ(loaded.qianghua, Equipment::kMaxQianghua);
    EXPECT_EQ(loaded.iPhysicalDamage, damage);
}

TEST_F(BagScreens, ALongBagBuildsTheRowsAroundItsViewInOrderAndEachCanBeSold) {
    constexpr int kEntries = 5000;
    constexpr float kRowHeight = 98;
    for (const char* screen : kScreens) {
        openLong(screen, kEntries);
        const engine::Vec2 middle = bagList().windowFrame().center();
        const float height = bagList().height();
        const std::string at = format("%d %d", std::lround(middle.x), std::lround(middle.y));
        const std::string above =
            format("%d %d", std::lround(middle.x), std::lround(middle.y + 150));
        struct Case {
            const char* move;
            std::string commands;
        };
        // The moves run one after another on the same list, each from where the last one stopped.
        // The wheel turn of -100000 goes far past the end to show that the list stops there.
        const Case cases[] = {
            {"at rest", ""},
            {"wheel", "wheel " + at + " -3"},
            {"drag", "press " + at + "; move " + above + "; release " + above},
            {"fling",
             "press " + at + "; move " + above + "; wait 0.05; release " + above + "; wait 3"},
            {"to the end", "wheel " + at + " -100000"},
            {"back up", "wheel " + at + " 7"},
        };
        for (const Case& c : cases) {
            if (!c.commands.empty()) play(c.commands);
            // Every row that the view shows, or part of, is built, in order, and few others.
            const float top = bagList().scrolled();
            const std::vector<int> built = prices();
            ASSERT_FALSE(built.empty()) << screen << ", " << c.move;
            // Row n starts at n * 98. Scrolled to 250, for example, the first row built may be row
            // 2 at the latest, which starts at 196.
            EXPECT_LE(static_cast<float>(built.front()) * kRowHeight, top)
                << screen << ", " << c.move;
            // The last row built must reach the lower edge of the view, or the end of the list at
            // 5000 * 98 = 490000 if that comes first.
            EXPECT_GE(static_cast<float>(built.back() + 1) * kRowHeight,
                      std::min(top + height, kEntries * kRowHeight))
                << screen << ", " << c.move;
            EXPECT_LE(built.size(), 8) << screen << ", " << c.move;
            for (int row = 1; row < std::ssize(built); ++row)
                EXPECT_EQ(built[row], built[row - 1] + 1) << screen << ", " << c.move;
        }

        // The third row in view, near the end, opens the popup of its own entry.
        play("wheel " + at + " -100000");
        // As prices equal places in the bag, this is also the index of the entry whose icon the
        // next tap hits.
        const int third = prices(true).at(2);
        EXPECT_GE(third, kEntries - 5) << screen;
        const int coins = currentRole().iCoin;
        play("tap equipitem/equip_1.png 3; tap \"卖出\"");
        EXPECT_EQ(currentRole().iCoin - coins, third) << screen;
        EXPECT_EQ(std::ssize(currentRole().vecPackEquipment), kEntries - 1) << screen;
        // With one row less the list ends at 4999 * 98 = 489902, so the view moves up by a row and
        // stays at the end.
        EXPECT_EQ(bagList().scrolled(), (kEntries - 1) * kRowHeight - height) << screen;
        EXPECT_THAT(prices(), testing::Not(testing::Contains(third))) << screen;
        play(format("expect \"%d/40\"", kEntries - 1));
    }
}

TEST_F(BagScreens, ThePlusButtonsGoWithTheLastPoint) {
    currentRole().iAttributePoints = 1;
    currentRole().bLevelUp = true;
    // The third button raises intellect. Spending the single point must remove all the plus
    // buttons, not just the one tapped.
    play("open attributes; tap btn_jiaN.png 3; absent btn_jiaN.png; expect \"剩余点数:0\"");
    EXPECT_EQ(currentRole().iIntellect, 6);
    EXPECT_FALSE(currentRole().bLevelUp);
}

}  // namespace
