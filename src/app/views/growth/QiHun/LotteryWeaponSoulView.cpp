/*
 * Runs the weapon-soul lottery window: it posts draws and shows the prices, the free-draw
 * countdown, the score and the drawn items from the server's replies. Opening registers the reply
 * handler first, then fills the prices from the cached base information and asks for the change
 * information. onRecv_JsonMsg sorts replies by function id; the handlers store what must last in
 * fields, and the refresh methods write those to the labels. The field freeTime_ links the two
 * sides: the countdown writes it, and onLottery reads it to tell a free draw from a paid one.
 */
#include "app/views/growth/QiHun/LotteryWeaponSoulView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/growth/QiHun/WeaponSoulMaterials.h"
#include "app/views/stage/Panels.h"
#include "app/views/stage/View_Guide.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Growth.h"
#include "protocol/messages/Player.h"

namespace {

using enum POWERSOUL_LUCKDRAW_FUNCID;
constexpr const char* kGuide = "guide_qihun";
constexpr const char* kAnimations = "csb/Animation/lianqishihun/";
// Tags under panel_result, one for each kind of child, so that a new flash or item row replaces
// its predecessor and leaves the backdrop alone.
constexpr int kBackdropTag = 1, kDrawTag = 2, kItemsTag = 3;
constexpr float kItemGap = 100;

WeaponSoulCache& souls() {
    return MainPlayerModelEx::getInstance().weaponSoul();
}

int64_t ingots() {
    return MainPlayerModel::getInstance().getYBNum();
}

}  // namespace

LotteryWeaponSoulView::LotteryWeaponSoulView() : Window({.guides = {kGuide}, .guideViewName = kGuide}) {}

void LotteryWeaponSoulView::onOpen() {
    onReply(ModuleID::MODULE_ID_LOTTERYWEAPONSOUL, guarded(&LotteryWeaponSoulView::onRecv_JsonMsg));
    addLayout("csb/qihun/lotteryView.csb");
    Node& close = find("btn_close");
    close.onClick(Sound::Close, guarded(&View::close));
    View_Guide::registerGuideWidget_click(close, kGuide, "btn_lottery_weaponSoul_close");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_help").onClick(Sound::Close, [] {
        RuleInfoView::showRuleInfoView(helpText("powerSoul.luckdraw"));
    });
    find("btn_scoreShop").onClick(Sound::Close, [] { openPanel(PanelID::LotteryScoreWeaponSoulPanel); });
    find("btn_multi").onClick(Sound::Close, guarded([this] { onLottery(kMulti); }));
    Node& once = find("btn_one");
    once.onClick(Sound::Close, guarded([this] { onLottery(kSingle); }));
    View_Guide::registerGuideWidget_click(once, kGuide, "btn_qihun_actionOnce");
    Node& result = find("panel_result");
    if (const Ref<Node> backdrop = createTimeline_repeatePlay(fmt::format("{}1.csb", kAnimations))) {
        backdrop->setTag(kBackdropTag);
        backdrop->setPosition(find("node_items").getPosition());
        // Order -1 puts the backdrop behind the flash and the item row, which are added at the
        // default order.
        result.addChild(backdrop, -1);
    }
    showYield();
    // Only the two prices are read from the base information, so a cached copy can fill them at
    // once; without one they wait for a FUN_BASE_INFO reply.
    if (const Json base = souls().getBaseInfo_PowerSoulLuckDraw(); base.present()) onRecv_baseInfo(base);
    souls().postChangeInfo_PowerSoulLuckDraw();
    onNet<SM_IntValueChanged>(ServerMsgID::SM_INTVALUE_CHANGED, &LotteryWeaponSoulView::intValueChanged);
}

// The keys must match those that onOpen registers. A guide button added there needs its line here
// too, or the guide keeps an entry for a closed window.
void LotteryWeaponSoulView::onClose() {
    View_Guide::unregisterGuideWidget(kGuide, "btn_lottery_weaponSoul_close");
    View_Guide::unregisterGuideWidget(kGuide, "btn_qihun_actionOnce");
}

