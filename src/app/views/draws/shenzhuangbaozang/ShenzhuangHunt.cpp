/*
 * Turns the hunt's server data into the ring, the centre piece and the two draw costs, and clicks
 * on the draw buttons into requests. onEnter registers the reply and bag handlers before it sends
 * anything, then takes the configuration from DrawCache or asks the server for it.
 * updateLotteryButton reads that cache and not the configuration handed to updateConfigInfo, so it
 * does nothing while the cache has none. Draw replies are queued in results_, and a step run each
 * frame takes one result from the front and shows its tip.
 */
#include "app/views/draws/shenzhuangbaozang/ShenzhuangHunt.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/Game_UserDefault.h"
#include "app/models/DrawCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/Labels.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/wheel/WheelRing.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangbaozangView.h"
#include "app/views/draws/shenzhuangbaozang/TreasureHistory.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/Panels.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Draws.h"

namespace {

using enum EQUIP_LUCK_DRAW_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_LUCK_DRAW;
constexpr double kDrawPause = 0.5;
const TreasureHistoryLook kFinds{.verb = "寻得", .fontSize = 15, .cell = {420, 29}};

DrawCache& draws() {
    return MainPlayerModelEx::getInstance().draws();
}

struct Cost {
    int itemID;
    int64_t amount;
};

// A configuration that names no item falls back to CI_ID_GJCBT, and one without an amount costs 0.
Cost costOf(const Json& config, const char* item, const char* amount) {
    return {config[item].asInt(CommonItemID::CI_ID_GJCBT), config[amount].asInt64(0)};
}

void showCost(Sprite& icon, Label& text, const Cost& cost) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(cost.itemID);
    // An unknown item, or a picture that the theme lacks, leaves the icon as it was; the amount is
    // still written.
    if (const std::string picture = item ? Widget_ItemIcon::getEquipIconTexturePath(item->getPicID()) : "";
        item && Theme::getInstance().hasPicture(picture)) {
        icon.setPicture(picture);
    }
    text.setString(fmt::format("X {}", cost.amount));
    // Holding 10 against a cost of 10 stays white, 9 turns red. The colour just informs:
    // startLottery does not check the count, since auto-buy can cover what is missing.
    text.setTextColor(player_getResCount(cost.itemID) >= cost.amount ? TextColor::cl_white
                                                                     : TextColor::cl_red);
}

}  // namespace

bool ShenzhuangHunt::hasRoomFor(int draws) {
    const ItemList& store = MainPlayerModel::getInstance().getGoupItemList(STORAGE_TYPE::EQUIPDRAW);
    // A single draw needs a store that is not full; more draws need that many free places, so 95
    // of 100 used leaves 5 and refuses ten draws. The tip is shown here on refusal, so a caller
    // simply stops.
    const bool room = draws <= 1 ? !store.isFull() : store.getCapacity() - store.getItemCount() >= draws;
    if (!room) showTip("神装仓库格子数量不足，请整理后再操作！");
    return room;
}

