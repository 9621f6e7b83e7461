/*
 * Builds a shop from one configuration, with its offers split into tabs by type and filtered by
 * the player's level. The first focus loads it, from DrawCache or by request, and takeConfig then
 * builds the tabs and the rules. curTabType_ links the tabs to the offers: onSubTabClick sets it
 * and updateShopItems filters by it. An exchange is sent at once or handed to a ConvertView,
 * depending on whether the offer lists accepted items.
 */
#include "app/views/draws/shenzhuangbaozang/ShenzhuangScoreShop.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/DrawCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/draws/shenzhuangbaozang/ConvertView.h"
#include "app/views/draws/shenzhuangbaozang/TreasureHistory.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Draws.h"

namespace {

using enum EQUIP_LUCK_DRAW_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_LUCK_DRAW;
constexpr float kTabPitch = 101;
constexpr float kRuleFontSize = 17;
const TreasureHistoryLook kFinds{.verb = "兑换了", .fontSize = 17, .cell = {320, 26}};

DrawCache& draws() {
    return MainPlayerModelEx::getInstance().draws();
}

/// Listed from its level on; a row without one is never listed.
bool listed(const Json& offer, int type) {
    // With a showlevel of 80, a player of level 79 does not see the offer and one of level 80
    // does.
    return offer["type"].asInt() == type && offer.has("showlevel") &&
           offer["showlevel"].asInt() <= MainPlayerModel::getInstance().getLevel();
}

Ref<ItemInfo> itemOf(const Json& id) {
    return LocalDataManager::getInstance().lookupItemInfo(id.asInt());
}

}  // namespace

void ShenzhuangScoreShop::onEnter() {
    addLayout("csb/shenzhuang/jifen.csb");
    onReply(kModule, FUN_SHOW_SCORE_SHOP, &ShenzhuangScoreShop::takeConfig);
    onReply(kModule, FUN_SCORE_EXCHANGE_HISTORY, guarded([this](const Json& finds) {
                if (finds.present()) showTreasureHistory(find<ListView>("list_history"), finds, kFinds);
            }));
    onReply(kModule, FUN_CHG_INFO, guarded([this](const Json& state) {
                if (state.has("drawscore"))
                    find<Label>("lab_score").setString(game_convertCount(state["drawscore"].asInt64()));
            }));
    for (const LocalMsgID bag : {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM,
                                 LocalMsgID::LM_BAGITEM_UPDATE, LocalMsgID::LM_TIDY_BAGITEM}) {
        onLocal(bag, guarded(&ShenzhuangScoreShop::showCounters));
    }
    showCounters();
    // This view sends no request for the score: it starts from the cached state and follows later
    // FUN_CHG_INFO messages.
    if (const Json state = draws().getShenzhuangbaozangChangeInfo(); state.has("drawscore")) {
        find<Label>("lab_score").setString(game_convertCount(state["drawscore"].asInt64()));
    }
}

void ShenzhuangScoreShop::showCounters() {
    find<Label>("lab_token").setString(game_convertCount(player_getResCount(CommonItemID::CI_ID_GJCBT)));
    find<Label>("lab_flag").setString(game_convertCount(player_getResCount(CommonItemID::CI_ID_FLAG)));
}

void ShenzhuangScoreShop::setViewFocus(bool focused) {
    if (!focused) return;
    if (!built_) {
        // Set before any reply, so that returning to the tab while the request is open does not
        // send another. A later configuration still arrives through the handler in onEnter.
        built_ = true;
        if (const Json config = draws().getShenzhuangbaozangScoreShopConfigInfo(); config.present()) {
            takeConfig(config);
        } else {
            JsonMsg_postToGameServer(kModule, FUN_SHOW_SCORE_SHOP);
        }
    }
    if (const Json finds = draws().getShenzhuangbaozangScoreExchangeHistoryInfo(); finds.present()) {
        showTreasureHistory(find<ListView>("list_history"), finds, kFinds);
    }
    JsonMsg_postToGameServer(kModule, FUN_SCORE_EXCHANGE_HISTORY);
}

// The order matters: all three steps read config_, and the last finds by tag the tabs that the
// first creates. The first two replace their old nodes, so a new configuration can follow an
// earlier one.
void ShenzhuangScoreShop::takeConfig(const Json& config) {
    if (config.absent()) return;
    config_ = config;
    updateExchangeTabList();
    updateExchangeRule();
    updateExchangeTabShow();
}

void ShenzhuangScoreShop::updateExchangeTabList() {
    Node& strip = find("node_tabs");
    strip.removeAllChildren();
    int place = 0;
    for (const Json& page : config_["pagelist"]) {
        const int type = page["type"].asInt();
        // 0 stands for no choice yet and takes the first page; a tab chosen earlier is kept when a
        // configuration comes again.
        if (curTabType_ == 0) curTabType_ = type;
        auto& tab = strip.add<TabButton>(TabButtonInfo{.style = 2, .title = page["name"].asText()});
        tab.setName(fmt::format("page_{}", type));
        // The tag carries the page type; updateExchangeTabShow and onSubTabClick recognise the tab
        // by it.
        tab.setTag(type);
        tab.setAnchorPoint({0, 0});
        tab.setPosition({kTabPitch * static_cast<float>(place++), 0});
        tab.setRedPointVisible(false);
        tab.onClick(Sound::Tab, guarded([this, type] { onSubTabClick(type); }));
    }
    onSubTabClick(curTabType_);
}

