/*
 * Draws the worn weapon's soul level with its bonus and costs, and sends the player's infuse and
 * recycle requests. The server's last record, kept by queryInfo() outside the widget, feeds both
 * pages, so they can be drawn before a new reply comes. A request sets startAction()'s hold on the
 * buttons; its reply goes through onRecv_JsonMsg() to a result handler, which ends in
 * resetAction(). That frees the buttons and queries again, and the answer replaces the record and
 * redraws the open page.
 */
#include "app/views/forging/equip/Widget_Equip_Zhuling.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/conf/Conf.h"
#include "app/models/Resources.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Layer_SwallowTouch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/forging/equip/View_Equip.h"
#include "app/views/forging/equip/WeaponArea.h"
#include "app/views/stage/Window.h"
#include "base/Runtime.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Forging.h"
#include "protocol/messages/Item.h"

namespace {

using Func = EQUIP_ZHULING_FUNCID;
using enum EquipPos;

constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_ZHULING;
constexpr int kInfusePage = 1, kRecyclePage = 2;
// Shorter than kActionTimeout: from 2 to 5 seconds after a request with no reply, touches get
// through again, but isDoAction_ still turns the infuse and recycle clicks away.
constexpr double kBlockSeconds = 2;
/// A reply that never comes frees the buttons after this long.
constexpr double kActionTimeout = 5;

/// The last record belongs to the character; the rate of a gold recycle outlasts it.
struct LastRecord : Object {
    Json queryInfo;
};
struct RecycleRate : Object {
    // Stands until a record carries recycleGoldRatio, so the recycle prompt has a rate to name
    // before that.
    int rate = 70;
};

Json& queryInfo() {
    return gameInstance<LastRecord>().queryInfo;
}

// Takes the first ability in the list, whose value is in hundredths of a percent: 1250 gives
// "12.5%".
std::string bonusText(const Json& abilities) {
    return fmt::format("{:.1f}%", static_cast<double>(abilities[0]["value"].asInt64()) / 100);
}

}  // namespace

Progress Widget_Equip_Zhuling::getHelperInfo() {
    const Ref<EquipInfo> worn = MainPlayerModel::getInstance().getEquipInfoWithPos(EQUIPPOS_WEAPON);
    if (!worn || !worn->getItemInfo()) return {0, 1};
    return {worn->getItemInfo()->getSoulLevel(), worn->getItemInfo()->getMaxSoulLevel()};
}

int Widget_Equip_Zhuling::recycleRate() {
    return appInstance<RecycleRate>().rate;
}

void Widget_Equip_Zhuling::onEnter() {
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP}) {
        onLocal<LM_EquipChanged>(id, guarded([this](const LM_EquipChanged& change) {
                                     if (change.getPos() == EQUIPPOS_WEAPON) reLoadData(false);
                                 }));
    }
    onReply(kModule, &Widget_Equip_Zhuling::onRecv_JsonMsg);

    addLayout("csb/equip_action_zhuling.csb");
    weaponArea_ = find("weapon_area").add<WeaponArea>();
    resPlusList_ = find("myRes").add<Widget_ResPlusList>(std::vector{_costRes});
    bindClick("btn_zhuling", &Widget_Equip_Zhuling::onClickBtn_zhuling);
    bindClick("btn_recycleGold", guarded([this] { onClickBtn_recycle(0); }));
    bindClick("btn_recycleYB", guarded([this] { onClickBtn_recycle(1); }));
    for (const int page : {kInfusePage, kRecyclePage}) {
        find(fmt::format("btn_page{}", page)).onClick(Sound::Tab, guarded([this, page] { onSwitch(page); }));
    }
    bindClick("btn_help", guarded([this] {
                  // Its rules stand in the window that shows it, which may stand over the forge window.
                  Node* parent = getParent();
                  while (parent && !dynamic_cast<Window*>(parent)) parent = parent->getParent();
                  RuleInfoView::showRuleInfoView(helpText("equip.zhuling"),
                                                 parent ? parent : View_Equip::getInstance());
              }));
    if (const Ref<ItemInfo> stone = LocalDataManager::getInstance().lookupItemInfo(_costRes))
        find<Sprite>("img_material").setPicture(Widget_ItemIcon::getEquipIconTexturePath(stone->getPicID()));

    // The page is drawn from the stored record before the query goes out, so the last known values
    // stand until the reply redraws them.
    reLoadData(true);
    onSwitch(kInfusePage);
    JsonMsg_postToGameServer(kModule, Func::FUNC_QUERY, Json::object());
    swallowTouchLayer_ = add<Layer_SwallowTouch>();
}

void Widget_Equip_Zhuling::reLoadData(bool always) {
    weaponArea_->reload(always);
}

