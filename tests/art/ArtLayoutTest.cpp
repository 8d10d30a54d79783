#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/GameFixture.h"

namespace {

using engine::Label;
using engine::Node;
using engine::Rect;
using engine::Sprite;

/// The boxes that the art marks on a picture under that name, in the picture's own coordinates.
std::vector<Rect> marks(const std::string& picture, const std::string& name) {
    std::ifstream lines(TAVO_ASSET_DIR "/marks.tsv");
    std::vector<Rect> boxes;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::string file;
        std::string mark;
        float left = 0;
        float right = 0;
        float bottom = 0;
        float top = 0;
        std::getline(cells, file, '\t');
        std::getline(cells, mark, '\t');
        cells >> left >> right >> bottom >> top;
        if (file == picture && mark == name) {
            boxes.push_back({{left, bottom}, {right - left, top - bottom}});
        }
    }
    EXPECT_FALSE(boxes.empty()) << picture << " marks no " << name;
    return boxes;
}

/// How far `inner` keeps inside `outer` at its nearest edge; negative when it sticks out.
float inside(const Rect& inner, const Rect& outer) {
    return std::min({inner.origin.x - outer.origin.x, outer.right() - inner.right(),
                     inner.origin.y - outer.origin.y, outer.top() - inner.top()});
}

/// The gap between two boxes; negative when they overlap.
float apart(const Rect& a, const Rect& b) {
    return std::max({b.origin.x - a.right(), a.origin.x - b.right(), b.origin.y - a.top(),
                     a.origin.y - b.top()});
}

/// A box of a node's own coordinates, in the window's.
Rect inWindow(const Node& node, const Rect& box) {
    return node.toWindowTransform().bounds(box);
}

void collect(Node& node, const std::string& picture, std::vector<Sprite*>& found) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->picture() == picture) found.push_back(sprite);
    for (const auto& child : node.children()) collect(*child, picture, found);
}

/// The sprites of the running scene that show that picture, shown or not.
std::vector<Sprite*> sprites(const std::string& picture) {
    std::vector<Sprite*> found;
    collect(*engine::Stage::shared().runningScene(), picture, found);
    EXPECT_FALSE(found.empty()) << "no " << picture;
    return found;
}

Sprite& sprite(const std::string& picture) {
    return *sprites(picture).at(0);
}

using ArtLayout = GameFixture;

TEST_F(ArtLayout, TheBagsRowsScrollWithinTheirWellWithRoomToSpare) {
    play("skip-tutorials; hero 阿塔");
    for (const auto& [screen, picture] : {std::pair{"attributes", "bg_shuxing.png"},
                                          {"enhancement", "bg_hecheng.png"},
                                          {"synthesis", "bg_hecheng.png"}}) {
        play(std::string("open ") + screen);
        // In the frame's own coordinates, which are the same at every width of the window.
        const Node* rows = sprite(picture).child<Node>(100);
        ASSERT_NE(rows, nullptr);
        EXPECT_GE(inside(rows->frame(), marks(picture, "bag").at(0)), 4) << screen;
    }
}

TEST_F(ArtLayout, TheCreationPanelsStandApartAtFourToThreeAndTheCaptionsClearTheValues) {
    options.width = 1024;
    options.height = 768;
    play("skip-tutorials; open creation");
    const Sprite& professions = sprite("bg_create1.png");
    const Sprite& attributes = sprite("bg_create2.png");
    EXPECT_GE(apart(professions.frame(), attributes.frame()), 12);

    const std::vector<Rect> wells = marks("bg_create2.png", "well");
    for (const Rect& caption : marks("bg_create2.png", "caption")) {
        for (const Rect& well : wells) EXPECT_GE(apart(caption, well), 6);
        for (int tag = 200; tag < 210; ++tag) {
            EXPECT_GE(apart(caption, attributes.child<Node>(tag)->frame()), 6) << tag;
        }
    }
}

TEST_F(ArtLayout, TheBattlesCaptionAndNamesKeepClearOfTheFrames) {
    useTable("smalllevel.txt", "\n1,草原,第1层,600,1_,3,10,");
    useTable("monster.txt", "\n1,赤尾蜥蜴,12,500,0,0,0,0,0,1,0,0,0,1,10,30,0,");
    play("skip-tutorials; hero 阿塔; open dungeon; tap btn_smalllevelN.png 1");
    play("tap msgbox_quedingN.png; tap btn_guoqudeN.png; wait 20");

    // The exploring caption lies in the dark stage, above the line that ends it.
    const Sprite& exploring = sprite("tansuozhong.png");
    const Rect words = inWindow(exploring, marks("tansuozhong.png", "words").at(0));
    const Rect stage = inWindow(sprite("bg_fighting1.png"), marks("bg_fighting1.png", "stage")[0]);
    const Rect line = inWindow(sprite("fighthengtiao.png"), marks("fighthengtiao.png", "line")[0]);
    EXPECT_GE(inside(words, stage), 3);
    EXPECT_GE(apart(words, line), 3);

    // A monster's level, name and figures end well short of its head.
    const Rect head = marks("fightmonkuang.png", "head").at(0);
    for (const Sprite* frame : sprites("fightmonkuang.png")) {
        for (const auto& child : frame->children()) {
            if (dynamic_cast<const Label*>(child.get())) {
                EXPECT_GE(apart(child->frame(), head), 6);
            }
        }
    }
}

}  // namespace
