/*
 * Runs the server-merge window: a list of activities and, for the chosen one, a panel built from
 * that activity's layout. Opening clears the state, registers the reply handler, sends the queries
 * and fills the list, which also chooses an entry and builds its panel from whatever state_ holds
 * by then. Replies are stored in state_, and most of them redraw their activity through drawPanel,
 * which hands the work to HeFuActivityPanels. The activity id ties the parts together: it is the
 * tag of both the list cell and the panel, and the key for the texts in activityBaseData_.
 */
#include "app/views/activities/merge/HeFuActivityInfoView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/activities/merge/HeFuActivityPanels.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Activities.h"

namespace {

using enum HEFU_ACTIVITY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_COMBINE_SERVER_ACTIVITY;
/// A description's box holds a line at least, and no more than its layout gives it.
constexpr float kLeastDescHeight = 28;

// Recharge and consume share one layout. Null for an id not listed here makes creatActivityPanel
// leave the area empty.
const char* panelLayout(int activityID) {
    switch (activityID) {
        case HeFuActivityInfoView::COMBINE_SERVER_ACTIVITY_ID_DOUBLE_EXP:
            return "csb/Activity/HeFuActivity_double.csb";
        case HeFuActivityInfoView::COMBINE_SERVER_ACTIVITY_ID_ALL_GIFTS:
            return "csb/Activity/HeFuActivity_AllGift.csb";
        case HeFuActivityInfoView::COMBINE_SERVER_ACTIVITY_ID_LIMIT_BUY:
            return "csb/Activity/HeFuActivity_LimitGift.csb";
        case HeFuActivityInfoView::COMBINE_SERVER_ACTIVITY_ID_RECHARGE:
        case HeFuActivityInfoView::COMBINE_SERVER_ACTIVITY_ID_CONSUME:
            return "csb/Activity/HeFuActivity_recharge.csb";
        case HeFuActivityInfoView::COMBINE_SERVER_ACTIVITY_ID_VLG:
            return "csb/Activity/HeFuActivity_weibao.csb";
        default: return nullptr;
    }
}

void showCellLook(Node& cell, bool selected) {
    cell.find<Label>("lab_name").setTextColor(selected ? Color::White : GameColorDefine::GroupName);
    cell.find("img_selected").setVisible(selected);
    cell.find("img_normal").setVisible(!selected);
}

}  // namespace

HeFuActivityInfoView::HeFuActivityInfoView(Json activityBaseData)
    : activityBaseData_(std::move(activityBaseData)) {}

// Looks for the tag that creatActivityPanel gives the panel. That method empties the area first,
// so at most one panel is there and the id of an activity that is not chosen finds nothing.
// tryFind allows for a call while the area itself does not exist.
Node* HeFuActivityInfoView::panelOf(int activityID) const {
    Node* area = tryFind("Panel_Activity");
    return area ? area->getChildByTag(activityID) : nullptr;
}

Json HeFuActivityInfoView::getPrizeList(int idx) const {
    // Gifts count from 1 and the array from 0, so gift 3 is element 2.
    return state_.allGiftsBaseInfo[idx - 1];
}

void HeFuActivityInfoView::onOpen() {
    state_ = {};
    onReply(kModule, &HeFuActivityInfoView::onRecv_JsonMsg);
    // A request to close the activity centre closes this window too; requests for other panels are
    // ignored.
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              if (request["panelID"] == PanelID::ActivityPanel) close();
          }));
    addLayout("csb/Activity/HeFuActivityInfo.csb");
    find("Panel_Money").add<Widget_GameMoneyPlusList>();
    find("Button_Close").onClick(Sound::Close, guarded([this] { close(); }));
    auto& list = find<ListView>("ListView_Activities");
    list.onItemSelected(guarded(&HeFuActivityInfoView::onGroupInfoListViewClicked));
    // Has to be set before onUpdate_view, which fills the list through it.
    list_ = &list;
    postMsg_queryInfo();
    onUpdate_view();
}

void HeFuActivityInfoView::postMsg_queryInfo() const {
    // Each configuration goes before its change information, which is merged into it.
    for (const HEFU_ACTIVITY_FUNCID query :
         {FUNC_ID_SEND_ALL_GIFTS_BASECONFIG, FUNC_ID_SEND_ALL_GIFTS_CHGINFO, FUNC_ID_SEND_LIMITBUY_BASECONFIG,
          FUNC_ID_SEND_LIMITBUY_CHGINFO, FUNC_ID_SEND_RECHARGE_BASECONFIG, FUNC_ID_SEND_CONSUME_BASECONFIG,
          FUNC_ID_SEND_RECHARGE_CHGINFO, FUNC_ID_SEND_CONSUME_CHGINFO, FUNC_ID_SEND_VLG_BASECONFIG,
          FUNC_ID_SEND_HOT_INFO})
        JsonMsg_postToGameServer(kModule, query);
}