void ShenzhuangScoreShop::updateExchangeRule() {
    ScrollView& view = find<ScrollView>("scroll_rule");
    Node& inner = view.getInnerContainer();
    // A new configuration's rules take the place of the old ones.
    inner.removeChildByName("lab_rule");
    const float width = view.getContentSize().width - 16;
    Node& rule = inner.addChild(HTMLLabel::create(config_["RuleInfo"].asText(), {width, 0}, kRuleFontSize));
    rule.setName("lab_rule");
    rule.setAnchorPoint({0, 1});
    // The inner height does not fall below the view's. In a view of 300, a text of 500 gives 516,
    // hangs from 508 and puts the container at -216, which shows the top of the rules first; a
    // text of 200 gives 300 and a position of 0.
    const float height = std::max(view.getContentSize().height, rule.getContentSize().height + 16);
    view.setInnerContainerSize({view.getContentSize().width, height});
    rule.setPosition({8, height - 8});
    view.setInnerContainerPosition({0, view.getContentSize().height - height});
}

void ShenzhuangScoreShop::updateExchangeTabShow() {
    for (const Json& page : config_["pagelist"]) {
        const int type = page["type"].asInt();
        // One listed offer is enough to show the tab. This is worked out when a configuration
        // arrives, while the rows are filtered afresh on each choice of a tab.
        bool shown = false;
        for (const Json& offer : config_["ShopList"]) shown = shown || listed(offer, type);
        if (Node* tab = find("node_tabs").getChildByTag(type)) tab->setVisible(shown);
    }
}

void ShenzhuangScoreShop::onSubTabClick(int type) {
    curTabType_ = type;
    for (const Ref<Node>& child : find("node_tabs").getChildren()) {
        // Children that are not tabs are passed over. The selected tab takes no touches, so
        // pressing it again does not rebuild the list.
        if (auto* tab = dynamic_cast<TabButton*>(child.get())) {
            tab->setSelected(tab->getTag() == type);
            tab->setTouchEnabled(tab->getTag() != type);
        }
    }
    updateShopItems();
}

void ShenzhuangScoreShop::updateShopItems() {
    ListView& list = find<ListView>("list_offers");
    list.removeAllItems();
    int index = 0;
    for (const Json& offer : config_["ShopList"]) {
        if (!listed(offer, curTabType_)) continue;
        Node& row = list.pushBackItem(loadLayout("csb/shenzhuang/shenzhuang_single_reward.csb"));
        row.setName(fmt::format("offer_{}", ++index));
        showOffer(row, offer);
    }
    list.refreshView();
}

void ShenzhuangScoreShop::showOffer(Node& row, const Json& offer) {
    const Ref<ItemInfo> item = itemOf(offer["itemid"]);
    Label& name = row.find<Label>("lab_name");
    name.setString(item ? item->getName() : "");
    if (item) name.setTextColor(EquipColor(item->getQuality()));
    // Each part is optional, in a fixed order: description, needed item, score. With a needitemnum
    // of 2 and a needscore of 50 the line reads 2个, the item's name and 50积分; an offer with none
    // of them leaves the price empty.
    std::vector<ColoredText> price;
    if (offer.has("needitemdesc")) price.push_back({offer["needitemdesc"].asText(), TextColor::cl_white});
    if (const Ref<ItemInfo> needed = itemOf(offer["needitemid"])) {
        price.push_back({fmt::format("{}个", offer["needitemnum"].asInt()), TextColor::cl_white});
        price.push_back({needed->getName(), EquipColor(needed->getQuality())});
    }
    if (offer.has("needscore"))
        price.push_back({fmt::format("{}积分", offer["needscore"].asInt()), TextColor::cl_white});
    Label_setColorString(row.find<Label>("lab_price"), price);
    Node& holder = row.find("node_item");
    holder.removeAllChildren();
    if (item)
        PrizeCell::showIn(holder, Prize{.id = item->getItemID(), .num = offer["itemnum"].asInt64(1)},
                          {.compare = false});
    // The offer is captured by value, because the reference belongs to a loop that has ended by
    // the time of a click.
    row.find("btn_exchange").onClick(Sound::Click, guarded([this, offer] { onExchange(offer); }));
}

// The list in needitem decides the path, not the needitemid shown in the price. When it is empty
// the request goes out at once with an itemRecogId of 0; otherwise the ConvertView gets the
// accepted ids. The score is not checked here.
void ShenzhuangScoreShop::onExchange(const Json& offer) {
    std::vector<int> accepted;
    for (const Json& id : offer["needitem"]) accepted.push_back(id.asInt());
    if (accepted.empty()) {
        JsonMsg_postToGameServer(kModule, FUN_SCORE_EXCHANGE_ITEM,
                                 Json::object({{"itemRecogId", 0}, {"id", offer["id"].asInt()}}));
        return;
    }
    // The host may be gone by now; then lock gives null and nothing opens.
    if (const Ref<Node> host = host_.lock())
        addOverScreen(*host, make<ConvertView>(offer["id"].asInt(), accepted));
}
