/*
 * Fills the snowman tab from three replies: the base information, the changing totals and the
 * ranking. The bar and the boxes need two of them together, since the base holds the maximum and
 * the prizes while the change holds the current total and the claim flags. A change that comes
 * first is therefore held until the base is there. The layout is built once, but each entry asks
 * for the base and the ranking again. The ranking is drawn by itself, whatever the state of the
 * others.
 */
#include "app/views/events/limitActivity/snowmanRankView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/lists/MedalRow.h"
#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ActivityEnums.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

namespace {

using enum MAKE_SNOWMAN_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ALLAREA_MAKE_SNOWMAN;
constexpr int kAwardSlots = 3;
constexpr int kStorePage = 7350;
constexpr float kTextSize = 18;

/// The pictures of the first three boxes, shut and open.
constexpr const char* kBoxPictures[][2] = {{"ui_single_case01_2.png", "ui_single_case01_3.png"},
                                           {"ui_single_case02_2.png", "ui_single_case02_3.png"},
                                           {"ui_single_case03_2.png", "ui_single_case03_3.png"}};

// Names the clip of the box effect for a claim state. A flag that is none of the three gives an
// empty name, on which `drawBox` leaves the panel empty.
std::string_view clipOf(int flag) {
    switch (static_cast<BtnState>(flag)) {
        case BtnState::STATUS_NOT_DRAW: return "an_01";
        case BtnState::STATUS_CAN_DRAW: return "an_02";
        case BtnState::STATUS_HAVE_DRAW: return "an_03";
        default: return {};
    }
}

}  // namespace

snowmanRankView::snowmanRankView() {
    setName("snowmanRankView");
}

void snowmanRankView::onEnter() {
    View::onEnter();
    onReply(kModule, FUN_ID_SEND_BASE_INFO, &snowmanRankView::showView);
    onReply(kModule, FUN_ID_SEND_CHG_INFO, &snowmanRankView::updateView);
    onReply(kModule, FUN_ID_SEND_RANK_DATA, &snowmanRankView::updateRightView);
    if (getChildrenCount() == 0) {
        addLayout("csb/limitTimeActivity/snowmanRank.csb");
        // The two row layouts are loaded once and cloned for each row.
        awardRow_ = loadLayout("csb/limitTimeActivity/snowmanRewardCell.csb");
        rankRow_ = loadLayout("csb/limitTimeActivity/snowmanRankCell.csb");
        find("btn_buy").onClick(Sound::Click, [] {
            postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, Json::object({{"panelID", PanelID::ShopPanel},
                                                                           {"frameID", kStorePage},
                                                                           {"isCloseOtherDlg", false}}));
        });
    }
    JsonMsg_postToGameServer(kModule, FUN_ID_SEND_BASE_INFO);
    JsonMsg_postToGameServer(kModule, FUN_ID_SEND_RANK_DATA);
    // Forgets the base of the entry before. A change that arrives ahead of the new base is then
    // held, not drawn against an old maximum and old boxes.
    baseInfo_ = Json();
}

void snowmanRankView::showView(const Json& base) {
    if (!base.isTable()) return;
    baseInfo_ = base;
    fillWithMarkup(find("text_desc"), base["activityDesc"].asText(), kTextSize);
    fillWithMarkup(find("text_time"), base["timeDesc"].asText(), kTextSize);

    auto& list = find<ListView>("listView_award");
    list.removeAllItems();
    for (const Json& entry : base["entryList"]) {
        const Ref<Node> row = awardRow_->clone();
        row->find<Label>("txt_1").setString(entry["tipInfo"].asText());
        // The row has room for three.
        for (int k = 1; k <= kAwardSlots; ++k) {
            Node& slot = row->find(fmt::format("panel_item_{}", k));
            // Slots count from 1 and awards from 0. With two awards, the third reads as absent and
            // `panel_item_3` is hidden.
            const Json award = entry["award"][k - 1];
            slot.setVisible(award.present());
            if (award.present()) PrizeCell::showIn(slot, Prize::from(award), {.side = 56});
        }
        list.pushBackItem(row);
    }
    list.refreshView();
    // The held change is emptied as it is passed on, so it is used once. `baseInfo_` is set by
    // now, so `updateView` draws it and does not hold it again.
    if (heldChange_.present()) updateView(std::exchange(heldChange_, Json()));
}

