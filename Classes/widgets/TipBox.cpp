/*
 * Sizes a frame to its texts and finds a place for it at a point. Each `create` ends up setting
 * the texts and calling `initTipBox`; those with a point go on to `show`, which asks `anchorFor`
 * for the side, moves the box into the window and pops it in. `_lastTipBox` holds the newest
 * tooltip, and `setUp` dismisses the one before. A rebuild replaces the frame and both labels, so
 * no pointer to them may be kept across one.
 */
#include "widgets/TipBox.h"

#include "engine/core/Log.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr int kLeastWidth = 250;
constexpr int kGap = 5;
/// Widening does not always help, so it is only tried this often.
constexpr int kMostRebuilds = 20;

// With a limit of 800, a value of -3 becomes 5, 830 becomes 795, and 798 stays.
float keptInside(float value, float limit) {
    if (value <= 0) return kGap;
    return value > limit ? limit - kGap : value;
}

}  // namespace

TipBox* TipBox::create(const std::string& title, const std::string& info, bool swallow) {
    auto* tip = make<TipBox>();
    tip->setIsXiangXiaChuanDi(swallow);
    tip->setTitle(title);
    tip->setInfo(info);
    tip->initTipBox(0);
    return tip;
}

TipBox* TipBox::create(const std::string& info, bool swallow) {
    return create("", info, swallow);
}

TipBox* TipBox::create(const std::string& title, const std::string& info, Vec2 point,
                       bool swallow) {
    TipBox* tip = create(title, info, swallow);
    tip->show(point);
    return tip;
}

TipBox* TipBox::create(const std::string& info, Vec2 point, bool swallow) {
    return create("", info, point, swallow);
}

TipBox::~TipBox() {
    if (_lastTipBox == this) _lastTipBox = nullptr;
}

TipBox* TipBox::getShowingTipBox(const Node* node) {
    return _lastTipBox && (!node || _lastTipBox->parent() == node) ? _lastTipBox : nullptr;
}

bool TipBox::setUp() {
    if (_lastTipBox) _lastTipBox->dismiss();
    _lastTipBox = this;
    return true;
}

void TipBox::dismiss() {
    if (_lastTipBox == this) _lastTipBox = nullptr;
    removeFromParent();
}

void TipBox::setInfo(const std::string& info) {
    info_ = info;
    if (infoLabel_) infoLabel_->setText(info);
}

// Lasts until the next build, which makes new labels in the default colours. Without a title it
// does nothing.
void TipBox::setTitleColor(Color color) {
    if (titleLabel_) titleLabel_->setColor(color);
}

void TipBox::setInfoColor(Color color) {
    if (infoLabel_) infoLabel_->setColor(color);
}

void TipBox::initTipBox(int extraWidth) {
    build(extraWidth);
    // Each try builds the box afresh, 50 units wider than the last, up to 1000 more than
    // `extraWidth`.
    for (int tries = 1; frame_->height() > height() && tries <= kMostRebuilds; ++tries) {
        build(extraWidth + 50 * tries);
    }
}

void TipBox::build(int extraWidth) {
    removeChildren();
    frame_ = add(NineSlice::create("tipkuang.png"));
    titleLabel_ = title_.empty() ? nullptr
                                 : frame_->add(Label::create(title_, bold(30, kGoldText)),
                                               {.anchor = anchor::kTop});
    // The extra width counts only with a title. A title of 120 with 50 extra gives 220, still
    // under the least width of 250; without a title the box stays at 250.
    const int titleWidth =
        titleLabel_ ? static_cast<int>(titleLabel_->width()) + 50 + extraWidth : 0;
    const int boxWidth = std::max(titleWidth, kLeastWidth);
    // The label stands off centre, where its last few units lie on the frame.
    const TextBox room{.width = static_cast<float>(boxWidth - 7), .rightMargin = 12};
    infoLabel_ = info_.empty()
                     ? nullptr
                     : frame_->add(Label::create(info_, bold(25), room), {.anchor = anchor::kTop});

    // A missing label takes up neither height nor gap.
    const auto heightOf = [](const Label* label) {
        return label ? static_cast<int>(label->height()) + kGap : 0;
    };
    // A title of height 30 and a text of 60 give 5 + 35 + 65 = 105. The title's top is then at 100
    // and the text's at 65, which leaves 5 units between them and 5 at the bottom.
    const int boxHeight = kGap + heightOf(titleLabel_) + heightOf(infoLabel_);
    frame_->setSize({boxWidth, boxHeight});
    if (titleLabel_) titleLabel_->setPosition({boxWidth / 2, boxHeight - kGap});
    if (infoLabel_) infoLabel_->setPosition({boxWidth / 2 + 7, heightOf(infoLabel_)});
}

Vec2 TipBox::anchorFor(Vec2 point) {
    // An anchor x of 1 puts the box to the left of the point, 0 to the right. An anchor y of 1
    // hangs it below the point, 0 stands it above.
    const float side = point.x + frame_->width() > width() ? 1 : 0;
    if (point.y - frame_->height() >= 0) return {side, 1};
    if (point.y + frame_->height() <= height()) return {side, 0};

    // It fits neither below nor above the point, so it is centred on it and widened to fit.
    const float room = 2 * std::min(point.y, height() - point.y);
    // In a window 800 high, a box of 500 at y 350 fits neither below nor above, but centred it has
    // 2 * 350 = 700 and fits.
    if (frame_->height() <= room) return {side, 0.5};
    for (int tries = 1; frame_->height() > room && tries <= kMostRebuilds; ++tries) {
        initTipBox(5 * tries);
    }
    // The rebuilds may have changed the width, so `side` no longer holds and is chosen again: left
    // of the point if there is room, else right.
    return {point.x - frame_->width() < 0 ? 0 : 1, 0.5};
}

void TipBox::show(Vec2 point) {
    log::debug("TipBox Point --> x:%f  y:%f ", point.x, point.y);
    point = {keptInside(point.x, width()), keptInside(point.y, height())};
    log::debug("TipBox Point --> x:%f  y:%f ", point.x, point.y);

    // Must come before any use of `frame_` below, since it may rebuild the box and so replace the
    // frame.
    const Vec2 anchor = anchorFor(point);
    // A box that still sticks out moves in; if it is too tall for that, its top is kept in view.
    point.y = std::max(point.y, anchor.y * frame_->height());
    // This limit comes last so that the top wins. A box of 900 centred in a window of 800 is first
    // raised to 450, then lowered to 350, which puts its top at exactly 800.
    point.y = std::min(point.y, height() - (1 - anchor.y) * frame_->height());
    frame_->setAnchor(anchor);
    frame_->setPosition(point);
    frame_->setScale(0);
    // The listener is added only after the 0.35 seconds of popping in.
    frame_->run(act::sequence(
        {act::scaleTo(0.3, 1.1F), act::scaleTo(0.05, 1), act::call([this] { addListener(); })}));
}

void TipBox::addListener() {
    setTouches(swallow_ ? Touches::Swallowed : Touches::Shared);
}

void TipBox::onTouch(const Touch& touch) {
    // Only the start of a touch counts, so releasing one that began earlier does not close the
    // box.
    if (touch.phase == TouchPhase::Began && !frame_->contains(touch.point)) dismiss();
}
