/*
 * Shows a tutorial page from a table indexed by type, and stores in the settings that the player
 * has met it. `create` gives a page only while the flag is set and the topic has a picture.
 * `initLayer` clears the flag and fills the board, whose button removes the page.
 */
#include "widgets/NewPlayerHelper.h"

#include "engine/platform/Settings.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

// Without a picture a topic is only a flag and has no page. The title is read for the small board
// alone, so `WORLD_MAP` needs none.
struct Topic {
    const char* key;
    const char* picture = nullptr;
    const char* title = nullptr;
};

/// By `NewPlayerHelperType`. The keys' spelling is what devices have stored.
constexpr Topic kTopics[] = {
    {"isFristPlay_WORLD_MAP", "newplayer/gonggaoinfo.png"},
    {"isFristPlay_GUA_JI", "newplayer/guaji.png", "挂 机 介 绍"},
    {"isFristPlay_ZHAN_DOU", "newplayer/zhandou.png", "战 斗 介 绍"},
    {"isFristPlay_JI_NENG", "newplayer/jineng.png", "技 能 介 绍"},
    {"isFristPlay_QIANG_HUA", "newplayer/qianghua.png", "强 化 介 绍"},
    {"isFristPlay_HE_CHENG", "newplayer/hecheng.png", "合 成 介 绍"},
    {"isFristPlay_SHU_XING", "newplayer/shuxing.png", "属 性 介 绍"},
    {"isFristPlay_CHAKAN_ZHANDOU"},
    {"isFristPlay_CLOSE_CHA1"},
    {"isFristPlay_CLOSE_CHA2"},
    {"isFristPlay_GUAJI_2"},
};

}  // namespace

NewPlayerHelper* NewPlayerHelper::create(NewPlayerHelperType type) {
    auto* page = make<NewPlayerHelper>();
    if (!page->initLayer(type)) return nullptr;
    page->setZ(9999999);
    page->setTouches(Touches::Swallowed);
    return page;
}

bool NewPlayerHelper::getIsFirstPlay(NewPlayerHelperType type) {
    // A type beyond the table gives false before its key is read. A key that was never stored
    // counts as true, so everything is new on a new device.
    return static_cast<std::size_t>(type) < std::size(kTopics) &&
           Settings::shared().getBool(kTopics[type].key, true);
}

bool NewPlayerHelper::initLayer(NewPlayerHelperType type) {
    if (!getIsFirstPlay(type)) return false;
    const Topic& topic = kTopics[type];
    // Cleared before the picture is checked, so a topic without a page, such as `CHAKAN_ZHANDOU`,
    // is also marked as met although `create` returns null.
    Settings::shared().setBool(topic.key, false);
    if (!topic.picture) return false;

    if (type == WORLD_MAP) {
        Node* board = addBoard("newplayer/gonggao.png", 55.1F);
        board->add(Sprite::create(topic.picture), {.at = board->size().center()});
        board->add(Sprite::create("newplayer/tishi_Font.png"),
                   {.at = {board->width() / 2, 668.23}});
    } else {
        Node* board = addBoard("newplayer/gonggao_bg_small.png", 50);
        board->add(Sprite::create(topic.picture), {.at = board->size().center(), .scale = 1.2});
        board->add(Label::create(topic.title, bold(40, kGoldText)),
                   {.at = {board->width() / 2, 405}});
    }
    return true;
}

// Adds the board with its OK button and returns it, so that the caller can place the pictures and
// the title in the board's own coordinates.
Node* NewPlayerHelper::addBoard(const char* picture, float buttonY) {
    Node* board = add(Sprite::create(picture), {.at = size().center()});
    board->add(Button::create(twoStates("newplayer/btn_queding"), [this] { btnCallback(); }),
               {.at = {board->width() / 2, buttonY}});
    return board;
}
