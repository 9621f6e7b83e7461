/*
 * Fills the panels of the server-merge window from window.state(). A builder asks window.panelOf
 * for its node, stops on null, and otherwise resets what an earlier drawing left before it writes
 * the new state, so it can run again. Taps change nothing locally: they post a claim or purchase
 * through post, or open another view, and a new look comes with a later drawing. Recharge and
 * consumption share createTwinPanel, told apart by a TwinKind; createDoublePanel draws nothing.
 */
#include "app/views/activities/merge/HeFuActivityPanels.h"

#include <fmt/core.h>

#include "app/views/activities/merge/HeFuActivityInfoView.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/UIRootView.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Activities.h"

namespace {

using Merge = HeFuActivityInfoView;
using enum HEFU_ACTIVITY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_COMBINE_SERVER_ACTIVITY;
constexpr int kStages = 6, kEffectTag = 7;

// The key differs by function: the all-people gifts send "idx", while the limited gifts and the
// recharge and consumption rows send "id".
void post(HEFU_ACTIVITY_FUNCID function, const char* key, int value) {
    JsonMsg_postToGameServer(kModule, function, Json::object({{key, value}}));
}

// A redraw reuses the panel's list, so the old rows must go first or they would pile up. Callers
// push their rows and then call refreshView themselves.
ListView& emptiedList(Node& panel, const char* name, float gap) {
    auto& list = panel.find<ListView>(name);
    list.removeAllItems();
    list.setScrollBarEnabled(false);
    list.setItemsMargin(gap);
    return list;
}

}  // namespace

// What sets recharge and consumption apart. info and amount are pointers to members, so a kind
// holds no player data and can be a static constant: createTwinPanel applies them to the state of
// the window it is given. before and after enclose the missing amount in a row's tip.
struct HeFuActivityPanels::TwinKind {
    int id;
    Json Merge::State::*info;
    int64_t Merge::State::*amount;
    const char* before;
    const char* after;
    HEFU_ACTIVITY_FUNCID draw;
    PanelID goTo;
};

void HeFuActivityPanels::createDoublePanel(HeFuActivityInfoView& /*window*/) {}

void HeFuActivityPanels::createAllGiftPanel(HeFuActivityInfoView& window) {
    Node* panel = window.panelOf(Merge::COMBINE_SERVER_ACTIVITY_ID_ALL_GIFTS);
    if (!panel) return;
    const Merge::State& state = window.state();
    const int64_t stage = state.currIdx;
    // Six stages map to 5, 20, 35, 50, 65 and 80 percent: stage 3 gives 5 + 2 * 15 = 35. A value
    // outside 1 to 6, 0 included, fills the bar.
    panel->find<ProgressBar>("LoadingBar_stage")
        .setPercent(stage >= 1 && stage <= kStages ? 5 + static_cast<float>(stage - 1) * 15 : 100);
    bool claimable = false;
    int place = 0;
    for (const Json gift : state.allGiftsInfo) {
        // Gifts match sprites by order, not by idx: the first goes to img_status_1. place moves on
        // even when a sprite is missing, so later gifts keep their slots.
        auto* status = dynamic_cast<Sprite*>(panel->tryFind(fmt::format("img_status_{}", ++place)));
        if (!status) continue;
        // The sprites outlive a drawing, so picture, opacity and touch are reset first; otherwise
        // a box made transparent as claimable or locked as claimed would stay so.
        auto& box = status->find<Sprite>("img_box");
        box.setPicture("ui_single_case03_2.png");
        box.setOpacity(255);
        box.setLocalZOrder(1);
        box.setTouchEnabled(true);
        const int idx = gift["idx"].asInt(), flag = gift["flag"].asInt(-1);
        // The handler keeps the flag of this drawing, so whether the prize view offers a claim
        // changes only when the panel is drawn again.
        box.onClick(Sound::Close, unowned([prizes = window.getPrizeList(idx), idx, flag] {
                        doAction_showBoxItems(prizes, idx, flag);
                    }));
        // Found by its tag, an effect from an earlier drawing is shown or hidden again rather than
        // added a second time.
        Node* effect = status->getChildByTag(kEffectTag);
        if (flag == Merge::STATUS_CAN_DRAW) {
            claimable = true;
            status->setPicture("ui_hefu_lingqu_1.png");
            box.setOpacity(0);  // only the effect shows
            if (!effect) {
                if (const Ref<Node> made = createTimeline_repeatePlay(
                        "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangC_UI")) {
                    effect = &status->addChild(made, 0, kEffectTag);
                    effect->setPosition(box.getPosition());
                }
            }
            if (effect) effect->setVisible(true);
        } else if (flag == Merge::STATUS_NOT_DRAW || flag == Merge::STATUS_HAVE_DRAW) {
            const bool claimed = flag == Merge::STATUS_HAVE_DRAW;
            status->setPicture(claimed ? "ui_hefu_lingqu_3.png" : "ui_hefu_lingqu_2.png");
            if (claimed) {
                box.setPicture("ui_single_case03_3.png");
                box.setTouchEnabled(false);
            }
            if (effect) effect->setVisible(false);
        }
    }
    auto& claimAll = panel->find<Button>("btn_claimAll");
    claimAll.setEnabled(claimable);
    claimAll.setTitleText(claimable ? "领取奖励" : "已领取");
    // Index 0 is sent for the whole set; a single box sends its own idx through the same function.
    claimAll.onClick(Sound::Click, [] { post(FUNC_ID_SEND_ALL_GIFTS_DRAW, "idx", 0); });
}

