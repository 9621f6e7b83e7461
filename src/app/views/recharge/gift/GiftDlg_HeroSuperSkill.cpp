/*
 * Draws the dialog from two records in the shared recharge cache: each pack's configuration
 * (pictures, prices, items) and its changing status. openWindows asks for both and draws what the
 * cache already holds, and the replies registered in onOpen draw again from the cache. A status
 * pass runs updateTabBtnPos first, since it may move the focus in giftModuleIdx_, and only then
 * refresh_changeInfo, which reads that focus. Both halves end in refresh_rewardList, because the
 * rewards depend on the status as well as on the configuration.
 */
#include "app/views/recharge/gift/GiftDlg_HeroSuperSkill.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/RechargeCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_HERO_GODSKILL;
// Compared with the numbers in the server's rows, so the values must not be renumbered.
enum giftStatusType {
    STATUS_CANNOT_BUY = 0,
    STATUS_CAN_BUY = 1,
    STATUS_HAVE_BUY = 2,
    STATUS_CAN_DRAW = 3,
    STATUS_HAVE_DRAW = 4
};
constexpr float kStrikeOverhang = 50;
constexpr float kTabGap = 8;

RechargeCache& gifts() {
    return MainPlayerModelEx::getInstance().recharge();
}

// A row without a status counts as not buyable, which hides its tab.
int statusOf(const Json& row) {
    return row["status"].asInt(STATUS_CANNOT_BUY);
}

}  // namespace

void GiftDlg_HeroSuperSkill::openWindows(std::optional<int> pack) {
    UIRootView* layer = UIRootView::getInstance();
    if (!layer) return;
    GiftDlg_HeroSuperSkill* dialog = nullptr;
    for (const Ref<Node>& child : layer->getChildren()) {
        if (auto* open = dynamic_cast<GiftDlg_HeroSuperSkill*>(child.get()); open && open->isRunning())
            dialog = open;
    }
    if (!dialog) {
        const auto made = make<GiftDlg_HeroSuperSkill>();
        UIRootView::addSettingView(made);
        // The refreshes below look up nodes of the layout that onOpen loads, so a dialog that did
        // not start running is dropped here.
        if (!made->isRunning()) return;
        // The reference in `made` ends with this block; from here on the stage has to keep the
        // dialog alive.
        dialog = made.get();
    }
    // The configuration goes first: it sets the focus and the pin that the status pass then reads,
    // and the deposit that the rewards show.
    dialog->refreshViewByModuleSwitchID(pack, true);
    dialog->refreshChangeView(true);
}

void GiftDlg_HeroSuperSkill::onOpen() {
    JsonMsg_postToGameServer(kModule, HEROSUPERSKILL_FUN_ID::FUN_OPEN_HEROSUPERSKILLVIEW);
    addLayout(kLayout);
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    // Buys the pack whose price is drawn, not merely the focused one. Until a configuration has
    // been drawn giftIdx_ is -1 and the button does nothing.
    find("btn_buy").onClick(Sound::Click, guarded([this] {
                                if (giftIdx_ > 0) gifts().buyGift_HeroSuperSkill_byIdx(giftIdx_);
                            }));
    // The pin is released before the claim, so that the next status pass may move the focus on to
    // another pack.
    find("btn_get").onClick(Sound::Click, guarded([this] {
                                isTargetGift_ = false;
                                gifts().getGiftReward_HeroSuperSkill_byIdx(giftModuleIdx_);
                            }));
    for (int tab = 1; tab <= kPacks; ++tab) {
        // The loop's `tab` is captured by value, so each button keeps its own number. A tap on the
        // focused tab asks the server for nothing.
        find(fmt::format("Panel_Gift_Btn/Panel_{}", tab)).onClick(Sound::Tab, guarded([this, tab] {
                                                                      if (tab != giftModuleIdx_) choose(tab);
                                                                  }));
    }
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    onReply(kModule, HEROSUPERSKILL_FUN_ID::FUN_BASE_INFO, guarded([this] {
                if (const Json row = gifts().getGiftBaseInfo_HeroSuperSkill_byIdx(giftModuleIdx_);
                    row.present())
                    refresh_giftInfo(row);
            }));
    // The result of the tab pass must be checked: after false the dialog has closed and there is
    // no focused pack to draw.
    onReply(kModule, HEROSUPERSKILL_FUN_ID::FUN_CHG_INFO, guarded([this] {
                const Json list = gifts().getGiftChangeInfo_HeroSuperSkill_byIdx();
                if (updateTabBtnPos(list)) refresh_changeInfo(list);
            }));
}

