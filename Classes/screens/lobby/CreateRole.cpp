/*
 * Builds the character creation screen and turns the player's choices into a new character. setUp
 * makes the panels first, since the later steps hang their nodes on them, then rolls attributes
 * for all professions and fills the labels. From then on m_cCurProf links the parts: it says which
 * roll is displayed, where the mark sits and what menuSure hands to createRole. Only an accepted
 * name or the back button leaves the screen, and both lead to character selection.
 */
#include "screens/lobby/CreateRole.h"

#include "engine/core/Format.h"
#include "widgets/MessageBox.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

// Indexed by profession number, three to a row: 0 to 2 on top, 3 to 5 below. The buttons and the
// selection mark share these places.
constexpr std::array<Vec2, Roles::kProfessionCount> kProfessionPlaces{
    {{234, 295}, {417, 295}, {602, 295}, {234, 100}, {417, 100}, {602, 100}}};

/// The six attributes in the order of their roll, the two attacks and the two defences.
constexpr std::array<Vec2, 10> kValuePlaces{{{128, 271},
                                             {128, 225},
                                             {128, 174},
                                             {128, 128},
                                             {128, 75},
                                             {268, 271},
                                             {268, 225},
                                             {268, 174},
                                             {268, 128},
                                             {268, 75}}};
// The ten value labels take tags 200 to 209 in the order of kValuePlaces, which is why the
// profession's name starts at 210. Another value would need that tag moved.
constexpr int kFirstValueTag = 200;
constexpr int kProfessionNameTag = 210;

}  // namespace

Scene* CreateRole::createScene() {
    return dimmedScene(create(), "bg_login.jpg");
}

// Changes the argument itself as well as returning a copy. For a text of blanks only, the first
// erase runs to the end and empties it; the second search then finds nothing, and npos + 1 wraps
// to 0, so erasing from 0 on the empty string is harmless.
std::string CreateRole::Trim(std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    text.erase(0, text.find_first_not_of(kBlanks));
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text;
}

bool CreateRole::setUp() {
    listenForBackKey();
    setScale(Config::getInstance()->fScale);
    buildPanels();
    buildProfessions();
    buildValues();
    buildNameAndButtons();

    // The rolls must exist before the first refresh, which reads the one for profession 0.
    randRoleShuxing();
    refreshRoleShuxing(m_cCurProf);
    menuRandName();
    return true;
}

void CreateRole::buildPanels() {
    Sprite* heading = Sprite::create("itm_create.png");
    add(heading, {.at = {windowCenter().x, height() - 0.75 * heading->height()}, .z = 1});

    professionPanel_ = Sprite::create("bg_create1.png");
    attributePanel_ = Sprite::create("bg_create2.png");
    // The formulas leave equal gaps at both edges and between the panels. With a width of 1200 and
    // panels 600 and 300 wide, each gap is 100: the centres fall at 400 + 100 - 100 = 400 and 800
    // + 200 - 50 = 950.
    const float left = professionPanel_->width();
    const float right = attributePanel_->width();
    add(professionPanel_,
        {.at = {std::floor(width() / 3) + left / 6 - right / 3, 405}, .z = 1, .tag = 20});
    add(attributePanel_,
        {.at = {std::floor(2 * width() / 3) + left / 3 - right / 6, 405}, .z = 1, .tag = 30});
}

void CreateRole::buildProfessions() {
    Menu* menu = professionPanel_->add(Menu::create(), {.z = 3, .tag = 10});
    for (int i = 0; i < Roles::kProfessionCount; ++i) {
        // Heads start transparent and appear one after another, each 0.05 s after the last, so the
        // head at index 5 waits 0.25 s.
        menu->add(Button::create({format("create_head%d.png", i)}, [this, i] { menuProf(i); }),
                  {.at = kProfessionPlaces[i], .tag = 100 + i, .opacity = 0})
            ->run(act::sequence({act::wait(0.05 * i), act::fadeIn(0.2)}));
    }
    m_pProfMark = professionPanel_->add(Sprite::create("btn_zhiyeH.png"),
                                        {.at = kProfessionPlaces[0], .z = 2});
}