void LotteryWeaponSoulView::showYield() {
    // Until a draw has shown its items, the result's room shows the two that a draw yields.
    Node& row = find("node_yield");
    for (const int itemID : {kArtifactMaterial, kAdvanceMaterial}) {
        const Ref<ItemInfo> record = LocalDataManager::getInstance().lookupItemInfo(itemID);
        // An item without a local record is left out, and the row is arranged from the icons that
        // were made.
        if (!record) continue;
        auto& icon = row.add<Widget_ItemIcon>();
        icon.setEquipQualityBg(record->getQuality());
        icon.setEquipIcon(record->getPicID());
        icon.showTooltipOnTap(itemID);
    }
    row.arrange();
}

// Posts the draw and plays the flash without waiting for the reply; the items come later through
// onRecv_drawItems. The check on mode also keeps the price index, mode - 1, within the two entries
// of YB_lottery_.
void LotteryWeaponSoulView::onLottery(int mode) {
    if (mode != kSingle && mode != kMulti) return;
    // Only a single draw can be free. With freeTime_ at 30, a price of 100 and 80 ingots, mode 1
    // opens the shortage dialog; with freeTime_ at 0 the same draw is posted without looking at
    // the ingots.
    const bool free = mode == kSingle && freeTime_ <= 0;
    if (!free && ingots() < YB_lottery_[mode - 1]) return showLessResDialog(LessResErrorCode::Less_YuanBao);
    souls().postMsg_PowerSoulLuckDraw_luckdraw(mode);
    Node& result = find("panel_result");
    // Draws in quick succession would otherwise pile up flashes that have not yet removed
    // themselves.
    result.removeChildByTag(kDrawTag);
    if (const Ref<Node> flash = createTimeline_autoRmoveSelf(fmt::format("{}2.csb", kAnimations))) {
        flash->setTag(kDrawTag);
        flash->setPosition(find("node_items").getPosition());
        result.addChild(flash);
    }
}

// Single and multi draws share one handler, since their items are read alike. An absent reply
// leaves the window as it stands.
void LotteryWeaponSoulView::onRecv_JsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    if (function == FUN_BASE_INFO) return onRecv_baseInfo(reply);
    if (function == FUN_CHG_INFO) return onRecv_changeInfo(reply);
    if (function == FUN_ONE_YBDRAW || function == FUN_MULTI_YBDRAW) onRecv_drawItems(reply);
}

void LotteryWeaponSoulView::onRecv_baseInfo(const Json& info) {
    // The order matters: kSingle is 1 and kMulti is 2, so a price is found at mode - 1.
    YB_lottery_ = {info["OneNeedYB"].asInt64(), info["MultiNeedYB"].asInt64()};
    refresh_yuanbao();
}

// The three fields are stored before any refresh, because the refresh methods take no arguments
// and read the fields.
void LotteryWeaponSoulView::onRecv_changeInfo(const Json& info) {
    mustGetLeftTimes_ = info["MustGetLeftTimes"].asInt();
    freeTime_ = info["FreeDrawLeftTime"].asInt64();
    score_ = info["CurrScore"].asInt64();
    refresh_mustGainTimes();
    refresh_score();
    refresh_leftTime();
}

// Recolours the prices when the player's own ingots change. The object id is compared because the
// message names its object; other value types do not touch the prices.
void LotteryWeaponSoulView::intValueChanged(const SM_IntValueChanged& message) {
    if (message.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        message.getType() == IntValueType::INTVALUE_GAMEGOLD) {
        refresh_yuanbao();
    }
}

void LotteryWeaponSoulView::refresh_yuanbao() {
    for (int mode = kSingle; mode <= kMulti; ++mode) {
        Label& price = find<Label>(fmt::format("lab_yb{}", mode));
        const int64_t needed = YB_lottery_[mode - 1];
        price.setNumber(needed);
        // Owning exactly the price is enough: 100 ingots against 100 stay white, 99 turn red,
        // which agrees with the check in onLottery.
        price.setTextColor(ingots() < needed ? TextColor::cl_red : TextColor::cl_white);
    }
}

void LotteryWeaponSoulView::refresh_score() {
    find<Label>("lab_score").setNumber(score_);
}

