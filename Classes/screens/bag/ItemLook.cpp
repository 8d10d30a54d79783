/*
 * Builds the labels and the border that show an item's name, required level and quality, and finds
 * where a following text starts.
 */
#include "screens/bag/ItemLook.h"

#include "engine/core/Format.h"
#include "rules/bag/Bag.h"
#include "widgets/ScreenKit.h"

using namespace engine;

namespace {

constexpr Color kTooLow{217, 15, 21};

}  // namespace

Label* nameLabel(const Equipment& item, int fontSize, float maxWidth) {
    return Label::create(item.sName, bold(fontSize, qualityColor(item.iPinzhi)),
                         {.maxWidth = maxWidth});
}

Label* requirementLabel(const Equipment& item, int fontSize) {
    const Color color = bag::meetsLevel(currentRole(), item) ? kWhite : kTooLow;
    return Label::create(format("LV%d", item.iNeedLevel), regular(fontSize, color));
}

Sprite* qualityFrame(const Equipment& item) {
    // There are five borders, so quality 0 gets number 1 and quality 7 gets number 5.
    return Sprite::create(format("equipkuang%d.png", std::clamp(item.iPinzhi, 1, 5)));
}

Vec2 endOf(const Node& label) {
    // At x 100 and 60 wide, a label anchored at 0.5 ends at 130, one anchored at 0 at 160.
    return label.position() + Vec2{label.width() * (1 - label.anchor().x), 0};
}
