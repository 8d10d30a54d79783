/*
 * The slots and readings beside the bag are a view of a `Forge`, which holds the materials, cost
 * and rate and decides each outcome. Taps on slots, counter buttons, popup and attempt button
 * first change the forge, and `refresh` then redraws the slots and readings from it. A derived
 * screen must build the frame, add its slots and then call `buildForge`; the bag must be there
 * before a sale or an attempt, as both redraw it.
 */
#include "screens/bag/ForgeScreen.h"

#include "engine/core/Log.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr Vec2 kAttemptButtonAt{348, 245};
constexpr Vec2 kVerdictAt{kAttemptButtonAt.x, kAttemptButtonAt.y + 100};
constexpr float kReadingsY = 194;

}  // namespace

void ForgeScreen::addSlot(Forge::Slot slot, const ForgeSlot::Layout& layout) {
    // Built inside the map, with a callback that knows the slot by its key.
    slots_.try_emplace(slot, layout, *frame_, *mainMenu_, [this, slot] { menuLancallback(slot); });
    // The tag is the slot's place in the order of adding, from 1, and appears in the log when the
    // slot is tapped.
    slots_.at(slot).button().setTag(static_cast<int>(slots_.size()));
}

void ForgeScreen::buildForge() {
    frame_->add(Sprite::create(look_.title), {.at = {frame_->width() / 2, 653}, .z = 1});
    attemptButton_ =
        mainMenu_->add(Button::create(threeStates(look_.attemptButton), [this] { attempt(); }),
                       {.at = kAttemptButtonAt, .tag = 10});
    buildMaterialCounter();
    buildReadings();
    frame_->add(Label::create(look_.note, bold(30),
                              {.width = 516, .height = look_.noteHeight, .down = Align::Center}),
                {.at = {80, 110}, .anchor = anchor::kLeft, .z = 1});
    // Comes last, as it writes to all the labels and to the attempt button made above.
    refresh();
}

void ForgeScreen::buildMaterialCounter() {
    // `at` throws if the material slot has not been added.
    const Node& slot = slots_.at(Forge::MATERIAL).button();
    Button* plus = Button::create(twoStates("btn_jia"), [this] { menuJia(); });
    Button* minus = Button::create(twoStates("btn_jian"), [this] { menuJian(); });
    // At scale 2 a button reaches one full unscaled width from its centre, so this distance sets
    // its inner edge against the slot's side. A slot 100 wide and a button 40 wide give 50 + 40 =
    // 90.
    const Vec2 aside{slot.width() / 2 + plus->width(), 0};
    mainMenu_->add(plus, {.at = slot.position() + aside, .scale = 2});
    mainMenu_->add(minus, {.at = slot.position() - aside, .scale = 2});

    // The text is there to give the label a height for its placing; `refresh` replaces it with the
    // real need.
    need_ = Label::create("需要材料x2", bold(26));
    frame_->add(need_, {.at = slot.position() + Vec2{0, slot.height() / 2 + need_->height()},
                        .z = 1,
                        .opacity = look_.needOpacity});
}

void ForgeScreen::buildReadings() {
    // Generic so that a label comes back as a label and can be stored in its field.
    const auto addAt = [this](auto* node, float x) {
        return frame_->add(node, {.at = {x, kReadingsY}, .anchor = anchor::kLeft, .z = 1});
    };
    addAt(Sprite::create("bg_coin.png"), 56);
    coins_ = addAt(Label::create("", regular(24), {.maxWidth = 130}), 98);
    cost_ = addAt(Label::create("", regular(24), {.maxWidth = 170}), 300);
    rate_ = addAt(Label::create("", bold(26), {.maxWidth = 150}), 477);
    // Coins also come from outside the screen: a purchase can be credited at any time.
    schedule("coins", 0, [this](double) { refreshCoins(); });
}

bool ForgeScreen::sell(Equipment& item) {
    const bool sold = forge_->sell(item);
    // Runs after a refusal too. The caller redraws the bag's rows once the sale has succeeded.
    refresh(ForgeSlot::Exit::Vanish);
    return sold;
}

