/*
 * Lists missed rewards that can still be bought back, with two prices. The configuration gives the
 * descriptions, names and prices, while the state gives the remaining purchases and the rewards;
 * showChange joins them by Idx. A row's buttons open a confirmation through offer, which checks
 * the purse again before posting the purchase. The list is rebuilt when the server sends a state,
 * not by the purchase itself.
 */
#include "app/views/welfare/reward/ResouresBackView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum FIND_RESOUCE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_MISSING_RESOURCE_BUYBACK;
constexpr float kDescFontSize = 18;
// Resource ids for player_getResCount.
constexpr int kIngots = 142, kBoundIngots = 143;

// Replaces the area's content, so a second configuration does not lay its text over the first. The
// label takes the area's width and is pinned by its upper left corner to the area's top, so longer
// text grows downwards.
void showRich(Node& area, const Json& markup) {
    area.removeAllChildren();
    Node& label =
        area.addChild(HTMLLabel::create(markup.asText(), {area.getContentSize().width, 0}, kDescFontSize));
    label.setAnchorPoint({0, 1});
    label.setPosition({0, area.getContentSize().height});
}

/// Asks, and on confirmation buys, unless the purse (as it stands then) cannot pay.
void offer(int buyType, int idx, int64_t price) {
    // Type 1 pays with bound ingots and type 2 with ingots; the buttons in showChange pass these
    // numbers.
    const bool bound = buyType == 1;
    const std::string text = bound ? fmt::format("是否花费{}绑元找回奖励？\n绑元不足将自动用元宝补齐", price)
                                   : fmt::format("是否花费{}元宝找回奖励？", price);
    // The confirmation captures plain values and nothing of the row, so it still works if the list
    // is rebuilt while the question is open.
    MessageBoxView::showMessageBoxView(
        {.text = text, .buttonsInfo = cancelAndConfirm(unowned([bound, buyType, idx, price] {
                           const int64_t owned =
                               bound ? player_getResCount(-kIngots) : player_getResCount(kIngots);
                           // Owning exactly the price is enough. With 99 against a price of 100
                           // the shortage dialog appears and nothing is posted.
                           if (owned < price) {
                               showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
                               return;
                           }
                           JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BUYBACK,
                                                    Json::object({{"BuyType", buyType}, {"Idx", idx}}));
                       }))});
}

}  // namespace

void ResouresBackView::onEnter() {
    View::onEnter();
    addLayout("csb/reward/findResouceView.csb");
    if (const Json config = MainPlayerModelEx::getInstance().welfare().getFindResouceConfigInfo();
        !config.absent()) {
        showConfig(config);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASECONFIG);
    }
    // Asked for even when the configuration is cached, since the remaining purchases come with
    // this reply.
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_CHGINFO);
    onReply(kModule, FUNC_ID_SEND_BASECONFIG, &ResouresBackView::showConfig);
    onReply(kModule, FUNC_ID_SEND_CHGINFO, &ResouresBackView::showChange);
}

void ResouresBackView::showConfig(const Json& config) {
    showRich(find("panel_desc"), config["Desc1"]);
    showRich(find("panel_tips"), config["Desc2"]);
}

// An entry gets a row if it has purchases left and the configuration in the player model defines
// its Idx. With no definitions there, the list stays empty.
void ResouresBackView::showChange(const Json& entries) {
    auto& list = find<ListView>("list_entries");
    list.removeAllItems();
    // The colours show the purse as it was when the list was made.
    const int64_t ingots = player_getResCount(kIngots);
    const int64_t bound = player_getResCount(kBoundIngots);
    const Json definitions =
        MainPlayerModelEx::getInstance().welfare().getFindResouceConfigInfo()["ResourceInfo"];
    for (const Json& entry : entries) {
        if (entry["ValidBuyTimes"].asInt64() <= 0) continue;
        const int idx = entry["Idx"].asInt();
        // Stays absent unless a definition matches; the first match is taken.
        Json definition;
        for (const Json& candidate : definitions) {
            if (candidate["Idx"] == idx) {
                definition = candidate;
                break;
            }
        }
        // An entry that the configuration does not define cannot be priced.
        if (definition.absent()) continue;
        const Ref<Node> row = loadLayout("csb/reward/findResouceItem.csb")->find("layout").clone();
        row->setName(fmt::format("entry_{}", idx));
        const int64_t bindPrice = definition["NeedBindYB"].asInt64();
        const int64_t price = definition["NeedYB"].asInt64();
        row->find<Label>("lab_name").setString(definition["Name"].asText());
        row->find<Label>("lab_times").setString(fmt::format("剩余{}次", entry["ValidBuyTimes"].asInt64()));
        auto& bindLabel = row->find<Label>("lab_bindPrice");
        bindLabel.setString(std::to_string(bindPrice));
        // Ingots make up for missing bound ingots, so both count here. With 30 bound and 20 ingots
        // a price of 50 is white and 51 is red. The ingot price below counts ingots alone.
        bindLabel.setTextColor(ingots + bound < bindPrice ? GameColorDefine::Red : GameColorDefine::White);
        auto& priceLabel = row->find<Label>("lab_price");
        priceLabel.setString(std::to_string(price));
        priceLabel.setTextColor(ingots < price ? GameColorDefine::Red : GameColorDefine::White);
        // A bound price of 0 means that this way of paying is not offered, so its label, icon and
        // button are hidden together.
        for (const char* part : {"lab_bindPrice", "img_bindYB", "btn_bind"})
            row->find(part).setVisible(bindPrice > 0);
        // An empty title keeps the caption that the layout gives the button.
        if (const std::string title = definition["NeedBindYBTitle"].asText();
            bindPrice > 0 && !title.empty()) {
            row->find<Button>("btn_bind").setTitleText(title);
        }
        if (const std::string title = definition["NeedYBTitle"].asText(); price > 0 && !title.empty()) {
            row->find<Button>("btn_yb").setTitleText(title);
        }
        row->find("btn_bind").onClick(Sound::Click, unowned([idx, bindPrice] { offer(1, idx, bindPrice); }));
        row->find("btn_yb").onClick(Sound::Click, unowned([idx, price] { offer(2, idx, price); }));
        int slot = 0;
        for (const Json& reward : entry["ResourceInfo"]) {
            // Panels are numbered from 1, so the first reward goes to panel_1. Rewards beyond the
            // row's last panel are dropped.
            Node* holder = row->seek(fmt::format("panel_{}", ++slot));
            if (!holder) break;
            holder->setVisible(true);
            holder->removeAllChildren();
            const Prize prize = Prize::from(reward);
            // A reward that Prize::listFrom leaves out gets no cell, but it still uses up its
            // panel, which stays visible and empty.
            if (!Prize::listFrom(Json::array({reward})).empty()) {
                PrizeCell::showIn(*holder, prize, {.side = 56, .compare = false});
            }
        }
        list.pushBackItem(row);
    }
    list.refreshView();
}
