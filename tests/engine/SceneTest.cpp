/*
 * Pins down how the stage sizes itself, places and orders nodes, swaps scenes and runs schedules,
 * actions and posted tasks. Scene changes and tasks are requests that take effect when the stage
 * next advances, so the tests check events both before and after a wait. Time moves in the fixed
 * frames of the fixture, which makes the frame counts below exact.
 */
#include <thread>

#include "StageFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using SceneTest = StageFixture;

namespace {

/// Notes what happens to it.
class Witness : public Scene {
public:
    Witness(std::string name, std::vector<std::string>& events)
        : name_(std::move(name)), events_(events) {}
    ~Witness() override { events_.push_back(name_ + " goes"); }
    void onEnterStage() override { events_.push_back(name_ + " enters"); }
    void onLeaveStage() override { events_.push_back(name_ + " leaves"); }

private:
    std::string name_;
    // This list must outlive the scene, whose destructor still writes to it.
    std::vector<std::string>& events_;
};

MATCHER_P2(IsAt, x, y, "") {
    // Turning and scaling round the coordinates, so a small distance counts as equal.
    return (arg - Vec2(x, y)).length() < 0.01F;
}

}  // namespace

TEST_F(SceneTest, TheDesignWidthFollowsTheViewWithinItsLimits) {
    struct Case {
        Size view;
        int width;
    };
    // The width is 768 times the view's aspect ratio, kept between 1024 and 1366. 1920 x 1080
    // gives 1365.3 and so 1365, 800 x 800 gives 768 and is raised to 1024, and 3000 x 700 gives
    // 3291 and is cut to 1366.
    for (const Case c : {Case{{1366, 768}, 1366},
                         {{1920, 1080}, 1365},
                         {{900, 600}, 1152},
                         {{800, 800}, 1024},
                         {{3000, 700}, 1366}}) {
        stage.open(c.view);
        stage.fixDesignHeight(768);
        EXPECT_EQ(stage.size(), Size(c.width, 768));
    }
}

TEST_F(SceneTest, ALayerScalesAboutItsCentreAndSpritesTurnClockwise) {
    Layer* layer =
        scene->add(Layer::create(), {.at = {10, 0}, .anchor = anchor::kCenter, .scale = 0.5});
    // The centre moves by the offset alone. The corner lies 683 left of it, which halves to 341.5,
    // so it lands at 10 + 683 - 341.5 = 351.5.
    EXPECT_THAT(layer->toWindow({683, 384}), IsAt(693, 384));
    EXPECT_THAT(layer->toWindow({0, 0}), IsAt(351.5, 192));

    Sprite* sprite = scene->add(Sprite::create("btn_chaN.png"), {.at = {100, 100}, .rotation = 90});
    // The top middle of the 56 x 56 picture is 28 above its centre, and a clockwise quarter turn
    // takes it 28 to the right.
    EXPECT_THAT(sprite->toWindow({28, 56}), IsAt(128, 100));
    EXPECT_THAT(sprite->toLocal({128, 100}), IsAt(28, 56));
    // A crop taller than the picture is cut to the picture's height.
    sprite->crop({{0, 0}, {20, 900}});
    EXPECT_EQ(sprite->size(), Size(20, 56));
}

TEST_F(SceneTest, NodesDrawByGlobalOrderThenZThenInsertion) {
    const auto add = [&](Node* parent, int tag, int z) {
        return parent->add(Node::create(), {.z = z, .tag = tag});
    };
    Node* first = add(scene, 0, 1);
    add(first, 1, 0)->setGlobalOrder(1);
    add(first, 2, -1);
    add(scene, 3, 1);
    add(scene, 4, 0);
    add(scene, 5, 0)->setVisible(false);

    std::vector<int> tags;
    for (const PlacedNode& placed : stage.drawingOrder()) tags.push_back(placed.node->tag());
    // The scene itself has no tag and comes first. Node 2 has a negative z and is drawn before its
    // parent 0, node 3 follows 0 by insertion, and node 1 comes last for its global order. The
    // hidden node 5 is left out.
    EXPECT_THAT(tags, ElementsAre(Node::kNoTag, 4, 2, 0, 3, 1));
    EXPECT_EQ(scene->child(0), first);
    // The search covers direct children, and node 2 is a grandchild.
    EXPECT_EQ(scene->child(2), nullptr);
}

