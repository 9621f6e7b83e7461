/*
 * Builds item icons from named layers over an `ItemFace`: frame, picture, count, stars, lock and
 * badges. The factories take their values from an item, from overrides, from an item ID or from
 * plain numbers, and all pass them to the same setters. A setter asks `show` for its layer and
 * fills it only when it gets one. `equipCount_` remembers the last count so that an unchanged one
 * is not drawn again, and `itemID_` keeps the item for a later tap.
 */
#include "app/views/common/items/Widget_ItemIcon.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kSpecialEffectTag = 1025;
constexpr int kSpecialEffectZOrder = 7;

// The theme is asked before `show`, so that an unknown picture does not leave a new, empty layer
// behind.
void showPictureIfKnown(ItemFace& face, std::string_view layer, const std::string& picture) {
    if (Theme::getInstance().hasPicture(picture)) face.show<Sprite>(layer)->setPicture(picture);
}

}  // namespace

Widget_ItemIcon::Widget_ItemIcon() : ItemFace("common/items/Icon") {
    setAnchorPoint(Anchor::Center);
}

// The copy constructor also carries over `equipCount_` and `itemID_`, so the copy's count state
// matches its copied label.
Ref<Node> Widget_ItemIcon::cloneSelf() const {
    return make<Widget_ItemIcon>(*this);
}

Ref<Widget_ItemIcon> Widget_ItemIcon::quickCreateEquipIcon(const Ref<ItemInfo>& item,
                                                           const std::optional<IconOverrides>& overrides,
                                                           bool clickable) {
    if (!item) return nullptr;
    // These defaults apply only when no overrides are given at all. Once a caller passes some,
    // each layer it leaves out stays off.
    const IconOverrides layers = overrides.value_or(IconOverrides{
        .quality = kFromItem, .icon = kFromItem, .count = kFromItem, .stars = kFromItem, .bind = kFromItem});

    const auto icon = make<Widget_ItemIcon>();
    // `shown` and `value` are separate: `.stars = 4` draws four stars, `.stars = kFromItem` the
    // item's own number, and no `.stars` draws none.
    if (layers.quality.shown) icon->setEquipQualityBg(layers.quality.value.value_or(item->getQuality()));
    if (layers.icon.shown) icon->setEquipIcon(layers.icon.value.value_or(item->getIconID()));
    // An item brings no count of its own here, so `kFromItem` means 1, which `setEquipCount` does
    // not show.
    if (layers.count.shown) icon->setEquipCount(layers.count.value.value_or(1));
    if (layers.stars.shown) icon->setEquipStars(layers.stars.value.value_or(item->getStarNum()));
    // The race tested is the one in the overrides. A caller that leaves it out has the item
    // treated as `ITEM_RACE_NONE`, here and for the badges.
    if (layers.bind.shown && !GameItemHelper::game_isSpecEquip(layers.itemRace)) {
        icon->setBindStatus(layers.bind.value.value_or(item->isBound()));
    }
    icon->showRaceBadge(layers.itemRace, *item);
    if (layers.qualityEx) icon->setSpecialEffect(*layers.qualityEx);
    if (layers.rareAttrInfos.shown) {
        icon->setRareAttr(layers.rareAttrInfos.value.value_or(
            GameItemHelper::game_getEquipAllRandomAbilityQualityLvs(item)));
    }
    if (clickable) icon->showTooltipOnTap(item->getItemID());
    return icon;
}

Widget_ItemIcon& Widget_ItemIcon::createItemIcon(Node& panel, int itemID, int64_t count, bool touchEnabled,
                                                 Color countColor) {
    panel.removeAllChildren();
    auto& icon = panel.add<Widget_ItemIcon>();
    // Replaces the centre anchor of the constructor, so that the icon's corner lies on the panel's
    // origin.
    icon.setAnchorPoint(Anchor::BottomLeft);
    // An ID that is not found still gives an icon with count and tooltip, only without frame and
    // picture.
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID)) {
        icon.setEquipQualityBg(item->getQuality());
        icon.setEquipIcon(item->getPicID());
    }
    // The test is needed here because `setEquipCountWithColor` asks for the label whatever the
    // count is.
    if (count > 1) icon.setEquipCountWithColor(count, countColor);
    icon.showTooltipOnTap(itemID);
    // Set after the tap handler, so that the caller's choice has the last word on touch.
    icon.setTouchEnabled(touchEnabled);
    return icon;
}

// Pictures count from 1: quality 0 uses "ui_common_img_equipQuality_1.png". The sum is made in 64
// bits so that the largest `int` cannot overflow.
std::string Widget_ItemIcon::getEquipQualityTexturePath(int quality) {
    return fmt::format("ui_common_img_equipQuality_{}.png", int64_t{quality} + 1);
}

// Pads to at least four digits: 37 gives "itm0037.png", 12345 gives "itm12345.png".
std::string Widget_ItemIcon::getEquipIconTexturePath(int picID) {
    return fmt::format("itm{:04}.png", picID);
}

const Picture* Widget_ItemIcon::getEquipIconSpriteFrame(int picID) {
    return Theme::getInstance().findPicture(getEquipIconTexturePath(picID));
}

void Widget_ItemIcon::setEquipQualityBg(int quality) {
    showPictureIfKnown(*this, "QualityBg", getEquipQualityTexturePath(quality));
}