void ForgeScreen::btnFangruCallback(Equipment& item, ItemPopup& popup) {
    const Forge::PutIn result = forge_->putIn(item);
    // The slots are redrawn before the popup is answered, whatever the result.
    refresh();
    switch (result) {
        case Forge::PutIn::Placed:
            return popup.close();
        case Forge::PutIn::Worn:
            return popup.refuse(look_.wornNotice);
        case Forge::PutIn::AlreadyIn:
            return popup.refuse(look_.alreadyInNotice);
        case Forge::PutIn::EquipmentFirst:
            return popup.refuse("请先放入装备");
        case Forge::PutIn::NotPlaced:
            // The popup is neither closed nor given a notice.
            return;
    }
}

void ForgeScreen::menuLancallback(Forge::Slot slot) {
    // A tap on an empty slot does nothing.
    if (!forge_->in(slot)) return;
    log::debug("%s::menuLan%dcallback()", variant_.name, slots_.at(slot).button().tag());
    forge_->takeOut(slot);
    refresh();
}

void ForgeScreen::menuJia() {
    // The forge tells whether the number changed; if it did not, nothing is redrawn.
    if (forge_->addMaterial()) refresh();
}

void ForgeScreen::menuJian() {
    if (forge_->removeMaterial()) refresh();
}

void ForgeScreen::attempt() {
    // Read beforehand, because the attempt may change what is in the forge and with it the rate
    // that the log should quote.
    const int rate = forge_->rate();
    const Forge::Outcome outcome = forge_->attempt();
    // A refused attempt shows no verdict and leaves the screen as it is.
    if (outcome == Forge::Outcome::Refused) return;
    log::debug(look_.attemptLogLine, rate);
    if (outcome == Forge::Outcome::Success) {
        showSuccess();
    } else {
        showVerdict("qianghuafail.png", 3, 2);
    }
    // Items may have been used up, so they vanish from their slots instead of flying out, and the
    // bag's rows are rebuilt to drop entries that are gone.
    refresh(ForgeSlot::Exit::Vanish);
    refreshBag();
}

void ForgeScreen::refresh(ForgeSlot::Exit exit) {
    // Each slot is given its item, or null when empty, along with the number of materials.
    for (auto& [slot, view] : slots_) view.show(forge_->in(slot), forge_->materials(), exit);
    drawLowCailiaonum(forge_->requiredMaterials());
    refreshUseCoin();
    refreshChenggonglv();
    refreshCoins();
    attemptButton_->setEnabled(forge_->ready());
}

void ForgeScreen::drawLowCailiaonum(int needed) {
    need_->setText(format("需要材料x%d", needed));
    // Hidden when nothing is needed, so "x0" is not shown.
    need_->setVisible(needed > 0);
}

void ForgeScreen::refreshUseCoin() {
    cost_->setText(format("消耗%d", forge_->cost()));
    // A cost is shown only while the main slot is filled.
    cost_->setVisible(forge_->in(Forge::MAIN) != nullptr);
}

void ForgeScreen::refreshChenggonglv() {
    rate_->setText(format("成功率:%d%%", forge_->rate()));
}

void ForgeScreen::refreshCoins() {
    coins_->setText(format("%d", currentRole().iCoin));
}

void ForgeScreen::showSuccess() {
    // The verdict lies above the animation and starts to fade with it: growing for 0.1 and waiting
    // 1.34 makes 1.44 seconds, as do two runs of nine pictures at 0.08 each.
    showVerdict("qianghuasucc.png", 4, 1.34);
    frame_->add(Sprite::create("mofazhen/0001.png"), {.at = kVerdictAt, .z = 3})
        ->run(act::sequence({act::repeat(2, act::animate("mofazhen/000%d.png", 1, 9, 0.08)),
                             act::fadeOut(0.1), act::removeSelf()}));
}

void ForgeScreen::showVerdict(const char* picture, int z, double seconds) {
    // Starts at a hundredth of its size and springs up in 0.1 seconds; a failure, with a wait of
    // 2, is gone after 2.2.
    frame_->add(Sprite::create(picture), {.at = kVerdictAt, .z = z, .scale = 0.01})
        ->run(act::sequence(
            {act::scaleTo(0.1, 1), act::wait(seconds), act::fadeOut(0.1), act::removeSelf()}));
}
