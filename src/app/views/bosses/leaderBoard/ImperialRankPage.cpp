/*
 * Draws a recharge or consumption ranking from two server replies, configuration and ranking,
 * which may come in either order. setViewFocus asks for both, initMidView draws the event's texts
 * and awards, and initRightView the least amount, the leading names and the player's place. Both
 * replies are stored, because the right side needs minValue from the configuration and the rest
 * from the ranking.
 */
#include "app/views/bosses/leaderBoard/ImperialRankPage.h"

#include <fmt/core.h>

#include "app/views/common/Placing.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"
#include "protocol/messages/Local.h"

namespace {

using enum IMPERIAL_RANK_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ORDER_RECHARGE_CONSUME;
constexpr float kTextSize = 16;
constexpr int kAwards = 3;

}  // namespace

// Old children are removed first, so repeated configurations do not stack texts. The anchor {0, 1}
// placed at the area's full height pins the text's upper left corner, so longer text grows
// downwards.
void ImperialRankPage::showRichIn(Node& area, const std::string& markup) {
    area.removeAllChildren();
    Node& text = area.addChild(HTMLLabel::create(markup, {area.getContentSize().width, 0}, kTextSize));
    text.setAnchorPoint({0, 1});
    text.setPosition({0, area.getContentSize().height});
}

void ImperialRankPage::onEnter() {
    addLayout("csb/leaderBoard/rankImperialPage.csb");
    const bool recharge = kind_ == 1;
    onReply(kModule, recharge ? FUN_RECHARGE_CONF : FUN_CONSUME_CONF, &ImperialRankPage::initMidView);
    onReply(kModule, recharge ? FUN_RECHARGE_DATA : FUN_CONSUME_DATA, &ImperialRankPage::initRightView);
    find("btn_recharge").onClick(Sound::Click, [] {
        postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                   Json::object({{"isCloseOtherDlg", true}, {"panelID", PanelID::RechargePanel}}));
    });
    for (int tier = 1; tier <= kTiers; ++tier) {
        for (int slot = 1; slot <= kAwards; ++slot)
            find(fmt::format("tier_{}/award_{}", tier, slot)).setVisible(false);
    }
    // Drawn once with no data: the least amount falls back to 10000, the names are hidden and the
    // place reads as unranked.
    initRightView({});
}

void ImperialRankPage::setViewFocus() {
    const bool recharge = kind_ == 1;
    JsonMsg_postToGameServer(kModule, recharge ? FUN_RECHARGE_CONF : FUN_CONSUME_CONF);
    JsonMsg_postToGameServer(kModule, recharge ? FUN_RECHARGE_DATA : FUN_CONSUME_DATA);
}

void ImperialRankPage::initMidView(const Json& config) {
    if (!config.isObject()) return;
    config_ = config;
    showRichIn(find("node_time"), config["timeDesc"].asText());
    showRichIn(find("node_rule"), config["ruleDesc"].asText());
    int tier = 0;
    for (const Json entry : config["entryList"]) {
        // Counted before the test, so a sixth entry ends the loop before a row tier_6 is looked
        // up.
        if (++tier > kTiers) break;
        Node& row = find(fmt::format("tier_{}", tier));
        if (showTips_ && entry.has("tipInfo"))
            row.find<Label>("lab_tier").setString(entry["tipInfo"].asText());
        for (int slot = 1; slot <= kAwards; ++slot) {
            Node& cell = row.find(fmt::format("award_{}", slot));
            const Json award = entry["award"][slot - 1];
            cell.setVisible(award.isObject());
            if (!award.isObject()) continue;
            // An award without num counts as one. For the scale below, a slot 60 wide and an icon
            // 80 wide give 0.75.
            Widget_ItemIcon& icon =
                Widget_ItemIcon::createItemIcon(cell, award["id"].asInt(), award["num"].asInt64(1));
            // The icon comes at its own size; the slot is smaller.
            if (const float side = icon.getContentSize().width; side > 0)
                icon.setScale(cell.getContentSize().width / side);
        }
    }
    // The ranking may have been drawn with the default minimum, so it is drawn again with this
    // minValue.
    initRightView(ranking_);
}

void ImperialRankPage::initRightView(const Json& ranking) {
    ranking_ = ranking;
    const int64_t least = config_["minValue"].asInt64(kDefaultMinimum);
    find<Label>("lab_min").setString(kind_ == 1 ? fmt::format("最低需要充值{}元", least)
                                                : fmt::format("最低需要消耗{}元宝", least));
    for (int n = 1; n <= kNames; ++n) {
        const Json entry = ranking["rankList"][n - 1];
        Node& row = find(fmt::format("name_{}", n));
        row.setVisible(entry.isObject());
        if (entry.isObject()) row.find<Label>("lab_name").setString(entry["name"].asText());
    }
    const int mine = ranking["myRank"].asInt();
    // Places past the five shown count as unranked: 5 is printed, 0 and 6 are not.
    find<Label>("lab_myRank")
        .setString(mine >= 1 && mine <= kNames ? fmt::format("我的排名：{}", mine) : "我的排名：未上榜");
}
