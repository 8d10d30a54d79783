/*
 * Feeds touches, wheel steps, keys and text into a stage and checks which nodes react. The buttons
 * write their names into events when they fire, so most tests compare that list, and takeEvents()
 * empties it between steps. Lists are checked through their scrolled distance as well. Gestures
 * are made of single press, move and release calls, and wait() lets time pass wherever speed or an
 * animation matters.
 */
#include "StageFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public StageFixture {
protected:
    /// A list at (100, 100), 200 x 200, with ten buttons from its top down, 100 apart.
    ScrollView* addList() {
        ScrollView* list = scene->add(ScrollView::create({200, 200}), {.at = {100, 100}});
        list->setContentHeight(1000);
        for (int row = 0; row < 10; ++row) {
            // Heights count upwards, so row 0 is centred at 950 of 1000. The view shows the top
            // 200, which puts that row at (200, 250) on the screen and row 1 at (200, 150).
            list->content().add(button(std::to_string(row)), {.at = {100, 950 - 100 * row}});
        }
        return list;
    }

    Input& input = stage.input();
};

TEST_F(InputTest, OnlyTheTopmostLiveButtonFires) {
    Menu* menu = scene->add(Menu::create());
    Button* outer = menu->add(button("outer"), {.at = {100, 100}});
    Button* inner = outer->add(button("inner"), {.at = {28, 28}});
    tap({100, 100});
    // A disabled button does not block the one beneath it, so the second tap reaches the outer
    // button.
    inner->setEnabled(false);
    tap({100, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("inner", "outer"));

    // A menu that is disabled or hidden silences its buttons, though they are enabled themselves.
    menu->setEnabled(false);
    tap({100, 100});
    menu->setEnabled(true);
    menu->setVisible(false);
    tap({100, 100});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(InputTest, AButtonLooksPressedOnlyUnderTheFingerAndFiresOnlyThere) {
    Button* target = scene->add(button("tap"), {.at = {100, 100}});
    input.press({100, 100});
    EXPECT_EQ(target->picture(), "btn_chaS.png");
    // Sliding off gives back the normal picture at once, before the release.
    input.move({300, 100});
    EXPECT_EQ(target->picture(), "btn_chaN.png");
    input.release({300, 100});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(InputTest, ALayerHearsEveryTouchAfterItsChildren) {
    scene->add(button("beneath"), {.at = {100, 100}});
    // The layer begins at x = 400, yet it swallows the tap at x = 100 too. Its own button lies at
    // 500 on the screen and gets its tap first.
    Layer* cover = scene->add(Layer::create(), {.at = {400, 0}, .scale = 1});
    cover->add(button("above"), {.at = {100, 100}});
    cover->setTouches(Touches::Swallowed);
    tap({100, 100});
    tap({500, 100});
    cover->setTouches(Touches::Shared);
    tap({100, 100});
    EXPECT_THAT(events, ElementsAre("above", "beneath"));
}

TEST_F(InputTest, AHandlerMayRemoveItsSenderAndInputWaitsForASwap) {
    Node* panel = scene->add(Node::create());
    panel->add(Button::create({"btn_chaN.png"},
                              [&] {
                                  // This removes the button whose handler is still running, and
                                  // the lines after it use what the handler captured. The handler
                                  // must therefore outlive its button.
                                  panel->removeFromParent();
                                  stage.push(Scene::create());
                                  events.emplace_back("closed");
                              }),
               {.at = {100, 100}});
    scene->add(button("other"), {.at = {300, 100}});
    wait(0.1);
    tap({100, 100});
    // The pushed scene has not been swapped in yet, and until then taps are ignored, even on a
    // button that is still visible.
    tap({300, 100});
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(InputTest, AListClipsItsRowsAndADragCancelsThePress) {
    ScrollView* list = addList();
    tap({200, 250});
    // Row 2 would lie here, but it is below the view and therefore cannot be tapped.
    tap({200, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("0"));

    input.press({200, 150});
    input.move({200, 250});
    // The finger has moved the list by 100, so the release no longer counts as a tap on row 1.
    // That row now stands where row 0 was.
    input.release({200, 250});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(list->scrolled(), 100);
    tap({200, 250});
    EXPECT_THAT(events, ElementsAre("1"));
}

TEST_F(InputTest, AListGlidesOnAndSpringsBack) {
    ScrollView* list = addList();
    list->setBounces(true);
    // Four moves of 20 at 45 frames a second give the release a speed of about 900 a second.
    const auto fling = [&](float from, float step) {
        input.press({120, from});
        for (int frame = 1; frame <= 4; ++frame) {
            input.move({120, from + step * static_cast<float>(frame)});
            wait(1.0 / 45);
        }
        input.release({120, from + step * 4});
    };
    // The list is at its top already, so pulling down drags it past the end, and it has to come
    // back to exactly 0.
    fling(290, -20);
    EXPECT_LT(list->scrolled(), 0);
    wait(2);
    EXPECT_EQ(list->scrolled(), 0);

    fling(110, 20);
    wait(3);
    // The finger covers only 80, so the rest comes from gliding on after the release.
    EXPECT_GT(list->scrolled(), 160);
}

TEST_F(InputTest, TheWheelScrollsAListUnlessItIsCovered) {
    ScrollView* list = addList();
    input.wheel({200, 250}, -100);
    // The scroll stops at 800, which is the content of 1000 less the view of 200.
    EXPECT_EQ(list->scrolled(), 800);
    scene->add(Layer::create())->setTouches(Touches::Swallowed);
    input.wheel({200, 250}, 1);
    EXPECT_EQ(list->scrolled(), 800);
    list->setContentHeight(10);
    // Content shorter than the view stays at its top rather than at the bottom.
    EXPECT_EQ(list->content().frame().top(), 200);
}

TEST_F(InputTest, AListTellsOfEveryMoveOnceTheContentIsInPlace) {
    ScrollView* list = addList();
    // Each time, how far it has scrolled and how far above the view's top the content reaches.
    std::vector<std::pair<float, float>> told;
    list->setOnScroll([&] {
        // Both numbers agree only if the content has been moved before the callback runs.
        told.emplace_back(list->scrolled(), list->content().frame().top() - list->height());
    });
    struct Case {
        const char* move;
        std::function<void()> make;
    };
    // The moves build on each other: the glide ends at 800, and shortening the content to 500 then
    // pulls the list back to 500 - 200 = 300.
    const Case cases[] = {
        {"wheel",
         [&] {
             input.wheel({200, 250}, -3);
         }},
        {"drag",
         [&] {
             input.press({200, 150});
             input.move({200, 250});
             input.release({200, 250});
         }},
        {"glide",
         [&] {
             input.press({120, 110});
             for (int frame = 1; frame <= 4; ++frame) {
                 input.move({120, 110 + 20.F * static_cast<float>(frame)});
                 wait(1.0 / 45);
             }
             input.release({120, 190});
             wait(3);
         }},
        {"scroll to", [&] { list->scrollTo(50); }},
        {"glide to the end",
         [&] {
             list->scrollToBottom(0.5);
             wait(1);
         }},
        {"shorter content", [&] { list->setContentHeight(500); }},
    };
    for (const Case& c : cases) {
        told.clear();
        c.make();
        ASSERT_FALSE(told.empty()) << c.move;
        for (const auto& [scrolled, above] : told) EXPECT_NEAR(scrolled, above, 0.01) << c.move;
        // The last call must give the final position, not one from a step before it.
        EXPECT_EQ(told.back().first, list->scrolled()) << c.move;
    }
    EXPECT_EQ(list->scrolled(), 300);
}

TEST_F(InputTest, EditBoxesCountCharactersFilterAndMask) {
    const auto shown = [](const EditBox* box) { return box->appearance().content; };
    EditBox* name =
        scene->add(EditBox::create({.size = {200, 50}, .placeholder = "昵称", .maxLength = 3}),
                   {.at = {100, 100}});
    EditBox* pin = scene->add(EditBox::create({.size = {200, 50}, .numeric = true, .masked = true}),
                              {.at = {100, 300}});
    EXPECT_EQ(shown(name), "昵称");

    tap({100, 100});
    input.edit({TextEdit::Compose, "yong"});
    // Text still being composed is shown but does not belong to the value yet.
    EXPECT_EQ(std::pair(name->text(), shown(name)), std::pair(std::string(), std::string("yong")));
    input.edit({TextEdit::Insert, "勇\n者😀多"});
    // The line break is dropped and the fourth character no longer fits. The emoji counts as one
    // character despite its four bytes in UTF-8, and erasing removes it whole.
    EXPECT_EQ(name->text(), "勇者😀");
    input.edit({TextEdit::Erase});
    EXPECT_EQ(name->text(), "勇者");

    tap({100, 300});
    input.edit({TextEdit::Insert, "1a 2"});
    EXPECT_EQ(pin->text(), "12");
    EXPECT_EQ(shown(pin), "**");
}

TEST_F(InputTest, HeldInputIsDroppedUntilEveryHoldHasEnded) {
    struct BackKey : Node {
        BackKey() { listenForBackKey(); }
        void onBackKey() override { ++presses; }
        int presses = 0;
    };
    BackKey* back = scene->add(make<BackKey>());
    ScrollView* list = addList();
    input.press({200, 250});
    // The press came before the hold, but its release falls within it, so the button must not
    // fire.
    input.hold();
    input.hold();
    input.release({200, 250});
    tap({200, 250});
    input.backKey();
    input.wheel({200, 250}, -1);
    // One of the two holds is still open, so the next tap is dropped as well.
    input.endHold();
    tap({200, 250});
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(std::pair(back->presses, list->scrolled()), std::pair(0, 0.0F));

    // An end too many must not undo the next hold.
    input.endHold();
    input.endHold();
    tap({200, 250});
    input.backKey();
    // If the extra end had taken the count to -1, this hold would only bring it to 0 and the tap
    // would fire a second time.
    input.hold();
    tap({200, 250});
    input.endHold();
    EXPECT_THAT(events, ElementsAre("0"));
    EXPECT_EQ(back->presses, 1);
}