void CreateRole::buildValues() {
    int tag = kFirstValueTag;
    for (const Vec2 place : kValuePlaces) {
        attributePanel_->add(Label::create("", bold(24)), {.at = place, .z = 1, .tag = tag++});
    }
    attributePanel_->add(Label::create("", bold(34)),
                         {.at = {164, 325}, .z = 1, .tag = kProfessionNameTag});
}

void CreateRole::buildNameAndButtons() {
    m_pNameBox = add(EditBox::create({.size = {290, 50},
                                      .background = "bg_putname.png",
                                      .placeholder = "请输入昵称",
                                      .color = {250, 250, 250},
                                      .maxLength = 9}),
                     {.at = {windowCenter().x, 0.22 * height()}, .z = 2});
    const Rect box = m_pNameBox->frame();
    add(Sprite::create("putname.png"),
        {.at = {box.origin.x, box.center().y}, .anchor = anchor::kRight, .z = 2});

    Menu* menu = add(Menu::create(), {.z = 3});
    menu->add(Button::create(twoStates("btn_sure"), [this] { menuSure(); }),
              {.at = {0.33 * width(), 0.1 * height()}});
    menu->add(Button::create(twoStates("btn_back"), menuBack),
              {.at = {0.66 * width(), 0.1 * height()}});
    menu->add(Button::create({"btn_shaiziN.png"}, [this] { menuRandName(); }),
              {.at = {box.right(), box.center().y}, .anchor = anchor::kLeft});
}

// Every profession is rolled once, up front, so switching back and forth shows the same numbers
// again instead of giving a new roll per tap.
void CreateRole::randRoleShuxing() {
    for (creation::Attributes& attributes : m_iRoleShuxing) attributes = creation::rollAttributes();
}

void CreateRole::refreshRoleShuxing(int profession) {
    const creation::Attributes& a = m_iRoleShuxing[profession];
    const auto attack = [](int attribute) { return static_cast<int>(Roles::attackOf(attribute)); };
    int tag = kFirstValueTag;
    // The order must match kValuePlaces, because each value finds its label only by the rising
    // tag. The attacks are computed from strength and intellect for display, and both defences are
    // shown as 0.
    for (const int value : {a.strength, a.intellect, a.agility, a.stamina, a.dodge, a.luck,
                            attack(a.strength), attack(a.intellect), 0, 0}) {
        attributePanel_->child<Label>(tag++)->setText(std::to_string(value));
    }
    attributePanel_->child<Label>(kProfessionNameTag)->setText(Roles::professionName(profession));
}

// Index, mark and labels change together, so what the player sees is what menuSure will use.
void CreateRole::menuProf(int profession) {
    m_cCurProf = profession;
    m_pProfMark->setPosition(kProfessionPlaces[profession]);
    refreshRoleShuxing(profession);
}

void CreateRole::menuRandName() {
    m_pNameBox->setText(creation::randomName());
}

void CreateRole::menuSure() {
    playClick();
    switch (creation::judgeName(m_pNameBox->text())) {
        case creation::NameVerdict::Taken:
            // A refused name only puts a message over the screen; the rolls, the profession and
            // the typed text stay for another try.
            add(MessageBox::create("创建角色不能重名,请重新输入", true));
            break;
        case creation::NameVerdict::Invalid:
            add(MessageBox::create("昵称不符,请重新输入", true));
            break;
        case creation::NameVerdict::Fine:
            // One index picks both the profession and its roll, so the character gets the
            // attributes shown on the panel.
            creation::createRole(m_pNameBox->text(), m_cCurProf, m_iRoleShuxing[m_cCurProf]);
            goTo(Screen::Selection);
            break;
    }
}

void CreateRole::menuBack() {
    playClick();
    goTo(Screen::Selection);
}