// The pin is set here because refreshViewByModuleSwitchID fills it only while it is unset; a false
// left by a claim would otherwise let the tab pass override the player's choice.
void GiftDlg_HeroSuperSkill::choose(int pack) {
    isTargetGift_ = true;
    openWindows(pack);
}

void GiftDlg_HeroSuperSkill::refreshViewByModuleSwitchID(std::optional<int> pack, bool ask) {
    // Tests whether the optional is empty, not whether it holds false. The first call decides: a
    // named pack pins the focus, no pack leaves it free. A later automatic move also passes a pack
    // but does not turn a stored false into a pin.
    if (!isTargetGift_) isTargetGift_ = pack.has_value();
    giftModuleIdx_ = pack.value_or(1);
    if (!pack) {
        // No row matches; the tab pass chooses. The configuration is still asked for.
        gifts().getGiftBaseInfo_HeroSuperSkill_byIdx(0, ask);
        return;
    }
    if (const Json row = gifts().getGiftBaseInfo_HeroSuperSkill_byIdx(*pack, ask); row.present())
        refresh_giftInfo(row);
}

void GiftDlg_HeroSuperSkill::refreshChangeView(bool refresh) {
    const Json list = gifts().getGiftChangeInfo_HeroSuperSkill_byIdx({}, refresh);
    // A status list that has not arrived is skipped, because updateTabBtnPos would read it as no
    // pack on offer and close the dialog.
    if (list.isArray() && updateTabBtnPos(list)) refresh_changeInfo(list);
}

bool GiftDlg_HeroSuperSkill::updateTabBtnPos(const Json& list) {
    Node& column = find("Panel_Gift_Btn");
    // The anchor is at each tab's top centre, so `top` is the upper edge of the next shown tab. In
    // a column 400 high with tabs 100 high, they stand at 400, 292 and 184; a hidden tab takes no
    // room.
    float top = column.getContentSize().height;
    std::optional<int> first, claimable, unclaimed;
    bool focusedClaimed = false, focusedHidden = true;
    for (int i = 1; i <= kPacks; ++i) {
        Node& tab = column.find(fmt::format("Panel_{}", i));
        const Json row = list[i - 1];
        const int status = statusOf(row);
        const bool shown = status != STATUS_CANNOT_BUY;
        tab.setVisible(shown);
        tab.find("img_hasNew_1").setVisible(status == STATUS_CAN_DRAW);
        if (!shown) continue;
        tab.setAnchorPoint({0.5F, 1});
        tab.setPosition({column.getContentSize().width / 2, top});
        top -= tab.getContentSize().height + kTabGap;
        // The row's own idx is the pack number; its place in the list stands in when the field is
        // missing.
        const int idx = row["idx"].asInt(i);
        if (!first) first = idx;
        if (!claimable && status == STATUS_CAN_DRAW) claimable = idx;
        if (!unclaimed && status != STATUS_HAVE_DRAW) unclaimed = idx;
        if (idx == giftModuleIdx_) {
            focusedHidden = false;
            focusedClaimed = status == STATUS_HAVE_DRAW;
        }
    }
    if (!first) {
        close();
        return false;
    }
    // A pinned focus stays as long as its tab is shown. Otherwise a claimable pack wins, then, if
    // the focused one is already claimed, the first unclaimed, then the first shown. Statuses 4,
    // 1, 3 lead to pack 3; statuses 4, 1, 2 with pack 1 focused lead to pack 2.
    if (!isTargetGift_.value_or(false) || focusedHidden) {
        const int focus = claimable ? *claimable : (focusedClaimed && unclaimed ? *unclaimed : *first);
        refreshViewByModuleSwitchID(focus, false);
    }
    return true;
}