TEST_F(SceneTest, ScenesSwapBetweenFramesAndPushKeepsTheCoveredOne) {
    stage.replace(make<Witness>("a", events));
    wait(0.1);
    stage.push(make<Witness>("b", events));
    EXPECT_THAT(takeEvents(), ElementsAre("a enters"));
    wait(0.1);
    stage.replace(make<Witness>("c", events));
    wait(0.1);
    EXPECT_THAT(takeEvents(),
                ElementsAre("a leaves", "b enters", "b leaves", "b goes", "c enters"));

    stage.pop();
    // The second pop does nothing, since "a" is the last scene left.
    stage.pop();
    wait(0.1);
    EXPECT_THAT(takeEvents(), ElementsAre("c leaves", "c goes", "a enters"));
    stage.push(Scene::create());
    // Closing does not wait for a frame, and the scene just pushed does not keep "a" from being
    // destroyed.
    stage.close();
    EXPECT_THAT(takeEvents(), ElementsAre("a leaves", "a goes"));
}

TEST_F(SceneTest, AScheduleNeitherDriftsNorDoublesAndPausesOffStage) {
    int calls = 0;
    double reported = 0;
    const auto count = [&](double seconds) {
        ++calls;
        reported += seconds;
    };
    scene->schedule("tick", 1, count);
    scene->schedule("tick", 1, count);
    // A second is no whole number of 0.03 s frames. If the remainder were dropped, a tick would
    // take 34 frames and there would be 294 calls, not 300.
    for (int frame = 0; frame < 10000; ++frame) stage.advance(0.03);
    EXPECT_EQ(calls, 300);
    EXPECT_NEAR(reported, 300, 1e-6);

    stage.push(Scene::create());
    scene->run(act::moveBy(1, {10, 0}));
    wait(5);
    EXPECT_EQ(calls, 300);
    EXPECT_THAT(scene->position(), IsAt(0, 0));
    stage.pop();
    wait(1);
    EXPECT_EQ(calls, 301);
    EXPECT_THAT(scene->position(), IsAt(10, 0));
}

TEST_F(SceneTest, AScheduleMayEndItself) {
    scene->schedule("once", 1, [this](double) {
        scene->unschedule("once");
        events.emplace_back("called");
    });
    wait(3);
    EXPECT_THAT(events, ElementsAre("called"));
}

TEST_F(SceneTest, ActionsHandOnTheirLeftoverTimeAndOutliveRemoval) {
    Node* node = scene->add(Node::create());
    node->run(act::sequence(
        {act::repeat(10, act::together({act::moveBy(0.1, {1, 0}), act::wait(0.05)})),
         act::removeSelf(),
         act::call([&] { events.push_back(std::to_string(std::lround(node->position().x))); })}));
    // A round lasts 0.1 s, or 4.5 frames. Rounded up to whole frames, ten rounds would take 50
    // frames, but with the leftover handed on they end on frame 45. The call then still reads the
    // node that has just been removed.
    wait(44.0 / 45);
    EXPECT_THAT(events, IsEmpty());
    wait(1.0 / 45);
    EXPECT_THAT(events, ElementsAre("10"));
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(SceneTest, AnAnimationEndsOnItsLastFrame) {
    Sprite* sprite = scene->add(Sprite::create());
    sprite->run(act::animate("anixueguang/%d.png", 1, 4, 1));
    wait(1.2);
    EXPECT_EQ(sprite->picture(), "anixueguang/2.png");
    wait(10);
    EXPECT_EQ(sprite->picture(), "anixueguang/4.png");
}

TEST_F(SceneTest, TasksFromAnotherThreadRunInOrderThoughTimeStandsStill) {
    scene->schedule("tick", 1, [this](double) { events.emplace_back("tick"); });
    stage.pause();
    std::thread([this] {
        for (const char* name : {"first", "second"})
            stage.post([this, name] { events.emplace_back(name); });
    }).join();
    // The thread has been joined, so both tasks are queued, but they wait for the stage to
    // advance. Pausing holds back the tick and not the tasks.
    EXPECT_THAT(events, IsEmpty());
    wait(2);
    EXPECT_THAT(events, ElementsAre("first", "second"));
}
