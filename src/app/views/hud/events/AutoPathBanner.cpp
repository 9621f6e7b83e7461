/*
 * Keeps a banner on screen while automatic path finding is switched on, and lets a click on it use
 * a flying shoe. A switch message makes or removes the banner; a new one is filled from the stored
 * module info, then a query goes to the server and a widget callback redraws it from later info.
 * The click handler reads the count from that same module info to decide whether to follow up with
 * an offer.
 */
#include "app/views/hud/events/AutoPathBanner.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Game_UserDefault.h"
#include "app/views/common/Effects.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/floating/FloatDialog.h"
#include "app/views/stage/ModuleInfo.h"
#include "app/views/stage/Panels.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/WorldLocal.h"

namespace {

// As a count, -1 picks the other shoe picture and hides the "X n" label, which needs a count of 0
// or more.
constexpr int kUnlimited = -1;
/// Stands for the count while the walk has no target that a shoe could reach.
constexpr int kNoTarget = -2;
constexpr int kFewShoes = 10;
constexpr int kLastHintLevel = 30;
constexpr int kFlyingShoesItemID = 6007;
constexpr float kHintLift = 18;
/// Centred, over the banner.
constexpr Vec2 kOfferPlace{0.5, 159};

Json shoesInfo() {
    return ModuleInfo::getInstance().getModuleInfo(ModuleID::MODULE_ID_FLYINGSHOES);
}

void showShoeIcon(Node& holder, int count) {
    holder.removeAllChildren();
    // Only kNoTarget (-2) and lower values stop here, after the holder has been emptied, so no
    // icon from an earlier call stays behind.
    if (count < kUnlimited) return;
    Sprite& shoe = holder.add<Sprite>(count == kUnlimited ? "itm0002.png" : "itm0001.png");
    shoe.setContentSize(holder.getContentSize());
    shoe.centerInParent();
    if (MainPlayerModel::getInstance().getLevel() > kLastHintLevel) return;
    holder.addChild(createTimeline_repeatePlay("csb/Animation/autoPathFinding/autoPathFindingTips.csb"))
        .setPosition({holder.getContentSize().width, holder.getContentSize().height + kHintLift});
}

// Runs for the first fill and again for each info the widget callback brings. Info without a count
// leaves the banner as it is.
void changeModule(const Node& banner, Json info) {
    if (!info.has("count")) return;
    int count = info["count"].asInt();
    Label& label = banner.find<Label>("count");
    label.setVisible(count >= 0);
    label.setString(fmt::format("X {}", count));

    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // The label has been set by now and keeps the real number: with 5 shoes and no target it still
    // reads "X 5", while the icon goes and the touch panel is turned off.
    if (player.getPathFindingTargetName().empty() && player.getFindPathType() == FindPathType::Place) {
        count = kNoTarget;
        info.set("count", count);
    }
    showShoeIcon(banner.find("icon"), count);
    banner.find("touchPanel").setTouchEnabled(count != kNoTarget);
}

void offerStore() {
    MessageBoxView::showMessageBoxView(
        {.text = "小飞鞋数量不足，是否前往商城购买？",
         .buttonsInfo = {{"取  消"},
                         {"确  认", [] { openPanel(PanelID::ShopPanel, kFlyingShoesItemID, true); }}}});
}

}  // namespace

void AutoPathBanner::onEnter() {
    onLocal<LM_SwitchState>(LocalMsgID::LM_AUTO_PATHFIND_STATE_UPDATE,
                            &AutoPathBanner::onPathFindingStateUpdate);
}

void AutoPathBanner::onPathFindingStateUpdate(const LM_SwitchState& state) {
    if (!state.getIsSwitchOn()) {
        autoPathFindAnimationNode_.hide();
        return;
    }
    Node* banner = autoPathFindAnimationNode_.show();
    // show() gives null when the banner is already up, so a repeated switch-on neither binds the
    // click again nor sends another query.
    if (!banner) return;
    banner->find("touchPanel").onClick(guarded(&AutoPathBanner::useFlyingShoes));
    changeModule(*banner, shoesInfo());
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_FLYINGSHOES, MODULE_FLYINGSHOES_FUNCTION::SEND_QUERYINFO,
                             Json::object());
    ModuleInfo::getInstance().addModuleWidget(
        ModuleID::MODULE_ID_FLYINGSHOES, *banner,
        banner->guarded([banner](const Json& info) { changeModule(*banner, info); }));
}

void AutoPathBanner::useFlyingShoes() {
    Game_UserDefault::set("hitFlyShoes", 1);
    MainPlayerModel::getInstance().usingFlyingShoes();
    // A missing count reads as unlimited, which makes neither offer.
    const int count = shoesInfo()["count"].asInt(kUnlimited);
    // With 0 shoes the first click brings the offer of unlimited shoes, and later clicks fall
    // through to the store. With 1 to 10 shoes later clicks offer nothing more.
    if (count >= 0 && count <= kFewShoes && !hasOpenFloatDlg_flyShoes_) {
        offerUnlimitedShoes();
    } else if (count == 0) {
        offerStore();
    }
}

void AutoPathBanner::offerUnlimitedShoes() {
    // Nothing in this class resets the flag, so the offer comes once per component. That is why
    // the "不再提示" button needs no handler.
    hasOpenFloatDlg_flyShoes_ = true;
    FloatDialog::showFloatDialog(
        {.titles = {{"您的小飞鞋即将用完，升级到", TextColor::cl_white},
                    {"皇族特权1", TextColor::cl_vip},
                    {"即可无限次使用，是否前往升级？", TextColor::cl_white}},
         .buttons = {{{"不再提示"}, {"前往升级", [] { openPanel(PanelID::RechargePanel, {}, true); }}}},
         .pos = kOfferPlace});
}