void HeFuActivityInfoView::onUpdate_view() {
    const Ref<ListView> list = list_.lock();
    list->removeAllItems();
    list->setItemsMargin(3);
    const Ref<Node> cellLayout = loadLayout("csb/kuaFuZhan/KuaFuListCell.csb");
    for (const Json entry : activityBaseData_) {
        const Ref<Node> cell = cellLayout->clone();
        // The tag links the cell to its activity. Selection, scrolling and the hot marks go by it
        // and not by the cell's place in the list.
        cell->setTag(entry["ActivityID"].asInt());
        cell->setName(fmt::format("activity_{}", entry["ActivityID"].asInt()));
        cell->find<Label>("lab_name").setString(entry["ActivityName"].asText());
        showCellLook(*cell, false);
        list->pushBackItem(cell);
    }
    list->refreshView();
    // The index starts at 0, so the first opening chooses the first entry. With an empty list
    // there is no cell at that index and no panel is built.
    doAction_SelectItem(curSelectedGroupIndex_);
    // The new cells carry no marks yet, so they are set from the hot data kept so far, which is
    // empty until its reply has come.
    isHaveHot();
}

void HeFuActivityInfoView::onGroupInfoListViewClicked(int index) {
    AudioManager::getInstance().playSoundEffect(Sound::Tab);
    // A tap on the entry already chosen plays the sound but does not build its panel again.
    if (index != curSelectedGroupIndex_) doAction_SelectItem(index);
}

void HeFuActivityInfoView::doAction_SelectItem(int index) {
    curSelectedGroupIndex_ = index;
    if (Node* cell = list_.lock()->getItem(index)) doAction_SelectActivity(cell->getTag());
}

void HeFuActivityInfoView::doAction_SelectActivity(int activityID) {
    const Ref<ListView> list = list_.lock();
    // Goes over all the cells, so the one chosen before loses its look without having to be
    // remembered.
    for (const Ref<Node>& cell : list->getItems()) showCellLook(*cell, cell->getTag() == activityID);
    for (int i = 0; i < list->getItemCount(); ++i) {
        if (list->getItem(i)->getTag() == activityID) list->scrollToItem(i);
    }
    creatActivityPanel(activityID);
}

void HeFuActivityInfoView::creatActivityPanel(int activityID) {
    Node& area = find("Panel_Activity");
    // Comes before the layout check, so that an id without a layout leaves a blank area and not
    // the previous activity's panel.
    area.removeAllChildren();
    const char* layout = panelLayout(activityID);
    if (!layout) return;
    // The panel goes into the area with its tag before drawPanel is called, because panelOf can
    // find it only from then on.
    Node& panel = area.addChild(loadLayout(layout), 0, activityID);
    panel.centerInParent();
    // The description's box closes up over its lines, so that a panel that lines up its blocks gives the room
    // that a short one leaves to what follows.
    fillWithMarkupFitted(panel.find("Panel_Desc"), getActivityDes(activityID), WordFonts::defaultBigSize,
                         kLeastDescHeight, panel.find("Panel_Desc").getContentSize().height)
        .setTextColor(TextColor::cl_white);
    fillWithMarkup(panel.find("Panel_Time"), getActivityTime(activityID), WordFonts::defaultBigSize);
    drawPanel(activityID);
}

// Replies call this for their own activity, whether or not it is the chosen one. The panel
// functions get nothing but this view, whose panelOf tells them if their panel is there and whose
// state() holds the data.
void HeFuActivityInfoView::drawPanel(int activityID) {
    switch (activityID) {
        case COMBINE_SERVER_ACTIVITY_ID_DOUBLE_EXP: return HeFuActivityPanels::createDoublePanel(*this);
        case COMBINE_SERVER_ACTIVITY_ID_ALL_GIFTS: return HeFuActivityPanels::createAllGiftPanel(*this);
        case COMBINE_SERVER_ACTIVITY_ID_LIMIT_BUY: return HeFuActivityPanels::createLimitGiftPanel(*this);
        case COMBINE_SERVER_ACTIVITY_ID_RECHARGE: return HeFuActivityPanels::createRechargePanel(*this);
        case COMBINE_SERVER_ACTIVITY_ID_CONSUME: return HeFuActivityPanels::createConsumePanel(*this);
        case COMBINE_SERVER_ACTIVITY_ID_VLG: return HeFuActivityPanels::createVlgPanel(*this);
        default: return;
    }
}

// A cell whose activity has no entry in the hot data keeps the mark it has; an entry with a flag
// other than 1 passes false for its cell.
void HeFuActivityInfoView::isHaveHot() const {
    const Ref<ListView> list = list_.lock();
    for (const Json hot : state_.hotData) {
        for (const Ref<Node>& cell : list->getItems()) {
            if (cell->getTag() == hot["activityid"].asInt()) game_setHasNewWidget(*cell, hot["flag"] == 1);
        }
    }
}

std::string HeFuActivityInfoView::getActivityDes(int activityID) const {
    return activityBaseData_.findBy("ActivityID", activityID)["ActivityDesc"].asText();
}

