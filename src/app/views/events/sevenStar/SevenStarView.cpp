/*
 * Asks the server for the base config and the change info on opening, and draws the view from
 * their replies. The base config is only kept, for the day total and the tips; each change info
 * that is a table replaces change_ and redraws everything through refreshView(). That works out
 * the lit stars, the two buttons and the step, then hands the buff's time, the tip and the prizes
 * to their own methods. The buttons change nothing here themselves: they send a message, and a
 * claim shows once the next change info arrives.
 */
#include "app/views/events/sevenStar/SevenStarView.h"

#include <fmt/core.h>
#include <array>

#include "app/Format.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/UIRootView.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

namespace {

using enum SEVENSTAR_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_CONTINUE_RECHARGE;
constexpr std::string_view kName = "SevenStarView";
constexpr int kStars = 7;
constexpr int kDefaultTotalDay = 7;
constexpr float kTipFontSize = 16, kTipMargin = 10;
constexpr float kPrizeSide = 85;
// Values of draw_prize_flag: Nothing shows the recharge button, CanDraw the claim button, and
// Drawn neither.
enum DrawFlag { Nothing = 0, CanDraw = 1, Drawn = 2 };

/// Where the tip for star n stands in the star area, and where its arrow points from.
struct TipPlace {
    float x, y;
    bool lowerArrow;
    float arrowX;
};
// Star n is at index n - 1. A lower arrow is turned by 180 degrees and sits near the bubble's
// bottom edge.
constexpr std::array<TipPlace, kStars> kTipPlaces = {{{136, 352, true, 95},
                                                      {240, 418, true, 121},
                                                      {402, 332, false, 90},
                                                      {529, 338, false, 110},
                                                      {650, 350, true, 56},
                                                      {743, 246, false, 97},
                                                      {752, 390, false, 110}}};
constexpr float kUpperArrowY = 66, kLowerArrowY = 16;
/// The bubble as laid out holds one line of tip; a tip needs this much of its picture above it.
constexpr float kBubblePad = 6;

}  // namespace

SevenStarView::SevenStarView() : Window({.closesOnGotoMainScene = false}) {
    setName(std::string(kName));
}

Ref<SevenStarView> SevenStarView::create() {
    // The root's child of this name is the sole record of an open view, so the constructor has to
    // set the same kName. Without a root the view is made all the same.
    const UIRootView* root = UIRootView::getInstance();
    if (root && root->getChildByName(kName)) return {};
    return make<SevenStarView>();
}

void SevenStarView::onOpen() {
    totalDay_ = 0;
    change_ = Json();
    // Both handlers are in place before the requests go out. This one redraws nothing: the total
    // and the tips are read at the next change info, so the base config is asked for first.
    onReply(kModule, FUNC_ID_SEND_BASECONFIG, guarded([this](const Json& base) {
                tipInfoList_ = base["tipinfolist"];
                totalDay_ = base["totalday"].asInt(kDefaultTotalDay);
            }));
    onReply(kModule, FUNC_ID_SEND_CHGINFO, guarded([this](const Json& change) {
                if (!change.isTable()) return;
                change_ = change;
                refreshView();
            }));
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASECONFIG);
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_CHGINFO);

    addLayout("csb/reward/sevenStar.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_recharge").onClick(Sound::Click, [] { onRechargeBtnEvent(); });
    find("btn_get").onClick(Sound::Click, [] { onGetBtnEvent(); });
    // There are six lines for seven stars, so the index stops short of kStars here and in
    // refreshView().
    for (int i = 1; i < kStars; ++i) find(fmt::format("line_{}", i)).setVisible(false);
    showBuff(false);
    find("panel_tips").setVisible(false);
}

void SevenStarView::onRechargeBtnEvent() {
    // The recharge frame opens over the stars, which stay.
    postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
               Json::object({{"isCloseOtherDlg", false}, {"panelID", PanelID::RechargePanel}}));
}

void SevenStarView::onGetBtnEvent() {
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_DRAWPRIZE);
}