// Both pages write to the same level and bonus labels, so a switch has to redraw them as well as
// show the other panel.
void Widget_Equip_Zhuling::onSwitch(int page) {
    selTab_ = page;
    for (const int each : {kInfusePage, kRecyclePage}) {
        auto& tab = find<Button>(fmt::format("btn_page{}", each));
        tab.setSelected(each == page);
        tab.setTouchEnabled(each != page);
    }
    find("panel_upgrade").setVisible(page == kInfusePage);
    find("panel_recycle").setVisible(page == kRecyclePage);
    onRefresh_model(page, queryInfo());
}

void Widget_Equip_Zhuling::onRefresh() {
    resPlusList_->updateCount();
    onRefresh_model(selTab_, queryInfo());
}

// Fills the labels for either page from one record. The infuse page sets the present level against
// the next one; the recycle page sets it against level 0, which is where a recycle leads.
void Widget_Equip_Zhuling::onRefresh_model(int page, const Json& record) {
    if (record.has("recycleGoldRatio")) appInstance<RecycleRate>().rate = record["recycleGoldRatio"].asInt();
    const bool held = record.isObject();
    const int level = record["curLv"].asInt();
    const int top = record["maxLv"].asInt();
    // Needs held: with no record, a level and a top both read as 0 would pass for the highest
    // level and disable the infuse button.
    const bool atMax = held && level >= top;
    const bool nextAtMax = held && record["nextLv"].asInt() >= top;
    const int effectLevel = record["nextChangeShowLv"].asInt();
    const bool recycle = page == kRecyclePage;

    // There is nothing to get back at level 0, and without a record the level isn't known.
    find("btn_recycleGold").setEnabled(held && level != 0);
    find("btn_recycleYB").setEnabled(held && level != 0);
    find("btn_zhuling").setEnabled(!atMax);
    find<Label>("lab_caption").setString(recycle ? "回\u3000收" : "下一级");

    auto& current = find<Label>("lab_curLevel");
    current.setString(held ? fmt::format("{}/{}", level, top) : "0");
    current.setTextColor(atMax ? TextColor::cl_isMaxLevel : TextColor::cl_white);
    find<Label>("lab_curBonus").setString(bonusText(record["curAbility"]));

    auto& next = find<Label>("lab_nextLevel");
    next.setString(!held     ? "0"
                   : recycle ? fmt::format("0/{}", top)
                             : fmt::format("{}/{}", record["nextLv"].asInt(), top));
    next.setTextColor(nextAtMax ? TextColor::cl_isMaxLevel : TextColor::cl_white);
    const int64_t currentBonus = record["curAbility"][0]["value"].asInt64();
    // A recycle takes the bonus to 0, so its label turns red below. With a current value of 1250,
    // a next value of 1300 shows "13.0%" in cl_color_4, while the recycle page shows "0.0%" in
    // red.
    const int64_t nextBonus = recycle ? 0 : record["nextAbility"][0]["value"].asInt64();
    auto& nextBonusLabel = find<Label>("lab_nextBonus");
    nextBonusLabel.setString(fmt::format("{:.1f}%", static_cast<double>(nextBonus) / 100));
    nextBonusLabel.setTextColor(nextBonus > currentBonus ? TextColor::cl_color_4 : TextColor::cl_red);

    const int64_t gold = record["recycleNeedGold"].asInt64();
    auto& goldCost = find<Label>("lab_goldCost");
    goldCost.setString("X " + game_convertCount(gold));
    goldCost.setTextColor(player_getResCount(-CommonItemID::CI_ID_Gold) >= gold ? TextColor::cl_white
                                                                                : TextColor::cl_red);
    const int64_t ingots = record["recycleNeedYB"].asInt64();
    auto& ingotCost = find<Label>("lab_ybCost");
    ingotCost.setString(fmt::format("X {}", ingots));
    ingotCost.setTextColor(player_getResCount(CommonItemID::CI_ID_YB) >= ingots ? TextColor::cl_white
                                                                                : TextColor::cl_red);

    auto& tip = find<Label>("lab_tip");
    tip.setVisible(!recycle && effectLevel != 0);
    tip.setString(fmt::format("提示：注灵到{}级可以激发炫目特效！", effectLevel));
    find<Label>("lab_materialCaption").setString(recycle ? "回收返还：" : "注灵需要：");
    auto& count = find<Label>("lab_materialCount");
    // Recycling shows stones to be received, so the count stays white; infusing shows a price, red
    // when the player holds too few.
    if (recycle) {
        count.setString(fmt::format("X {}", record["recycleStoneNum"].asInt64()));
        count.setTextColor(TextColor::cl_white);
    } else {
        const int64_t need = record["nextNeedItemNum"].asInt64();
        count.setString(fmt::format("X {}", need));
        count.setTextColor(player_getResCount(record["nextNeedItemID"].asInt()) >= need ? TextColor::cl_white
                                                                                        : TextColor::cl_red);
    }
}