std::string HeFuActivityInfoView::getActivityTime(int activityID) const {
    return activityBaseData_.findBy("ActivityID", activityID)["ActivityTime"].asText();
}

// If the rows 1, 2 and 3 come with the states 2, 0 and 1, the new order is 2, 3, 1, as only row 1
// is claimed. The result replaces entryList and the next change starts from it, so a row dropped
// here is back only after another configuration reply.
void HeFuActivityInfoView::mergeRows(Json& info, const Json& change) {
    std::vector<ClaimRow::Rung> rows =
        ClaimRow::ladder(info["entryList"], change["btnflags"],
                         {.key = "idx", .flag = "btnflag", .claimed = STATUS_HAVE_DRAW});
    Json merged = Json::array();
    for (ClaimRow::Rung& row : rows) {
        // Cloned before the flag is set, so that the step in the old list is not written to while
        // the new one is being built.
        Json step = row.step.clone();
        step.set("btnflag", row.flag);
        merged.push(std::move(step));
    }
    info.set("entryList", std::move(merged));
}

void HeFuActivityInfoView::onRecv_JsonMsg(FuncID function, const Json& reply) {
    // For the replies to a claim or purchase. They store nothing: with retcode 1 the panel is
    // drawn again from the state already held, and with another code it is left alone.
    const auto redrawOn = [this, &reply](int activityID) {
        if (reply["retcode"] == 1) drawPanel(activityID);
    };
    switch (function.as<HEFU_ACTIVITY_FUNCID>()) {
        // This configuration and those of limit-buy, recharge and consume are stored without
        // drawing; the change information that follows draws the panel.
        case FUNC_ID_SEND_ALL_GIFTS_BASECONFIG: state_.allGiftsBaseInfo = reply.clone(); return;
        case FUNC_ID_SEND_ALL_GIFTS_CHGINFO:
            state_.allGiftsInfo = reply["giftsInfo"].clone();
            state_.currIdx = reply["currIdx"].asInt64();
            // The first panel shown would otherwise keep its empty chests.
            return drawPanel(COMBINE_SERVER_ACTIVITY_ID_ALL_GIFTS);
        case FUNC_ID_SEND_ALL_GIFTS_DRAW: return redrawOn(COMBINE_SERVER_ACTIVITY_ID_ALL_GIFTS);
        case FUNC_ID_SEND_LIMITBUY_BASECONFIG: state_.limitBuyInfo = reply.clone(); return;
        case FUNC_ID_SEND_LIMITBUY_CHGINFO:
            // gift is a handle on the cached element, so set writes into limitBuyInfo although the
            // loop variable is a copy. A gift that the reply does not name keeps the flag it had.
            for (Json gift : state_.limitBuyInfo) {
                if (const Json flag = reply.findBy("id", gift["id"]); flag.present())
                    gift.set("flag", flag["flag"]);
            }
            return drawPanel(COMBINE_SERVER_ACTIVITY_ID_LIMIT_BUY);
        case FUNC_ID_SEND_LIMITBUY_DRAW: return redrawOn(COMBINE_SERVER_ACTIVITY_ID_LIMIT_BUY);
        case FUNC_ID_SEND_RECHARGE_BASECONFIG: state_.rechargeInfo = reply.clone(); return;
        case FUNC_ID_SEND_RECHARGE_CHGINFO:
            // Without a configuration there are no rows to merge into, so the whole reply is
            // passed over, its value included. The consume case below does the same.
            if (state_.rechargeInfo["entryList"].absent()) return;
            mergeRows(state_.rechargeInfo, reply);
            state_.currRechargeNum = reply["value"].asInt64();
            return drawPanel(COMBINE_SERVER_ACTIVITY_ID_RECHARGE);
        case FUNC_ID_SEND_RECHARGE_DRAW: return redrawOn(COMBINE_SERVER_ACTIVITY_ID_RECHARGE);
        case FUNC_ID_SEND_CONSUME_BASECONFIG: state_.consumeInfo = reply.clone(); return;
        case FUNC_ID_SEND_CONSUME_CHGINFO:
            if (state_.consumeInfo["entryList"].absent()) return;
            mergeRows(state_.consumeInfo, reply);
            state_.currConsumeNum = reply["value"].asInt64();
            return drawPanel(COMBINE_SERVER_ACTIVITY_ID_CONSUME);
        case FUNC_ID_SEND_CONSUME_DRAW: return redrawOn(COMBINE_SERVER_ACTIVITY_ID_CONSUME);
        case FUNC_ID_SEND_VLG_BASECONFIG:
            state_.vlgAwards = reply["prizeList"].clone();
            // No change information is asked for this activity, so its panel is drawn as soon as
            // the prizes are stored.
            return drawPanel(COMBINE_SERVER_ACTIVITY_ID_VLG);
        // Kept as well as shown, because onUpdate_view needs it to mark the cells it builds.
        case FUNC_ID_SEND_HOT_INFO: state_.hotData = reply.clone(); return isHaveHot();
        default: return;
    }
}