void GiftDlg_HeroSuperSkill::refresh_giftInfo(const Json& row) {
    const int k = row["idx"].asInt(1);
    giftIdx_ = k;
    // Suffix 2 is the selected look: for k = 2 the tabs take 1_1, 2_2 and 3_1.
    for (int i = 1; i <= kPacks; ++i) {
        find<Sprite>(fmt::format("Panel_Gift_Btn/Panel_{}/Image_title", i))
            .setPicture(fmt::format("ui_HeroSuperSkill_paging_{}_{}.png", i, i == k ? 2 : 1));
    }
    // A pack without a background picture in the theme keeps the one shown before.
    if (const std::string picture = fmt::format("ui_HeroSuperSkill_bg_{}.png", k);
        Theme::getInstance().hasPicture(picture))
        find<Sprite>("img_giftPic").setPicture(picture);
    find<Sprite>("img_giftTitle").setPicture(fmt::format("ui_HeroSuperSkill_title_{}.png", k));
    const std::string days = row["ybbackday"].asText("1");
    for (int i = 1; i <= kPacks; ++i) {
        Node& tips = find(fmt::format("img_giftTips_{}", i));
        tips.setVisible(i == k);
        tips.find<AtlasLabel>("AtlasLabel_1").setString(row["ratio"].asText("1"));
        tips.find<AtlasLabel>("AtlasLabel_2").setString(row["rationvalue"].asText("1"));
        tips.find<AtlasLabel>("AtlasLabel_day_1").setString(days);
    }
    find<AtlasLabel>("AtlasLabel_day").setString(days);

    const int64_t price = row["price"].asInt64(1);
    auto& former = find<Label>("buyInfo_1/lab_buyMoney");
    // Without a former price the current one is shown in its place.
    former.setString(std::to_string(row["srcprice"].asInt64(price)));
    Node& slash = find("buyInfo_1/img_slash");
    // Measured after the text is set, since the stroke follows the width of the number: a label 80
    // wide gets a stroke of 130.
    slash.setContentSize({former.getContentSize().width + kStrikeOverhang, slash.getContentSize().height});
    find<Label>("buyInfo_2/lab_buyMoney").setString(std::to_string(price));
    find<Label>("buyInfo_2/lab_buyInfo").setString("押金：");
    // Must be stored before refresh_rewardList below, which shows it as the ingots to be returned.
    deposit_ = price;

    auto& tip = find<Label>("txt_tips");
    const int needVip = row["needvip"].asInt();
    tip.setVisible(needVip > 0);
    if (needVip > 0) {
        Label_setColorString(tip, {{"需达到", GameColorDefine::Color_6},
                                   {fmt::format("皇族特权{}", needVip), GameColorDefine::Green_1},
                                   {"可以购买！", GameColorDefine::Color_6}});
    }
    refresh_rewardList();
}

void GiftDlg_HeroSuperSkill::refresh_changeInfo(const Json& list) {
    const Json row = list[giftModuleIdx_ - 1];
    // Without a status row the buttons stay as they are and only the rewards are redrawn.
    if (row.absent()) return refresh_rewardList();
    const int status = statusOf(row);
    // Each of these four belongs to one status, so at most one is visible, and none for
    // STATUS_CANNOT_BUY.
    find("panel_buy").setVisible(status == STATUS_CAN_BUY);
    find("lab_time").setVisible(status == STATUS_HAVE_BUY);
    find("btn_get").setVisible(status == STATUS_CAN_DRAW);
    find("Image_got").setVisible(status == STATUS_HAVE_DRAW);

    auto& time = find<Label>("lab_time");
    // Runs under every status, though the label shows only while the deposit is held. A negative
    // remaining time counts as zero.
    CountdownLabel::run(time, std::max<int64_t>(row["lefttime"].asInt64(), 0), guarded([this](int64_t left) {
                            Label_setColorString(find<Label>("lab_time"),
                                                 {{"领取元宝倒计时：", GameColorDefine::Color_6},
                                                  {Time_sencondToDDHHMMSS(left), GameColorDefine::White}});
                        }),
                        {}, CountdownForm::EveryFrame);
    refresh_rewardList();
}

// Before the deposit the list shows the pack's items; from then on it shows one shining cell with
// the ingots to claim back. A deposit of 500 gives a single CI_ID_YB cell of 500.
void GiftDlg_HeroSuperSkill::refresh_rewardList() {
    Node& list = find("listview_gift");
    const int status = statusOf(gifts().getGiftChangeInfo_HeroSuperSkill_byIdx(giftModuleIdx_));
    const bool deposited =
        status == STATUS_HAVE_BUY || status == STATUS_CAN_DRAW || status == STATUS_HAVE_DRAW;
    find("lab_giftContentTitle").setVisible(!deposited);
    Json items = Json::array();
    if (deposited) {
        items.push(Json::object({{"id", CommonItemID::CI_ID_YB}, {"num", deposit_}, {"hot", 1}}));
    } else {
        items = gifts().getGiftBaseInfo_HeroSuperSkill_byIdx(giftModuleIdx_)["items"];
    }
    list.removeAllChildren();
    int number = 0;
    for (const Json& item : items) {
        const Prize prize = Prize::from(item);
        // An item that the static data lacks gets no cell and no number: if the second of three is
        // unknown, the cells are gift_1 and gift_2.
        if (!LocalDataManager::getInstance().lookupItemInfo(prize.id)) continue;
        auto& cell = list.add<PrizeCell>(prize);
        cell.setName(fmt::format("gift_{}", ++number));
        if (item["hot"] != 1) continue;
        if (const Ref<Node> shine = createTimeline_repeatePlay("csb/Animation/daojuliuguang/daojuliuguang")) {
            shine->setPosition(cell.getContentSize().center());
            cell.addChild(shine);
        }
    }
    list.arrange();
}