// The weapon is reloaded before the reply is handled. The record is cloned because it is kept
// after this call and outlives the widget.
void Widget_Equip_Zhuling::onRecv_JsonMsg(FuncID function, const Json& data) {
    reLoadData(false);
    switch (function.as<Func>()) {
        case Func::FUNC_QUERY:
            queryInfo() = data.clone();
            onRefresh();
            break;
        case Func::FUNC_UPGRADE: onResult_zhuling(data); break;
        case Func::FUNC_RECYCLE: onResult_recycle(data["retCode"].asInt()); break;
    }
}

// Cancels the older timer before setting a new one, or that timer could free the buttons in the
// middle of this action. The timeout clears the flag but sends no query, unlike resetAction().
void Widget_Equip_Zhuling::startAction() {
    isDoAction_ = true;
    swallowTouchLayer_->setCanTouchTime(kBlockSeconds);
    actionTimeout_.cancel();
    actionTimeout_ = after(kActionTimeout, guarded([this] { isDoAction_ = false; }));
}

void Widget_Equip_Zhuling::onClickBtn_zhuling() {
    if (isDoAction_) return;
    postMsg_zhuling(0);
}

// opertype 0 is the plain request; 1 is sent once the player has agreed to buy the missing stones.
void Widget_Equip_Zhuling::postMsg_zhuling(int opertype) {
    JsonMsg_postToGameServer(kModule, Func::FUNC_UPGRADE, Json::object({{"opertype", opertype}}));
    startAction();
}

// opertype 0 pays in gold and returns recycleRate() percent of the stones; 1 pays the record's
// recycleNeedYB in ingots. Nothing is posted or held until the player confirms.
void Widget_Equip_Zhuling::onClickBtn_recycle(int opertype) {
    if (isDoAction_) return;
    const std::string text =
        opertype == 0 ? fmt::format("金币只能回收{}%灵石，要继续吗？", recycleRate())
                      : fmt::format("是否花费{}元宝回收灵石？", queryInfo()["recycleNeedYB"].asInt64());
    MessageBoxView::showMessageBoxView(
        {.text = text,
         .buttonsInfo = cancelAndConfirm(guarded([this, opertype] { postMsg_recyle(opertype); }))});
}

void Widget_Equip_Zhuling::postMsg_recyle(int opertype) {
    JsonMsg_postToGameServer(kModule, Func::FUNC_RECYCLE, Json::object({{"opertype", opertype}}));
    startAction();
}

void Widget_Equip_Zhuling::onResult_zhuling(const Json& reply) {
    switch (reply["retCode"].asInt()) {
        case 1:
            AudioManager::getInstance().playSoundEffect("sound/CS7.mp3");
            // On success resetAction() runs when the animation ends, and the return below keeps
            // the call at the bottom from freeing the buttons early. If no effect can be made, the
            // break leads to that call at once.
            if (const Ref<Node> effect =
                    createTimeline_autoRmoveSelf("csb/Animation/zhulingchenggong/zhulingchenggong.csb",
                                                 guarded(&Widget_Equip_Zhuling::resetAction))) {
                OpResultAni_AdjustPosition(*effect, this);
                addChild(effect, 10);
                return;
            }
            break;
        case -2: showTip("已经注灵到最高级！"); break;
        case -3:
            // Offers to buy what is short. The dialog's confirm repeats the request with opertype
            // 1, after resetAction() below has cleared the action flag. With nothing to buy, the
            // buttons are just freed.
            if (reply["nextNeedBuyItemNum"].asInt64() > 0) {
                MessageHelper::buyLessResDialogEx(
                    reply["needYB"].asInt64(),
                    {{reply["nextNeedItemID"].asInt(), reply["nextNeedBuyItemNum"].asInt64()}},
                    guarded([this] { postMsg_zhuling(1); }), true);
            }
            break;
        case -4: showLessResDialog(LessResErrorCode::Less_YuanBao); break;
        default: break;
    }
    resetAction();
}

// Success shows no message: the query in resetAction() brings the new level and redraws the page.
void Widget_Equip_Zhuling::onResult_recycle(int code) {
    switch (code) {
        case 1: break;
        case 0: showTip("参数错误"); break;
        case -1: showTip("武器不存在"); break;
        case -2: showTip("武器注灵等级为0"); break;
        case -3: showTip("背包空间不足"); break;
        case -4: showLessResDialog(LessResErrorCode::Less_Money); break;
        case -5: showLessResDialog(LessResErrorCode::Less_YuanBao); break;
        default: showTip(fmt::format("未知错误！ 错误ID: {}", code)); break;
    }
    resetAction();
}

// Ends an action whatever its result. The fresh query matters because the result replies aren't
// stored, so without it the page would go on showing the old level and price.
void Widget_Equip_Zhuling::resetAction() {
    JsonMsg_postToGameServer(kModule, Func::FUNC_QUERY, Json::object());
    swallowTouchLayer_->setCanTouchTime(0);
    actionTimeout_.cancel();
    isDoAction_ = false;
}