void ShenzhuangHunt::onEnter() {
    addLayout("csb/shenzhuang/hunt.csb");
    pool_ = &find("node_pool").add<WheelRing>("common/WheelRing");
    find("lab_ended").setVisible(false);
    find<Label>("lab_leftTime").setString("");
    showCounters();

    const Label& linkTemplate = find<Label>("lab_rateTemplate");
    Node& link = find("node_rate")
                     .addChild(HTMLLabel::createWithC4B(
                         "<link data='|action:,draw' color='0xFFFFCB5A' linkcolor='0xFFFFCB5A' "
                         "size='16'>抽取概率公示</link>",
                         {0, 0}, linkTemplate.getFontSize(), linkTemplate.getTextColor()));
    link.setName("link_rate");
    link.setAnchorPoint({0, 0.5F});
    link.setPosition({0, find("node_rate").getContentSize().height / 2});

    CheckBox& autoBuy = find<CheckBox>("cb_autoBuy");
    autoBuy_ = Game_UserDefault::get(kAutoBuyKey, true).asBool();
    // Set before the handler is attached, so that restoring the stored choice cannot run
    // setAutoBuy. A player with no stored choice starts with auto-buy on.
    autoBuy.setSelected(autoBuy_);
    autoBuy.onChanged(guarded(&ShenzhuangHunt::setAutoBuy));

    find("btn_recharge").onClick(Sound::Click, [] { openPanel(PanelID::RechargePanel); });
    Node& one = bindClick("btn_one", guarded([this] { startLottery(1); }));
    Node& ten = bindClick("btn_ten", guarded([this] { startLottery(10); }));
    HotPoints& dots = HotPoints::getInstance();
    dots.registerHotPointWidget(PanelID::ShenzhuangXunbaoPanel, one,
                                &ShenzhuangbaozangView::showRedPointTab1);
    dots.registerHotPointWidget(PanelID::ShenzhuangXunbaoPanel2, ten,
                                &ShenzhuangbaozangView::showRedPointTab1_2);

    onReply(kModule, FUN_BASE_INFO, &ShenzhuangHunt::updateConfigInfo);
    onReply(kModule, FUN_CHG_INFO, &ShenzhuangHunt::updateChangeInfo);
    onReply(kModule, FUN_DRAW_HISTORY, guarded([this](const Json& finds) {
                if (finds.present()) showTreasureHistory(find<ListView>("list_history"), finds, kFinds);
            }));
    for (const FuncID drawn : {FuncID(FUN_ITEM_DRAW), FuncID(FUN_YB_DRAW), FuncID(FUN_YB_TENDRAW),
                               FuncID(FUN_ITEM_DRAW_EX), FuncID(FUN_ITEM_TENDRAW_EX)}) {
        onReply(kModule, drawn, &ShenzhuangHunt::showLotteryResult);
    }
    // Bag changes can alter the token count, so the counter and the colours of both costs are
    // worked out again.
    for (const LocalMsgID bag : {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM,
                                 LocalMsgID::LM_BAGITEM_UPDATE, LocalMsgID::LM_TIDY_BAGITEM}) {
        onLocal(bag, guarded([this] {
                    showCounters();
                    updateLotteryButton();
                }));
    }
    everyFrame(guarded([this](double) { showNextResult(); }));

    // A cached configuration fills the view at once and saves a request; the state and the finds
    // are asked for on each entry.
    if (const Json config = draws().getShenzhuangbaozangConfigInfo(); config.present()) {
        updateConfigInfo(config);
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
    JsonMsg_postToGameServer(kModule, FUN_DRAW_HISTORY);
}

void ShenzhuangHunt::showCounters() {
    find<Label>("lab_token").setString(game_convertCount(player_getResCount(CommonItemID::CI_ID_GJCBT)));
}

void ShenzhuangHunt::setAutoBuy(bool autoBuy) {
    // Stored at once, whatever else runs, so that a choice is never lost and ingots never spent unasked.
    autoBuy_ = autoBuy;
    Game_UserDefault::set(kAutoBuyKey, autoBuy);
    updateLotteryButton();
}

void ShenzhuangHunt::updateConfigInfo(const Json& config) {
    if (config.absent()) return;
    std::vector<Prize> ring;
    std::optional<Prize> centre;
    for (const Json& entry : config["ShowItems"]) {
        Prize prize = Prize::from(entry);
        // A negative effect becomes 0 too, which the test below for a centre piece without a glow
        // of its own relies on.
        if (entry["effect"].asInt() <= 0) prize.effect = 0;
        if (entry["centershow"].asInt() == 1) {
            // A later centre piece takes the place, and keeps the earlier glow unless it has its own.
            const std::optional<int> glow = centre ? centre->effect : std::nullopt;
            // With centre pieces of effect 3, 0 and 5 in this order, the second takes over the 3
            // and the third ends with its own 5.
            centre = prize;
            if (prize.effect == 0 && glow) centre->effect = glow;
        } else if (std::ssize(ring) < kPoolSlots) {
            // Entries beyond the twelfth are dropped, so their order in ShowItems decides which
            // ones appear. A centre piece uses up no place in the ring.
            ring.push_back(prize);
        }
    }
    pool_->setPrizes(ring, {.side = 76, .compare = false});
    Node& middle = pool_->find("panel_middle");
    middle.removeAllChildren();
    if (centre && centre->id > 0) PrizeCell::showIn(middle, *centre, {.side = 120, .compare = false});
    updateLotteryButton();
}

void ShenzhuangHunt::updateLotteryButton() {
    const Json config = draws().getShenzhuangbaozangConfigInfo();
    if (config.absent()) return;
    showCost(find<Sprite>("img_cost1"), find<Label>("lab_cost1"),
             costOf(config, "OneNeedItemIDEx", "OneNeedItemNumEx"));
    showCost(find<Sprite>("img_cost10"), find<Label>("lab_cost10"),
             costOf(config, "TenNeedItemIDEx", "TenNeedItemNumEx"));
    // The costs are redone on each call, because the token count moves; the hint is written once
    // per view.
    if (hintWritten_) return;
    hintWritten_ = true;
    const Ref<ItemInfo> token = LocalDataManager::getInstance().lookupItemInfo(CommonItemID::CI_ID_GJCBT);
    const std::string name = token ? token->getName() : "";
    Label_setColorString(find<Label>("lab_hint"), {{"每次寻宝需消耗" + name, TextColor::cl_little_yellow},
                                                   {"1", TextColor::cl_green_1},
                                                   {"个(购买" + name + "需要", TextColor::cl_little_yellow},
                                                   {config["OneNeedYB"].asText(), TextColor::cl_green_1},
                                                   {"元宝)", TextColor::cl_little_yellow}});
}

// A state may carry part of the fields: without drawscore the old score stays, and a missing
// lefttime is passed on as -1, which keeps it apart from a real 0.
void ShenzhuangHunt::updateChangeInfo(const Json& state) {
    if (state.absent()) return;
    updateLotteryButton();
    if (state.has("drawscore")) {
        find<Label>("lab_score").setString(game_convertCount(state["drawscore"].asInt64()));
    }
    const int64_t left = state["lefttime"].asInt64(-1);
    ShenzhuangbaozangView::runCountdown(find<Label>("lab_leftTime"), find("lab_ended"), left);
}

// Any count but 1 sends the ten-draw request, so 1 and 10 are the values to pass. useyb carries
// the auto-buy choice to the server.
void ShenzhuangHunt::startLottery(int count) {
    if (!hasRoomFor(count)) return;
    JsonMsg_postToGameServer(kModule, count == 1 ? FUN_ITEM_DRAW_EX : FUN_ITEM_TENDRAW_EX,
                             Json::object({{"useyb", autoBuy_}}));
    for (const char* name : {"btn_one", "btn_ten"}) find<Button>(name).setEnabled(false);
    // The clock and not the reply opens both buttons again, 0.5 seconds after the request, so an
    // unanswered draw cannot leave them locked.
    after(kDrawPause, guarded([this] {
              for (const char* name : {"btn_one", "btn_ten"}) find<Button>(name).setEnabled(true);
          }));
}

void ShenzhuangHunt::showLotteryResult(const Json& result) {
    for (const Json& drawn : result["drawitems"]) results_.push_back(Prize::from(drawn));
}

void ShenzhuangHunt::showNextResult() {
    if (results_.empty()) return;
    // Copied, because pop_front destroys the element that a reference would point to. Ten results
    // take ten frames, one tip each.
    const Prize next = results_.front();
    results_.pop_front();
    showItemTip(next.id, next.num);
}