void Widget_ItemIcon::setEquipIcon(int picID) {
    showPictureIfKnown(*this, "Icon", getEquipIconTexturePath(picID));
}

void Widget_ItemIcon::setEquipCount(int64_t count, std::optional<float> fontSize) {
    // Must come before `showCount`, which makes the label itself; from then on the child exists
    // and the size is left alone.
    if (fontSize && count > 1 && !getChildByName("Count")) show<Label>("Count")->setFontSize(*fontSize);
    showCount(count, count > 1);
}

void Widget_ItemIcon::setEquipCountWithColor(int64_t count, Color color) {
    if (count != equipCount_ && !getChildByName("Count")) show<Label>("Count")->setTextColor(color);
    showCount(count, true);
}

void Widget_ItemIcon::showCount(int64_t count, bool shown) {
    // An empty `equipCount_` equals no number, so the first count passes even when it is 0.
    if (count == equipCount_) return;
    equipCount_ = count;
    if (auto* label = show<Label>("Count", shown)) label->setString(game_convertCount(count));
}

void Widget_ItemIcon::setEquipStars(int stars) {
    if (Node* row = show("Star", stars > 0)) showStarRow(*row, stars);
}

void Widget_ItemIcon::setBindStatus(bool bound) {
    show("Bind", bound);
}

void Widget_ItemIcon::setStrengthen(int level) {
    // The first cell of these digits, "/", is drawn as a plus.
    if (auto* digits = show<AtlasLabel>("Strengthen", level > 0))
        digits->setString("/" + game_convertCount(level));
}

void Widget_ItemIcon::setSpecialItemLv(int level) {
    showBadge("SpecialItem", level);
}

void Widget_ItemIcon::setZodiacLv(int level) {
    showBadge("Zodiac", level);
}

// Unlike the special item and zodiac badges, which show at any level, this one hides at rank 0 or
// below.
void Widget_ItemIcon::setEquipRank(int rank) {
    showBadge("EquipRank", rank, rank > 0);
}

void Widget_ItemIcon::setEquipRankByRaceAndRankLv(TItemRace race, int rank) {
    if (GameItemHelper::game_isShowEquipStage(race)) setEquipRank(rank);
}

void Widget_ItemIcon::showBadge(std::string_view layer, int number, bool shown) {
    if (Node* badge = show(layer, shown)) badge->find<AtlasLabel>("txt_lv").setNumber(number);
}

// The given race picks the badge, while the numbers come from the item. A blood chit shows its
// strength level where other races show their rank.
void Widget_ItemIcon::showRaceBadge(TItemRace race, const ItemInfo& item) {
    if (GameItemHelper::game_isOddEquip(race)) setSpecialItemLv(item.getStrengthLv());
    if (GameItemHelper::game_isZodiacEquip(race)) setZodiacLv(item.getStrengthLv());
    const bool bloodChit = race == TItemRace::ITEM_RACE_BLOODCHIT;
    setEquipRankByRaceAndRankLv(race, bloodChit ? item.getStrengthLv() : item.getEquipRank());
}

void Widget_ItemIcon::setRareAttr(std::span<const int> grades) {
    if (Node* row = show("RareAttr", !grades.empty())) showRareMarks(*row, grades);
}

void Widget_ItemIcon::setSpecialEffect(int qualityEx) {
    replaceAnimation(fmt::format("csb/Animation/teshuliuguang/equip_effect_{}.csb", qualityEx),
                     kSpecialEffectZOrder, kSpecialEffectTag);
}

// The ID is stored, not bound into the handler: `onClick_prop` reads it at the tap, so the tooltip
// is that of the latest call.
void Widget_ItemIcon::showTooltipOnTap(int itemID) {
    itemID_ = itemID;
    setTag(itemID);
    onClick(guarded(&Widget_ItemIcon::onClick_prop));
}

void Widget_ItemIcon::onClick_prop() {
    ServerItemInfoView::showServerItemInfoView(itemID_, true);
}

// Takes the race from the item itself, unlike `quickCreateEquipIcon`, which relies on its
// overrides.
Ref<Widget_ItemIcon> game_getEquipIcon(const Ref<ItemInfo>& item, bool showQualityBg) {
    if (!item) return nullptr;
    return game_getEquipIconEx(item->getIconID(), item->getQuality(), item->getStarNum(), showQualityBg,
                               item->getRace(), item->getEquipRank(),
                               GameItemHelper::game_getEquipAllRandomAbilityQualityLvs(item));
}

Ref<Widget_ItemIcon> game_getEquipIconEx(int iconID, int quality, int stars, bool showQualityBg,
                                         TItemRace race, int rank, std::span<const int> rareGrades) {
    const auto icon = make<Widget_ItemIcon>();
    if (showQualityBg) icon->setEquipQualityBg(quality);
    icon->setEquipIcon(iconID);
    // Uses another race test than `setEquipRankByRaceAndRankLv`, so the two need not show a rank
    // for the same races.
    if (GameItemHelper::game_isNeedShowStageLv(race)) icon->setEquipRank(rank);
    icon->setEquipStars(stars);
    icon->setRareAttr(rareGrades);
    return icon;
}

Ref<Widget_ItemIcon> game_getEquipView(int iconID, int quality, int64_t count) {
    const auto icon = make<Widget_ItemIcon>();
    icon->setEquipQualityBg(quality);
    icon->setEquipIcon(iconID);
    icon->setEquipCount(count);
    return icon;
}
