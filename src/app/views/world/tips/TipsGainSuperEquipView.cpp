/*
 * Queues the item identifiers from the server's super equipment tips and shows a banner for each
 * known item. The message handler only fills `tipsTb_`; the frame tick takes one entry out
 * whenever `delayTime1_` is due, looks it up and passes it to `showBanner`. Each banner has a
 * layout of its own, which its closing action removes.
 */
#include "app/views/world/tips/TipsGainSuperEquipView.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/stage/HudLanes.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/Hud.h"

namespace {

// A banner lasts 0.5 + 1 + 1 = 2.5 seconds while another may start each second, so three can be on
// show together.
constexpr double kArriveSeconds = 0.5;
constexpr double kStaySeconds = 1;
constexpr double kFadeSeconds = 1;
/// The notice as its layout has it, and the room its texts keep from its left edge and to its right one.
constexpr float kBannerWidth = 320;
constexpr float kTextsLeft = 108;
constexpr float kTextsRight = 16;

/// Lays the notice out at its own width (form 0), or narrowed to its texts (form 1).
void shapeBanner(Node& banner, int form) {
    float width = kBannerWidth;
    if (form == 1) {
        float texts = 0;
        // Measures only labels that are direct children of the banner. A widest text of 120 gives
        // 108 + 120 + 16 = 244; from 196 on, the full width of 320 is reached.
        for (const Ref<Node>& child : banner.getChildren()) {
            if (dynamic_cast<const Label*>(child.get()))
                texts = std::max(texts, child->getContentSize().width);
        }
        width = std::min(kBannerWidth, kTextsLeft + texts + kTextsRight);
    }
    banner.setContentSize({width, banner.getContentSize().height});
}

void describe(Node& banner, const ItemInfo& item) {
    banner.find<Sprite>("Image_Quality").setPicture(qualityFramePicture(item.getQuality()));
    banner.find<Sprite>("Image_Item").setPicture(itemPicture(item.getPicID()));
    banner.find("Panel_Lv")
        .setVisible(GameItemHelper::game_isNeedShowStageLv(item.getRace()) && item.getEquipRank() > 0);
    banner.find<Label>("txt_lv").setNumber(item.getEquipRank());
    auto& title = banner.find<Label>("title");
    title.setString(item.getName());
    title.setTextColor(EquipColor(item.getQuality()));
}

}  // namespace

void TipsGainSuperEquipView::onEnter() {
    everyFrame(guarded(&TipsGainSuperEquipView::tick));
    onNet<SM_MobileClientTip>(NetMsgID::SM_MOBILE_CLIENT_TIP, &TipsGainSuperEquipView::onClientTip);
}

void TipsGainSuperEquipView::onClientTip(const SM_MobileClientTip& tip) {
    if (tip.getTipType() == TipsType::addSuperEquip && !tip.getParams().empty()) {
        tipsTb_.push(static_cast<int>(tip.param(0)));
    }
}

void TipsGainSuperEquipView::tick(double seconds) {
    // The order matters: the beat does not count while the queue is empty, so idle time never
    // makes a start due.
    if (tipsTb_.empty() || !delayTime1_.advance(seconds)) return;
    // An unknown item is still taken out and uses up its start without a banner.
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(tipsTb_.pop()))
        showBanner(*item);
}

void TipsGainSuperEquipView::showBanner(const ItemInfo& item) {
    Node& layout = addLayout("guide/guide_gainSuperEquip");
    Node& banner = layout.find("Panel_bg");
    // Comes before the placing, because the narrow form is measured from the texts set here.
    describe(banner, item);
    // It flies to its lane of the HUD.
    const Vec2 start = banner.getPosition();
    // The lane is sought from the layout's target node. The place found becomes the end of the
    // flight, and the banner then goes back to its start.
    banner.setPosition(layout.find("Node_target").getPosition());
    HudLanes::placeInLane(banner, {2, &shapeBanner});
    const Vec2 target = banner.getPosition();
    banner.setPosition(start);
    // The last step removes the whole layout, since removing just the banner would leave an empty
    // layout behind each time.
    banner.runAction(
        act::sequence({act::spawn({act::moveTo(kArriveSeconds, target), act::fadeIn(kArriveSeconds)}),
                       act::delay(kStaySeconds), act::fadeOut(kFadeSeconds),
                       act::call(layout.guarded(&Node::removeFromParent))}));
}
