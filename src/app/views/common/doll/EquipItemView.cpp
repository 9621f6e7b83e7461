/*
 * Draws one worn piece as a cell and answers taps on it. changeIcon() empties the cell and
 * rebuilds the icon and its special effect; the set glow is added separately, because it depends
 * on the other pieces. A tap on the icon runs the handler if one is set, or else opens the item's
 * details with the buttons that the piece allows. As a choice, the cell itself takes the tap and
 * posts its position.
 */
#include "app/views/common/doll/EquipItemView.h"

#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "core/GameItemHelper.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"

namespace {

using enum TItemRace;

/// Each is both the drawing order and the tag of its effect.
constexpr int kGlowLayer = 1, kSpecialEffectLayer = 2;
// From this quality on, the set glow uses the second of the two animations in createSuitEffect().
constexpr int kSetGlowQuality = 5;

/// The special items and the zodiac are raised in place and never come off.
bool isRaisedInPlace(TItemRace race) {
    return GameItemHelper::game_isSpecEquip(race) || race == ITEM_RACE_BLOODCHIT;
}

bool showsBadge(TItemRace race) {
    return isRaisedInPlace(race) || race == ITEM_RACE_WILD_WEAPON || race == ITEM_RACE_NORMALEQUIP;
}

// Three things rule it out: the item's own flag, being a wing, and being raised in place.
bool canTakeOff(const ItemInfo& piece) {
    return !piece.checkCtrlFlag(CtrlFlag::ITEMFLAG_NOTAKEOFF) && piece.getRace() != ITEM_RACE_WING &&
           !isRaisedInPlace(piece.getRace());
}

void takeOff(const EquipInfo& entry) {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    // Taking a piece off needs room in the bag, so a full one ends here with a hint and no
    // request.
    if (player.getIsBagFull()) return showTip("背包空间已满");
    player.equipTakeOff(entry);
}

}  // namespace

EquipItemView::EquipItemView() {
    setContentSize(Widget_ItemIcon_ContentSize);
    setAnchorPoint(Anchor::Center);
    setName("cell");
}

void EquipItemView::changeIcon(const Ref<EquipInfo>& entry) {
    entry_ = entry;
    // The set glow goes too, so createSuitEffect() has to be called again after each change, even
    // for the same piece.
    removeAllChildren();
    if (!entry) return;
    createEquipItem(entry->getItemInfo());
    showSpecialEffect(entry->getItemInfo()->getItemID());
}

// Call this before changeIcon(): an icon that already exists keeps its own tap handler, as the
// flag is read only when an icon is made.
void EquipItemView::setIsCanSelected(EquipPos position) {
    isCanSelected_ = true;
    onClick(unowned([position] {
        postKivMsg(LocalMsgID::LM_KIV_MSG_SELECT_ZODIAC, Json::object({{"equipPos", position}}));
    }));
}

void EquipItemView::createSuitEffect() {
    // Removing first keeps repeated calls from stacking glows. It also clears the glow of a cell
    // that has become empty.
    removeSuitEffect();
    if (!entry_) return;
    addEffect(entry_->getItemInfo()->getQuality() < kSetGlowQuality
                  ? "Animation/daojuliuguang/daojuliuguang"
                  : "Animation/taozhuangliuguang/taozhuangliuguang",
              kGlowLayer);
}

void EquipItemView::removeSuitEffect() {
    removeChildByTag(kGlowLayer);
}

void EquipItemView::createEquipItem(const Ref<ItemInfo>& piece) {
    const TItemRace race = piece->getRace();
    Widget_ItemIcon& icon = addChild(Widget_ItemIcon::quickCreateEquipIcon(
        piece, IconOverrides{.quality = kFromItem,
                             .icon = kFromItem,
                             .stars = kFromItem,
                             .itemRace = showsBadge(race) ? race : ITEM_RACE_NONE,
                             .rareAttrInfos = kFromItem}));
    icon.setName("piece");
    icon.centerInParent();
    if (race == ITEM_RACE_WILD_WEAPON) icon.showWildWeaponPileCount(piece->getPileCount());
    // The icon gets no handler in a cell that is a choice, since the tap belongs to the cell.
    if (isCanSelected_) return;
    // `pieceTapped_` is read at the tap and not here, so a handler set after the icon was made
    // still takes effect.
    icon.onClick(guarded([this] { pieceTapped_ ? pieceTapped_() : showDetails(); }));
}

void EquipItemView::showSpecialEffect(int itemID) {
    const int qualityEx = GameItemHelper::game_getEquipQualityEx(itemID);
    addEffect(fmt::format("Animation/teshuliuguang/equip_effect_{}", qualityEx), kSpecialEffectLayer);
}

void EquipItemView::addEffect(const std::string& file, int layer) {
    // Without an effect for the file, nothing is added. The layer is passed twice, as drawing
    // order and as the tag by which removeSuitEffect() finds the glow.
    if (const Ref<Node> effect = createTimeline_repeatePlay(file))
        addChild(effect, layer, layer).centerInParent();
}

void EquipItemView::showDetails() const {
    // `entry_` is set whenever this runs from a tap, because only a filled cell has an icon.
    const Ref<ItemInfo> piece = entry_->getItemInfo();
    ItemDetailRequest request = ItemDetailRequest::forMainPlayer(piece);
    request.isEquiped = true;
    request.pileCount = piece->getPileCount();
    request.freeVipLv = MainPlayerModelEx::getInstance().vip().getFreeVIPCurLv();
    if (piece->checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_SHOW))
        request.buttonsInfo.push_back({ITEM_ACTION::ShowItem_Button});
    if (canTakeOff(*piece)) {
        // Captures the entry and not the cell, so the button acts on the piece whose details are
        // open even if the cell has since been refilled.
        request.buttonsInfo.push_back(
            {ITEM_ACTION::TakedownItem_Button, unowned([entry = entry_] { takeOff(*entry); })});
    }
    ItemDetailInfoView::showItemDetailInfoView(std::move(request));
}
