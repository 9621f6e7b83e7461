/*
 * Fills the four fixed slots of a layout with resource icons and counts, and hides the slots left
 * over. The constructor settles the list of identifiers and the placing once; after that only the
 * counts change.
 */
#include "app/views/common/money/Widget_ResPlusList.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/models/Resources.h"
#include "app/views/common/items/ItemPictures.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr size_t kSlots = 4;
constexpr float kGap = 8;

}  // namespace

Widget_ResPlusList::Widget_ResPlusList(std::vector<int> resID, bool isVertical) : resID_(std::move(resID)) {
    // Cut to four before unknown identifiers go, so a fifth never moves up: of five with the
    // second unknown, the first, third and fourth remain.
    if (resID_.size() > kSlots) resID_.resize(kSlots);
    std::erase_if(resID_, [](int id) { return itemNameOf(id).empty(); });
    addLayout("csb/shop_plusList.csb");
    changeIcon(isVertical);
}

Node& Widget_ResPlusList::slot(size_t index) const {
    return find(fmt::format("res_{}", index + 1));
}

void Widget_ResPlusList::changeIcon(bool isVertical) {
    const Size one = slot(0).getContentSize();
    const Vec2 step = isVertical ? Vec2{0, one.height + kGap} : Vec2{one.width + kGap, 0};
    // An empty list gives 0 here, because `size() - 1` would wrap round; the node then keeps the
    // size of one slot.
    const auto last = static_cast<float>(resID_.empty() ? 0 : resID_.size() - 1);
    setContentSize({one.width + step.x * last, one.height + step.y * last});

    for (size_t i = 0; i < kSlots; ++i) {
        slot(i).setVisible(i < resID_.size());
        if (i >= resID_.size()) continue;
        const auto turn = static_cast<float>(i);
        // Heights count from below, so a column is placed in reverse to have the first resource on
        // top: with slots 32 high, three stand at 80, 40 and 0. In a row `step.y` is 0.
        slot(i).setPosition({step.x * turn, step.y * (last - turn)});
        slot(i).find<Sprite>("icon").setPicture(itemPictureOf(resID_[i]));
    }
}

void Widget_ResPlusList::updateCount() {
    for (size_t i = 0; i < resID_.size(); ++i) {
        slot(i).find<Label>("count").setString(game_convertCount(player_getResCount(resID_[i])));
    }
}
