/*
 * Draws the endless tower window from the cached tower record and sends the player's actions to
 * the game server. Opening shows what the cache already holds, then asks for the change
 * information and the ranking; replies come in through onRecvJsonMsg, which redraws the part
 * concerned. initViewUi creates the layer cells and updateViewUi fills them, so the cells have to
 * exist first. The ranking is kept in the window itself and feeds both the top three rows and the
 * full ranking window.
 */
#include "app/views/dungeons/tower/TowerView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/EndlessTowerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/dungeons/tower/TowerDailyRewardView.h"
#include "app/views/dungeons/tower/TowerLevels.h"
#include "app/views/dungeons/tower/TowerRankView.h"
#include "app/views/dungeons/tower/TowerRewards.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum ENDLESS_FIGHTIN_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ENDLESS_FIGHTIN;
constexpr std::string_view kSound = "sound/113.mp3";

// Returns a reference into the player's cache, so each call reads the current state and the window
// keeps no copy of it.
const EndlessFightInInfo& record() {
    return MainPlayerModelEx::getInstance().endlessTower().EndlessFightIn_getInfo();
}

}  // namespace

TowerView::TowerView() {
    setName("TowerView");
}

// Shows the lower or the upper part of a heaven. Layers 1 to 5 give 6 down to 1; from layer 6 on
// the column gives 10 down to 5. Level 13 is layer 3 and sits in the fourth cell; level 18 is
// layer 8 and sits in the third.
std::vector<int> TowerView::columnLayers(int level) {
    const int layer = TowerPlace::of(level).layer;
    const int top = layer >= kMaxLayerNum ? TowerPlace::kLayersPerHeaven + 1 : kMaxLayerNum + 1;
    std::vector<int> layers;
    for (int i = 1; i <= kMaxLayerNum; ++i) layers.push_back(top - i);
    return layers;
}