void SevenStarView::refreshView() {
    startBuffCountdown(change_["buff_left_time"].asInt64());

    const int before = change_["pre_recharge_day"].asInt();
    const int64_t today = change_["curr_recharge"].asInt64(), need = change_["need_recharge"].asInt64();
    const bool todayDone = today >= need;
    auto& recharge = find<Button>("btn_recharge");
    recharge.setVisible(!todayDone);
    // Today counts as a star as soon as its target is met: 2 earlier days and 30 of 30 today give
    // 3. The cap holds it at 7 when all seven days came before.
    const int lit = std::min(before + (todayDone ? 1 : 0), kStars);

    find<Label>("lab_day").setString(fmt::format("{}/{}星", lit, totalDay_));
    find<Label>("lab_recharge").setString(fmt::format("{}/{}元(零点重置)", today, need));
    find<Label>("lab_need").setString(fmt::format("需充值{}元", need));

    auto& get = find<Button>("btn_get");
    // A missing flag becomes -1 and matches no case: the recharge button then keeps the state set
    // above from today's sum, and the claim button stays as it was. Nothing shows the recharge
    // button even when today's target is met.
    switch (change_["draw_prize_flag"].asInt(-1)) {
        case Nothing:
            recharge.setVisible(true);
            get.setVisible(false);
            break;
        case CanDraw:
            recharge.setVisible(false);
            get.setVisible(true);
            get.setEnabled(true);
            break;
        case Drawn:
            recharge.setVisible(false);
            get.setVisible(false);
            get.setEnabled(false);
            break;
        default: break;
    }

    const int flag = change_["draw_prize_flag"].asInt();
    // Unlike lit, the step moves on only when the server's flag agrees. With 2 earlier days and
    // the target met, CanDraw gives 3 and so the tip of star 4, while Nothing gives 2 and the tip
    // of star 3.
    const int step = before + (todayDone && (flag == CanDraw || flag == Drawn) ? 1 : 0);

    for (int i = 1; i <= kStars; ++i) {
        auto& star = find<Sprite>(fmt::format("star_{}", i));
        if (i <= before) {
            star.removeAllChildren();
            star.setPicture("ui_character_btn_open_1.png");
            if (i < kStars) find(fmt::format("line_{}", i)).setVisible(true);
        } else if (i == before + 1) {
            // Every change info runs this again, so the former glow has to go first or the
            // animations would pile up. After seven earlier days no star matches, and none glows.
            star.removeAllChildren();
            Node& glow =
                star.addChild(createTimeline_repeatePlay("csb/Animation/beidouqixing/beidouqixing.csb"));
            glow.centerInParent();
            if (todayDone) star.setPicture("ui_character_btn_open_1.png");
        }
    }

    // The box closes up over the text, which its column centres under the heading.
    fillWithMarkupFitted(find("panel_desc"), change_["ext_ability_desc"].asText(), kTipFontSize,
                         kTipFontSize);
    showTip(step);
    showPrizes(change_["curr_step_prize_list"]);
}

// The first tick runs at once, so the time shows without a second's wait. With 2 seconds and ticks
// a whole second apart, the label reads 2, then 1, and the next tick hides the buff. A former
// timer is cancelled first, or two would count down the same buffLeft_.
void SevenStarView::startBuffCountdown(int64_t seconds) {
    countDown_.cancel();
    buffLeft_ = seconds;
    if (buffLeft_ <= 0) return showBuff(false);
    const auto tick = [this](double elapsed) {
        if (buffLeft_ <= 0) return showBuff(false);
        find<Label>("lab_time").setString(Time_sencondToDDHHMMSS(buffLeft_));
        buffLeft_ = std::max<int64_t>(buffLeft_ - static_cast<int64_t>(elapsed), 0);
        showBuff(true);
    };
    countDown_ = every(1, guarded(tick));
    tick(1);
}

void SevenStarView::showBuff(bool running) {
    find<Button>("btn_recharge").setTitleText(running ? "永久获取" : "前往充值");
    for (const char* label : {"lab_need", "lab_buffTip", "lab_time"}) find(label).setVisible(running);
}

void SevenStarView::showTip(int step) {
    Node& bubble = find("panel_tips");
    // The tip is for the star after the step, and a negative step falls back to star 1. Step 7
    // gives 8, which hides the bubble and never reaches kTipPlaces.
    const int n = std::max(step + 1, 1);
    const Json tip = tipInfoList_[n - 1];
    if (tip.absent() || n > kStars) return bubble.setVisible(false);
    bubble.setVisible(true);
    Node& holder = bubble.find("node_tip");
    holder.removeAllChildren();
    const Ref<HTMLLabel> text =
        HTMLLabel::create(tip.asText(), {bubble.getContentSize().width - kTipMargin, 0}, kTipFontSize);
    text->setAnchorPoint({0, 0});
    holder.addChild(text);

    // A tip of more lines grows the bubble away from its star, so that its arrow points where it would for
    // one line and stands clear of the text.
    if (!laidOutTipHeight_) laidOutTipHeight_ = bubble.getContentSize().height;
    const float height =
        std::max(*laidOutTipHeight_, holder.getPosition().y + text->getContentSize().height + kBubblePad);
    const float grown = height - *laidOutTipHeight_;
    bubble.setContentSize({bubble.getContentSize().width, height});

    const TipPlace& place = kTipPlaces[static_cast<size_t>(n - 1)];
    // Under an upper arrow the bubble moves down by what it grew, scaled because its position is
    // in its parent's units. For star 3, grown by 20 at scale 1, y goes from 332 to 312 and the
    // arrow from 66 to 86, so the arrow still stands at 398.
    const float below = place.lowerArrow ? 0 : grown * bubble.getScaleY();
    bubble.setPosition({place.x, place.y - below});
    Node& arrow = bubble.find("img_arrow");
    arrow.setPosition({place.arrowX, place.lowerArrow ? kLowerArrowY : kUpperArrowY + grown});
    arrow.setRotation(place.lowerArrow ? 180 : 0);
}

void SevenStarView::showPrizes(const Json& prizes) {
    Node& list = find("list_prize");
    list.removeAllChildren();
    // Cells are placed by their centres: 42.5, 135.5, 228.5 and so on, which leaves 8 between
    // frames.
    float x = kPrizeSide / 2;
    for (const Json& record : prizes) {
        Ref<Node> cell = make<Node>();
        cell->setContentSize({kPrizeSide, kPrizeSide});
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition({x, list.getContentSize().height / 2});
        x += kPrizeSide + 8;
        list.addChild(cell);
        // An item that the static data lacks leaves an empty frame that still answers a tap.
        PrizeCell::showIn(*cell, Prize::from(record), {.side = 76});
    }
}