// The view also opens for a gift that can't be claimed, with its button disabled. The callback
// needs only idx, not the prizes or the window.
void HeFuActivityPanels::doAction_showBoxItems(const Json& prizes, int idx, int flag) {
    UIRootView::addCommonRewardView(make<CommonRewardShowView>(
        RewardShowAction{.name = "领  取",
                         .enabled = flag == Merge::STATUS_CAN_DRAW,
                         .callBackAction = unowned([idx] { post(FUNC_ID_SEND_ALL_GIFTS_DRAW, "idx", idx); }),
                         .propsList = Prize::listFrom(prizes)}));
}

void HeFuActivityPanels::createLimitGiftPanel(HeFuActivityInfoView& window) {
    Node* panel = window.panelOf(Merge::COMBINE_SERVER_ACTIVITY_ID_LIMIT_BUY);
    if (!panel) return;
    ListView& list = emptiedList(*panel, "ListView_gifts", 6);
    const Ref<Node> layout = loadLayout("csb/Activity/HeFuActivity_LimitGift_Item.csb");
    for (const Json gift : window.state().limitBuyInfo) {
        const Ref<Node> row = layout->clone();
        row->setName(fmt::format("gift_{}", gift["id"].asInt()));
        row->find<Sprite>("img_gift").setPicture(itemPicture(gift["pic"].asInt()));
        row->find<Label>("lab_name").setString(gift["name"].asText());
        row->find<Label>("lab_tip").setString(gift["tipinfo"].asText());
        row->find<Label>("lab_price").setNumber(gift["needyb"].asInt64());
        auto& buy = row->find<Button>("btn_buy");
        // A gift without a flag yet counts as bought.
        const bool open = gift["flag"].present() && gift["flag"] == Merge::STATUS_CAN_DRAW;
        buy.setEnabled(open);
        buy.setTitleText(open ? "立即抢购" : "已购买");
        // A tap only asks the gift's own question; the purchase is posted from the callback handed
        // to cancelAndConfirm. Question and id are copied out of the gift, as both handlers run
        // after the loop has ended.
        buy.onClick(Sound::Click, unowned([question = gift["tishi"].asText(), id = gift["id"].asInt()] {
                        MessageBoxView::showMessageBoxView(
                            {.text = question, .buttonsInfo = cancelAndConfirm(unowned([id] {
                                                   post(FUNC_ID_SEND_LIMITBUY_DRAW, "id", id);
                                               }))});
                    }));
        list.pushBackItem(row);
    }
    list.refreshView();
}

