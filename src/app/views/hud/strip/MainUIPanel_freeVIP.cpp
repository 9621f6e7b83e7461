/*
 * Draws a ball that fills with free-VIP experience, with the count and a picture of the level.
 * Level and experience arrive both in the module's change reply and in the player's value changes;
 * each way stores them in curLv_ and curExp_ and then calls redraw. That compares them with the
 * level table in VipCache, and leaves the panel as it is while the table is empty. It also sets
 * canLevelUp_, which decides the window that open creates.
 */
#include "app/views/hud/strip/MainUIPanel_freeVIP.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Features.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/hud/challenge/FingerTip.h"
#include "app/views/hud/challenge/FlyingEnergy.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Player.h"

namespace {

/// The ball and a short column of caption and count: the panel stands among others above the chat strip.
constexpr Size kPanelSize{128, 56};
/// Any experience at all fills the ball this high, so that it shows.
constexpr float kLeastFill = 12;
constexpr int kFlyingSprites = 4;

}  // namespace

MainUIPanel_freeVIP::MainUIPanel_freeVIP() {
    setContentSize(kPanelSize);
}

void MainUIPanel_freeVIP::onEnter() {
    root_ = addLayout("csb/mainUIView/MainuiPanel_vip.csb").find("Panel_Root");
    // The layout's size is that of the full ball, so it has to be read before the fill is set to
    // height 0; drawBall scales by it later.
    fullSize_ = find("loading_exp").getContentSize();
    find("loading_exp").setContentSize({fullSize_.width, 0});
    tapHint_ = root_->add<FingerTip>(FingerTip::ActionType::FreeVip, "vip_yindao_ani");
    tapHint_->setPosition(find("node_vip").getBoundingBox().center());

    find("btn_vip").onClick(guarded(&MainUIPanel_freeVIP::open));
    // Shares open with the tap, so a request from elsewhere picks its window by the same rule and
    // dismisses the hint too.
    Features::getInstance().addOpener(PanelID::FreeVIPPanel, guarded(&MainUIPanel_freeVIP::open));
    HotPoints::getInstance().registerHotPointWidget(PanelID::FreeVIPPanel, *root_);
    game_setHasNewWidget(*root_, false);

    onReply(ModuleID::MODULE_ID_FREE_VIP, FREE_VIP_FUNC_ID::FUNC_ID_CHG_INFO,
            &MainUIPanel_freeVIP::onChangeInfo);
    // The level table may come after the experience: the ball is drawn once both are known.
    onReply(ModuleID::MODULE_ID_FREE_VIP, FREE_VIP_FUNC_ID::FUNC_ID_BASE_INFO,
            guarded([this](const Json&) { redraw(); }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &MainUIPanel_freeVIP::onIntValueChanged);
}

void MainUIPanel_freeVIP::open() {
    UIRootView::addGeneralView(
        Features::getInstance().createView(canLevelUp_ ? "VIPUpdateView" : "FreeVIPView"));
    tapHint_->dismiss();
}

void MainUIPanel_freeVIP::onChangeInfo(const Json& change) {
    // A field missing from the reply keeps its former value, so a change may bring the level or
    // the experience alone.
    curLv_ = change["curlv"].asInt(curLv_);
    curExp_ = change["curexp"].asInt64(curExp_);
    redraw();
}

void MainUIPanel_freeVIP::onIntValueChanged(const SM_IntValueChanged& change) {
    // The message names the object it is about; values of objects other than the player are
    // ignored.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == IntValueType::INTVALUE_STORE_FREEVIP_EXP) {
        curExp_ = change.getValue();
        redraw();
        // Plays for this message alone: experience from a change reply is redrawn without sprites.
        playExpEffect();
    } else if (change.getType() == IntValueType::INTVALUE_FREEVIP_LEVEL) {
        curLv_ = static_cast<int>(change.getValue());
        redraw();
    }
}

void MainUIPanel_freeVIP::redraw() {
    const VipCache& vip = MainPlayerModelEx::getInstance().vip();
    // The number of rows in the table serves as the highest level.
    const int highest = vip.getFreeVIPBaseInfo().size();
    if (highest == 0) return;
    const bool isHighest = curLv_ >= highest;
    // At level 3 of 10 the need comes from level 4. At level 10 there is no next one, so level 10
    // itself is asked, and drawBall hides the count.
    const int64_t need = vip.getFreeVIPInfoWithIPLv(isHighest ? highest : curLv_ + 1)["needexp"].asInt64();
    drawBall(need, isHighest);

    // At the highest level this stays false however much experience there is, so open then shows
    // FreeVIPView.
    canLevelUp_ = !isHighest && curExp_ >= need;
    find("node_js").setVisible(canLevelUp_);
    find("node_vip").setVisible(!canLevelUp_);
    setPictureIfKnown(find<Sprite>("img_vip"), fmt::format("ui_mainView_vip_grade_{}.png", curLv_));
}

void MainUIPanel_freeVIP::drawBall(int64_t need, bool isHighest) {
    Label& progress = find<Label>("lab_loading");
    progress.setVisible(!isHighest);
    progress.setString(fmt::format("{}/{}", curExp_, need));

    const bool full = isHighest || curExp_ >= need;
    const float base = curExp_ > 0 ? kLeastFill : 0;
    // The part above the least fill is shared out: with a full height of 52 and half the need
    // reached, 12 + (52 - 12) * 50 / 100 = 32. Without experience the base is 0 and the ball is
    // empty. The full case is settled first, so percentOf is asked only while experience is short
    // of the need.
    const float height =
        full ? fullSize_.height : base + (fullSize_.height - base) * percentOf(curExp_, need) / 100;
    find("loading_exp").setContentSize({fullSize_.width, height});
    find("ani_full").setVisible(full);
    Node& surface = find("loading_ani");
    // The surface shows only on a partly filled ball; an empty or a full one has no level to mark.
    // It is moved to the height of the fill so that it lies on top of it.
    surface.setVisible(!full && base > 0);
    surface.setPositionY(height);
}

void MainUIPanel_freeVIP::playExpEffect() {
    // The ball is already redrawn when the sprites set out from the player's place; the effect on
    // it waits until they arrive.
    flyEnergyTo(find("node_vip"), {.picture = "ui_mainView_VIP_breath.png",
                                   .count = kFlyingSprites,
                                   .from = MainPlayerModel::getInstance().getGridPos(),
                                   .arrived = guarded([this] {
                                       playEffectOnce(find("ball"), "csb/Animation/VIPball/VIPbreath.csb");
                                   })});
}