void TowerView::onOpen() {
    onReply(kModule, &TowerView::onRecvJsonMsg);
    const Ref<Node> cells = loadLayout("csb/Tower/TowerTabCell.csb");
    Node& cell = cells->find("layout");
    // The member takes its reference before the cell is detached, because initViewUi may clone it
    // long after this method and the loaded layout are gone.
    cellTemplate_ = &cell;
    cell.removeFromParent();
    Node& layout = addLayout("csb/Tower/TowerView.csb");
    layout.setContentSize(Director::getInstance().getVisibleSize());
    find("Panel_GameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("Button_Close").onClick(kSound, guarded([this] { close(); }));
    find("Button_Challenge").onClick(kSound, &TowerView::onChallengeBtnEvent);
    find("btnTurnTable").onClick(kSound, &TowerView::onTurnTableBtnEvent);
    find("btnReward").onClick(kSound, guarded(&TowerView::onDailyRewardBtnEvent));
    find("Button_Rank").onClick(kSound, guarded(&TowerView::onCheckRank));
    find("btn_help").onClick(kSound, guarded(&TowerView::hitButton_helper));
    find<ListView>("ListView_Reward").setScrollBarEnabled(false);

    // With base information in the cache the column is built at once; otherwise it is requested,
    // and the reply builds the column.
    if (!record().baseInfo.empty()) {
        initViewUi(record().baseInfo);
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
    updateViewUi();
    // The ranking is still an empty array here, so this hides the three rows until the reply fills
    // them.
    updateTowerRank();
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
    JsonMsg_postToGameServer(kModule, FUNC_SEND_ORDERINFO);
}

// Only the ranking is read from the reply. The other cases draw from the cached record, so they
// rely on the cache having taken in the reply before this runs.
void TowerView::onRecvJsonMsg(FuncID function, const Json& reply) {
    switch (function.as<ENDLESS_FIGHTIN_FUNCID>()) {
        case FUN_BASE_INFO:
            // The column waits for the base information when it came after opening.
            if (find("Panel_Layer").getChildrenCount() == 0) initViewUi(record().baseInfo);
            updateViewUi();
            return;
        case FUN_CHG_INFO: updateViewUi(); return;
        case FUNC_SEND_ORDERINFO:
            // Anything but an array becomes an empty one, which hides the three rows.
            towerRankData_ = reply.isArray() ? reply : Json::array();
            updateTowerRank();
            return;
        default: return;
    }
}

// Replaces the whole column. The new cells carry names but no layer numbers yet, so updateViewUi
// has to follow.
void TowerView::initViewUi(const Json& baseInfo) {
    Node& column = find("Panel_Layer");
    column.removeAllChildren();
    const Size cell = cellTemplate_->getContentSize();
    for (int i = 1; i <= kMaxLayerNum; ++i) {
        const Ref<Node> layer = cellTemplate_->clone();
        layer->setName(fmt::format("layer_{}", i));
        layer->setAnchorPoint({0, 1});
        // The anchor is the top left corner, so the first cell touches the column's top and each
        // next one starts a cell height less the overlap further down: with a height of 100, at 73
        // and 146 below the top.
        layer->setPosition(
            {0, column.getContentSize().height - static_cast<float>(i - 1) * (cell.height - kLayerOverlap)});
        // The z-order falls from 6 to 1 down the column, so an upper cell covers the edge of the
        // one below it where they overlap.
        column.addChild(layer, kMaxLayerNum + 1 - i);
    }
    if (baseInfo.has("musttimes"))
        find<Label>("btnTurnTable/title_desc")
            .setString(fmt::format("每通关{}层可抽奖", baseInfo["musttimes"].asInt()));
}

// Redraws everything that depends on the change information. It may run before the column exists
// and can be repeated freely, since the reward list is emptied before it is filled.
void TowerView::updateViewUi() {
    const Json progress = record().chgInfo;
    const int level = progress["CurrFightingLv"].asInt();
    const TowerPlace place = TowerPlace::of(level);
    find<Label>("labChong").setString(std::to_string(place.heaven));
    find<Label>("txt_num").setString(std::to_string(place.heaven));
    find<Label>("labCeng").setString(std::to_string(place.layer));
    find("btnTurnTable/img_hasNew_1").setVisible(progress["leftturn"].asInt() > 0);
    // The mark needs both a gift and a drawflag of 1.
    find("btnReward/img_hasNew_1")
        .setVisible(!progress["daygift"].empty() && progress["drawflag"].asInt() == 1);

    const std::vector<int> layers = columnLayers(level);
    for (int i = 1; i <= kMaxLayerNum; ++i) {
        Node* cell = find("Panel_Layer").getChildByName(fmt::format("layer_{}", i));
        // Before the base information there are no layer cells, and the rest of the window is
        // still drawn.
        if (!cell) continue;
        const int layer = layers[i - 1];
        cell->find("seled").setVisible(layer == place.layer);
        cell->find("unsel").setVisible(layer != place.layer);
        for (const char* look : {"seled/title", "unsel/title"})
            cell->find<Label>(look).setString(fmt::format("第 {} 层", layer));
    }

    auto& challenge = find<Button>("Button_Challenge");
    const bool finished = progress["isend"].asBool();
    challenge.setEnabled(!finished);
    challenge.setTitleText(finished ? "已通关" : "挑  战");

    auto& rewards = find<ListView>("ListView_Reward");
    rewards.removeAllItems();
    const Json gifts = progress["boxgift"];
    const int count = gifts.isArray() ? static_cast<int>(gifts.size()) : 0;
    // The list is as wide as its rewards up to 550 points: three take 330, five fill it, and more
    // have to be scrolled.
    rewards.setContentSize({std::min(kMaxRewardWidth, static_cast<float>(count) * kRewardWidth), 104});
    for (const Json gift : gifts) {
        const Ref<Node> cell = make<Node>();
        cell->setContentSize({kRewardWidth, kRewardHeight});
        // An item without static data gets no cell. This check also guards the lookup below, whose
        // result is used without a test.
        if (!addTowerRewardIcon(*cell, gift)) continue;
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(gift["id"].asInt());
        auto& name = cell->add<Label>(item->getName(), WordFonts::defaultMiddleSize);
        name.setColor(EquipColor(item->getQuality()));
        name.setAnchorPoint({0.5F, 0});
        name.setPosition({kRewardWidth / 2, 0});
        rewards.pushBackItem(cell);
    }
    rewards.refreshView();
}

void TowerView::updateTowerRank() {
    for (int slot = 1; slot <= 3; ++slot) {
        Node& row = find(fmt::format("Panel_rank{}", slot));
        // With fewer than three players ranked, the entry is absent and its row is hidden.
        const Json entry = towerRankData_[slot - 1];
        row.setVisible(entry.present());
        if (entry.absent()) continue;
        row.find<Label>("txt_name").setString(entry["name"].asText());
        row.find<Label>("txt_num").setString(TowerPlace::text(entry["level"].asInt()));
    }
}

void TowerView::onChallengeBtnEvent() {
    JsonMsg_postToGameServer(kModule, FUN_ENTER_ACTIVITY);
}

void TowerView::onTurnTableBtnEvent() {
    JsonMsg_postToGameServer(kModule, FUNC_OPEN_TURNTABLE);
}

void TowerView::hitButton_helper() {
    if (record().baseInfo.has("RuleInfo"))
        RuleInfoView::showRuleInfoView(record().baseInfo["RuleInfo"].asText(), this);
}

void TowerView::onDailyRewardBtnEvent() {
    // Only 2, or no flag at all, leads to the tip. Any other value opens the reward window, even
    // one that shows no mark on the button.
    const Json flag = record().chgInfo["drawflag"];
    // Without a flag the gift counts as claimed.
    if (flag.present() && flag.asInt() != 2)
        return UIRootView::addGeneralView(TowerDailyRewardView::create());
    showTip("今日奖励已领取！");
}

void TowerView::onCheckRank() {
    // Before the first change information the player has cleared nothing.
    const int current = record().chgInfo["CurrFightingLv"].asInt(1);
    // The current level is the one still to be beaten, so the level before it is passed on: 12
    // gives 11, heaven 2 layer 1. At level 1 this passes 0, heaven 0 layer 0.
    UIRootView::addGeneralView(TowerRankView::create(towerRankData_, current - 1));
}