void LotteryWeaponSoulView::refresh_mustGainTimes() {
    // At 3 the label reads "3次"; at 0 or below it says that the guaranteed draw is this one.
    find<Label>("lab_mustGain")
        .setString(mustGetLeftTimes_ > 0 ? fmt::format("{}次", mustGetLeftTimes_) : "本次");
}

// Switches between the priced state with a running countdown and the free state of showFree.
void LotteryWeaponSoulView::refresh_leftTime() {
    Label& countdown = find<Label>("lab_time");
    if (freeTime_ <= 0) {
        // A countdown still running from an earlier reply has to stop first, or its next tick
        // would put a positive time back into freeTime_ after showFree had cleared it.
        CountdownLabel::stop(countdown);
        return showFree();
    }
    find("panel_yb").setVisible(true);
    find("lab_free").setVisible(false);
    countdown.setVisible(true);
    // A countdown that runs goes on from the new value.
    CountdownLabel::run(countdown, freeTime_, guarded([this](int64_t left) {
                            // Keeps the field in step with the label, so that onLottery judges by
                            // the time left now and not by the value last sent.
                            freeTime_ = left;
                            // At 0 no text is written, as the finishing callback, showFree, hides
                            // the label.
                            if (left > 0)
                                find<Label>("lab_time").setString(Time_sencondToHHMMSS(left) + "后免费");
                        }),
                        guarded(&LotteryWeaponSoulView::showFree));
}

void LotteryWeaponSoulView::showFree() {
    // Needed when the countdown ends by itself, so that the next single draw skips the ingot
    // check.
    freeTime_ = 0;
    find("panel_yb").setVisible(false);
    find("lab_free").setVisible(true);
    find("lab_time").setVisible(false);
}

// Replaces the previous draw's row with a new one centred on node_items. The hint for an empty
// result is hidden for good here, as nothing in this class shows it again.
void LotteryWeaponSoulView::onRecv_drawItems(const Json& result) {
    Node& panel = find("panel_result");
    find("node_noResult").setVisible(false);
    panel.removeChildByTag(kItemsTag);
    Node& row = panel.addChild(make<Node>());
    row.setTag(kItemsTag);
    row.setPosition(find("node_items").getPosition());
    std::vector<Json> shown;
    for (const Json& item : result["drawitems"]) {
        // Caps the row at kShownItems, five; further items in the reply are not shown.
        if (std::ssize(shown) == kShownItems) break;
        shown.push_back(item);
    }
    // Half the row's width to the left of the centre. Five items give -100 * 4 / 2 = -200, so the
    // icons stand at -200, -100, 0, 100 and 200; two items stand at -50 and 50.
    const float first = -kItemGap * static_cast<float>(shown.size() - 1) / 2;
    int placed = 0;
    for (const Json& item : shown) {
        const int itemID = item["id"].asInt();
        const Ref<ItemInfo> record = LocalDataManager::getInstance().lookupItemInfo(itemID);
        if (!record) continue;
        auto& icon = row.add<Widget_ItemIcon>();
        icon.setEquipQualityBg(record->getQuality());
        icon.setEquipIcon(record->getPicID());
        // A single item carries no number; the count appears from 2 on.
        if (const int64_t count = item["num"].asInt64(); count > 1) icon.setEquipCountWithColor(count);
        if (item["bind"].asInt() == 1) icon.setBindStatus(true);
        icon.setTag(itemID);
        // The names run draw_0, draw_1 and so on by place, since two drawn items may share an id
        // and with it a tag.
        icon.setName(fmt::format("draw_{}", placed));
        icon.showTooltipOnTap(itemID);
        if (item["effect"].asInt() == 1) {
            if (const Ref<Node> glow =
                    createTimeline_repeatePlay("csb/Animation/daojuliuguang/daojuliuguang.csb")) {
                glow->setPosition({icon.getContentSize().width / 2, icon.getContentSize().height / 2});
                icon.addChild(glow);
            }
        }
        icon.setPosition({first + kItemGap * static_cast<float>(placed), 0});
        ++placed;
    }
    // Posted last, when the icons are already in place for a guide step that follows.
    View_Guide::postGuideEvent(kGuide, "endActionOnceResult");
}