void snowmanRankView::updateView(const Json& change) {
    if (!change.isTable()) return;
    if (baseInfo_.absent()) {
        // Only the latest change is kept; one held before is overwritten.
        heldChange_ = change;
        return;
    }
    const int64_t current = change["currentAllAreaTotalScore"].asInt64();
    const int64_t most = baseInfo_["maxAllAreaTotalScore"].asInt64();
    // 250 of 1000 gives 0.25. A total above the maximum stops at 1, and a maximum of 0 or less
    // gives 0 without dividing.
    const double share =
        most > 0 ? std::clamp(static_cast<double>(current) / static_cast<double>(most), 0.0, 1.0) : 0;
    auto& bar = find<ProgressBar>("LoadingBar_1");
    bar.setPercent(static_cast<float>(share * 100));
    // The text shows the totals unclamped, so 1200 of 1000 reads "1200/1000" beside a full bar.
    find<Label>("txt_percent").setString(fmt::format("{}/{}", current, most));
    Node& flag = bar.find("img_flag");
    // The flag is a child of the bar, so its x follows the bar's width: at 400 wide and a share of
    // 0.25 it stands at 100. Its height is kept.
    flag.setPosition({bar.getContentSize().width * static_cast<float>(share), flag.getPosition().y});

    const Json boxes = baseInfo_["totalPrizeBoxs"];
    for (int i = 1; i <= boxes.size(); ++i) {
        // Flags belong to boxes by position, not by `idx`. A box without a state gets -1.
        const Json state = change["totalScorePrizeFlag"][i - 1];
        drawBox(i, boxes[i - 1], state.present() ? state["flag"].asInt() : -1);
    }
    find<Label>("txt_myRank").setString(change["myScore"].asText("0"));
}

void snowmanRankView::drawBox(int position, const Json& box, int flag) {
    // A box for which the layout has no panel is skipped.
    Node* panel = find("img_bar_di").tryFind<Node>(fmt::format("panel_box_{}", position));
    if (!panel) return;
    panel->removeAllChildren();
    // Every redraw starts from an empty panel that takes no touches, so nothing of the former
    // state remains if the method returns early.
    panel->setTouchEnabled(false);
    const std::string_view clip = clipOf(flag);
    if (clip.empty()) return;
    Ref<Node> effect = createTimeline_repeatePlay("csb/Animation/singleCopy/SC_Box.csb", clip);
    if (!effect) return;
    // From the fourth box on, the effect keeps the pictures of its own layout.
    if (position <= static_cast<int>(std::size(kBoxPictures))) {
        effect->find<Sprite>("single_baoxiang_jin_4").setPicture(kBoxPictures[position - 1][0]);
        effect->find<Sprite>("single_baoxiang_jin_2_5").setPicture(kBoxPictures[position - 1][1]);
    }
    Node& shown = panel->addChild(effect);
    shown.centerInParent();
    // The click handlers outlive this call, so they capture these values and not the reference
    // `box`.
    const Json awards = box["award"], idx = box["idx"];
    // A box not yet earned shows its prizes and one that can be drawn asks for the claim. A box
    // already drawn shows its clip but gets no click.
    if (static_cast<BtnState>(flag) == BtnState::STATUS_NOT_DRAW) {
        panel->onClick(Sound::Click, unowned([awards] { doAction_showBoxItems(awards); }));
    } else if (static_cast<BtnState>(flag) == BtnState::STATUS_CAN_DRAW) {
        // The server is sent the box's `idx` from the base information, not its position on the
        // bar.
        panel->onClick(Sound::Click, unowned([idx] {
                           JsonMsg_postToGameServer(kModule, FUN_ID_DRAW_TOTAL_SCORE_PRIZE,
                                                    Json::object({{"idx", idx}}));
                       }));
    }
}

void snowmanRankView::updateRightView(const Json& ranks) {
    if (!ranks.isTable()) return;
    auto& list = find<ListView>("listView_name");
    list.removeAllItems();
    const Json order = ranks["orderlist"];
    find("img_tips").setVisible(order.empty());
    list.setVisible(!order.empty());
    for (const Json& entry : order) {
        const Ref<Node> row = rankRow_->clone();
        // The rank comes from the entry itself, not from its position in the list.
        const int rank = entry["idx"].asInt();
        auto& name = row->find<Label>("txt_name");
        name.setString(entry["rolename"].asText());
        name.setTextColor(MedalRow::placeColor(rank));
        row->find<Label>("txt_score").setString("积分：" + entry["score"].asText("0"));
        // Rank 2 shows `img_rank_2` alone and no number; rank 4 shows no medal and the number 4.
        for (int medal = 1; medal <= 3; ++medal)
            row->find(fmt::format("img_rank_{}", medal)).setVisible(rank == medal);
        auto& number = row->find<Label>("txt_rank");
        number.setVisible(rank > 3);
        number.setNumber(rank);
        list.pushBackItem(row);
    }
    list.refreshView();
}

void snowmanRankView::doAction_showBoxItems(const Json& awards) {
    UIRootView::addDialog(
        make<CommonRewardShowView>(RewardShowAction{.name = "确  认", .propsList = Prize::listFrom(awards)}));
}
