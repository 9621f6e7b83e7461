/*
 * Turns qualities, picture numbers and item identifiers into picture or item names, and fills two
 * kinds of marker rows. Both functions that take an item's identifier share one lookup in the
 * static data. An item that isn't found is treated as picture 0, and a picture that the theme
 * lacks becomes a fixed fallback name.
 */
#include "app/views/common/items/ItemPictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/views/common/Pictures.h"
#include "core/LocalDataManager.h"
#include "engine/theme/Theme.h"

namespace {

constexpr int kBestQuality = 5;
constexpr float kRareMarkGap = 2;
constexpr size_t kMaxRareMarks = 6;

// Widened to 64 bits first, because the lowest int has no positive counterpart in int and
// `std::abs` on it would overflow.
Ref<ItemInfo> lookUp(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(static_cast<int>(std::abs(int64_t{itemID})));
}

}  // namespace

std::string qualityFramePicture(int quality) {
    // The file numbers start at 1: quality 0 gives 1, 5 gives 6, and 9 is first cut to 5 and so
    // gives 6 too.
    return fmt::format("ui_common_img_equipQuality_{}.png", std::clamp(quality, 0, kBestQuality) + 1);
}

std::string itemPicture(int picID) {
    const std::string name = fmt::format("itm{:04}.png", picID);
    return Theme::getInstance().hasPicture(name) ? name : "item/unknown";
}

std::string itemPictureOf(int itemID) {
    const Ref<ItemInfo> item = lookUp(itemID);
    return itemPicture(item ? item->getPicID() : 0);
}

std::string itemNameOf(int itemID) {
    const Ref<ItemInfo> item = lookUp(itemID);
    return item ? item->getName() : "";
}

void showRareMarks(Node& row, std::span<const int> grades) {
    row.removeAllChildren();
    std::vector<Ref<Sprite>> marks;
    for (const int grade : grades) {
        const Ref<Sprite> mark = game_getSprite(fmt::format("ui_common_rare_{:02}.png", grade));
        // A grade without a picture takes no place, so the limit counts pictures found, not grades
        // given.
        if (mark && marks.size() < kMaxRareMarks) marks.push_back(mark);
    }
    if (marks.empty()) return;

    const Vec2 step{marks.front()->getContentSize().width + kRareMarkGap, 0};
    // Half of the steps lie left of the centre. Three marks 20 wide make a step of 22, so the
    // first stands 22 left of the centre, the second on it and the third 22 right.
    Vec2 position = row.getContentSize().center() - step * (static_cast<float>(marks.size() - 1) / 2);
    for (const Ref<Sprite>& mark : marks) {
        row.addChild(mark).setPosition(position);
        position = position + step;
    }
}

void showStarRow(Node& row, int stars) {
    for (const Ref<Node>& child : row.getChildren()) {
        if (child->getName() != "Image_BG") child->removeFromParent();
    }
    game_setItemStars(stars, row, row.getContentSize().center());
}