void HeFuActivityPanels::createRechargePanel(HeFuActivityInfoView& window) {
    static const TwinKind kRecharge{Merge::COMBINE_SERVER_ACTIVITY_ID_RECHARGE,
                                    &Merge::State::rechargeInfo,
                                    &Merge::State::currRechargeNum,
                                    "再充值",
                                    "元可领",
                                    FUNC_ID_SEND_RECHARGE_DRAW,
                                    PanelID::RechargePanel};
    createTwinPanel(window, kRecharge);
}

void HeFuActivityPanels::createConsumePanel(HeFuActivityInfoView& window) {
    static const TwinKind kConsume{Merge::COMBINE_SERVER_ACTIVITY_ID_CONSUME,
                                   &Merge::State::consumeInfo,
                                   &Merge::State::currConsumeNum,
                                   "再消费",
                                   "元宝可领",
                                   FUNC_ID_SEND_CONSUME_DRAW,
                                   PanelID::ShopPanel};
    createTwinPanel(window, kConsume);
}

void HeFuActivityPanels::createTwinPanel(HeFuActivityInfoView& window, const TwinKind& kind) {
    Node* panel = window.panelOf(kind.id);
    if (!panel) return;
    ListView& list = emptiedList(*panel, "ListView_rows", 6);
    const Merge::State& state = window.state();
    // info picks the reply for this kind. Without an entryList the list stays empty.
    const Json rows = (state.*kind.info)["entryList"];
    if (rows.absent()) return;
    const int64_t amount = state.*kind.amount;
    for (const Json entry : rows) {
        auto& row = list.pushBackItem(make<ClaimRow>("Activity/HeFuRechargeCell"));
        const int idx = entry["idx"].asInt();
        row.setName(fmt::format("row_{}", idx));
        row.find<Label>("lab_desc").setString(entry["tipInfo"].asText());
        row.setPrizes(Prize::listFrom(entry["award"]), {.side = 64});
        const int flag = entry["btnflag"].asInt(-1);
        // A flag outside the three statuses falls through to None rather than being taken for one
        // of them.
        row.setLook(flag == Merge::STATUS_CAN_DRAW    ? ClaimLook::Claim
                    : flag == Merge::STATUS_NOT_DRAW  ? ClaimLook::Go
                    : flag == Merge::STATUS_HAVE_DRAW ? ClaimLook::Claimed
                                                      : ClaimLook::None);
        auto& tip = row.find<Label>("lab_tip");
        tip.setVisible(flag == Merge::STATUS_NOT_DRAW);
        // The tip names what is still missing: with a checkValue of 500 and an amount of 320, a
        // recharge row reads 再充值180元可领. The text is set whatever the flag, but shows only for
        // STATUS_NOT_DRAW.
        if (entry["checkValue"].present())
            tip.setString(
                fmt::format("{}{}{}", kind.before, entry["checkValue"].asInt64() - amount, kind.after));
        row.onClaim(unowned([draw = kind.draw, idx] { post(draw, "id", idx); }));
        row.onGo(unowned([panelID = kind.goTo] {
            postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                       Json::object({{"panelID", panelID}, {"isCloseOtherDlg", false}}));
        }));
    }
    list.refreshView();
}

void HeFuActivityPanels::createVlgPanel(HeFuActivityInfoView& window) {
    Node* panel = window.panelOf(Merge::COMBINE_SERVER_ACTIVITY_ID_VLG);
    if (!panel) return;
    ListView& list = emptiedList(*panel, "ListView_prizes", 70);
    for (const Json award : window.state().vlgAwards) {
        Prize prize = Prize::from(award);
        // listFrom serves as a filter for this one award: if it drops the award, no cell is made.
        if (Prize::listFrom(Json::array({award})).empty()) continue;
        prize.bind = award["bind"] != 0;  // a prize that says nothing is bound
        auto& cell = list.pushBackItem(make<PrizeCell>(prize));
        if (const Ref<Node> shine =
                createTimeline_repeatePlay("csb/Animation/daojuliuguang/daojuliuguang.csb")) {
            cell.addChild(shine, 10);
        }
    }
    list.refreshView();
}
