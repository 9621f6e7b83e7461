/*
 * Runs one flower ranking page on four kinds of server reply: configuration, own counts, ranking
 * and the result of a gift. Entering only lays out the page and registers the handlers; the
 * requests go out from setViewFocus and from drawing the configuration. A configuration is drawn
 * first and then asks for the ranking, whose reply fills the list. The node name FlowerSendView
 * ties openGifting to the gift reply, which looks the dialog up by it.
 */
#include "app/views/bosses/leaderBoard/FlowerRankPage.h"

#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "app/views/bosses/leaderBoard/FlowerSendView.h"
#include "app/views/bosses/leaderBoard/ImperialRankPage.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/lists/MedalRow.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Events.h"

namespace {

using enum ACTIVITY_FLOWER_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_FLOWER;
constexpr float kTextSize = 16;
constexpr float kTitleScale = 0.74F;
constexpr float kMedalScale = 0.7F;

}  // namespace

void FlowerRankPage::onEnter() {
    addLayout("csb/flower/flowerRankPage.csb");
    const bool sent = rankID_ == 1;
    find("list_rank_1").setVisible(sent);
    find("list_rank_2").setVisible(!sent);
    find("node_title_1").setVisible(sent);
    find("node_title_2").setVisible(!sent);
    find<Label>("lab_countCaption").setString(sent ? "累计送花数量：" : "累计收花数量：");
    find<Label>("lab_scoreHeader").setString(sent ? "送出鲜花" : "收到鲜花");
    find<Label>("lab_count").setString("");
    find("btn_send").onClick(Sound::Click, guarded(&FlowerRankPage::openGifting));
    // Kept as well as drawn, since setViewFocus and openGifting read config_ later; a reply that
    // is no object leaves the earlier one standing.
    onReply(kModule, FUN_BASE_INFO, guarded([this](const Json& config) {
                if (!config.isObject()) return;
                config_ = config;
                showFlowerActivityConfigView(config);
            }));
    onReply(kModule, FUN_SELF_DATA, guarded([this](const Json& counts) {
                counts_ = counts;
                showCounts();
            }));
    // Both rankings answer under this one function id, so the rankid in the reply decides whether
    // it belongs here.
    onReply(kModule, FUN_RANK_DATA, guarded([this](const Json& ranking) {
                if (ranking["rankid"].asInt() == rankID_) showRankListInfo(ranking);
            }));
    onReply(kModule, FUN_SEND_FLOWER, guarded([this](const Json& reply) {
                if (reply["retcode"].asInt() != 1) return;
                if (auto* gifting = tryFind<FlowerSendView>("FlowerSendView")) gifting->showFlower();
            }));
}

// With a configuration at hand, drawing it also sends the ranking request, so none is posted here.
// Without one, the first call asks for both and later calls ask for the ranking alone:
// std::exchange returns the old asked_, which is false just once.
void FlowerRankPage::setViewFocus() {
    const Json ask = Json::object({{"rankid", rankID_}});
    if (config_.isObject()) {
        showFlowerActivityConfigView(config_);
    } else if (!std::exchange(asked_, true)) {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
        JsonMsg_postToGameServer(kModule, FUN_RANK_DATA, ask);
    } else {
        JsonMsg_postToGameServer(kModule, FUN_RANK_DATA, ask);
    }
}

void FlowerRankPage::showFlowerActivityConfigView(const Json& config) {
    ImperialRankPage::showRichIn(find("node_time"), config["timeDesc"].asText());
    if (!config.has("rankInfo")) return;
    for (const Json entry : config["rankInfo"]) {
        const int rank = entry["rankid"].asInt();
        // Titles of both rankings are placed whichever page this is, since the layout has a slot
        // for each; onEnter shows just one of them. The rules further down are taken from the
        // page's own ranking only.
        if (rank != 1 && rank != 2) continue;
        Node& slot = find(fmt::format("node_title_{}", rank));
        // This runs again at each focus once the configuration is there, so the old title has to
        // go before a new one is added.
        slot.removeAllChildren();
        // The title is a number: no other text may name a layout.
        const std::optional<int> title =
            entry["firstTitleID"].isNumber() ? entry["firstTitleID"].toInt() : std::nullopt;
        if (title && *title > 0) {
            if (const Ref<Node> art =
                    createTimeline_repeatePlay(fmt::format("csb/title/title_{}.csb", *title))) {
                art->setScale(kTitleScale);
                art->setPosition(slot.getContentSize().center());
                slot.addChild(art);
            }
        }
        if (rank != rankID_) continue;
        auto& rules = find<ScrollView>("scroll_rule");
        Node& inner = rules.getInnerContainer();
        inner.removeAllChildren();
        const float width = rules.getContentSize().width;
        Node& text = inner.addChild(HTMLLabel::create(entry["ruleDesc"].asText(), {width, 0}, kTextSize));
        // The inner area is at least as tall as the view: text 100 high in a view of 300 gives
        // 300, text 500 high gives 500 and scrolls. The text hangs by its upper left corner from
        // that height, so short rules start at the top.
        const float height = std::max(rules.getContentSize().height, text.getContentSize().height);
        rules.setInnerContainerSize({width, height});
        text.setAnchorPoint({0, 1});
        text.setPosition({0, height});
        rules.scrollToTop();
    }
    showCounts();
    JsonMsg_postToGameServer(kModule, FUN_RANK_DATA, Json::object({{"rankid", rankID_}}));
}

void FlowerRankPage::showCounts() {
    const Json count = counts_[rankID_ == 1 ? "sendFlowerNum" : "receiveFlowerNum"];
    find<Label>("lab_count").setString(count.present() ? count.asText() : "");
}

void FlowerRankPage::showRankListInfo(const Json& ranking) {
    const int mine = ranking["myrank"].asInt();
    find<Label>("lab_myRank").setString(mine == 0 ? "未上榜" : std::to_string(mine));
    auto& list = find<ListView>(fmt::format("list_rank_{}", rankID_));
    const Json rows = ranking["orderlist"].isArray() ? ranking["orderlist"] : Json::array();
    const int entries = static_cast<int>(rows.size());
    // The ranking comes again at each choice of the tab: its rows are kept and filled anew.
    const int shown = entries == 0 ? 0 : std::max(entries, kLeastRows);
    while (list.getItemCount() > shown) list.removeItem(list.getItemCount() - 1);
    // No entries give an empty list, 4 entries give 6 cells and 9 give 9. The count read after the
    // push includes the new cell, so cells 2, 4 and 6 carry the stripe.
    while (list.getItemCount() < shown) {
        Node& cell = list.pushBackItem(loadLayout("csb/flower/singleFlowerCell.csb"));
        cell.setName(fmt::format("row_{}", list.getItemCount()));
        cell.find("img_strip").setVisible(list.getItemCount() % 2 == 0);
    }
    for (int position = 1; position <= shown; ++position) {
        Node& cell = *list.getItem(position - 1);
        // A kept cell may have been a filler before, or the reverse, so visibility is set both
        // ways.
        const bool filled = position <= entries;
        // A filler row shows only its stripe.
        for (const Ref<Node>& part : cell.getChildren()) {
            if (part->getName() != "img_strip") part->setVisible(filled);
        }
        if (!filled) continue;
        const Json row = rows[position - 1];
        auto& name = cell.find<Label>("lab_name");
        name.setString(row["rolename"].asText());
        MedalRow::show(row["idx"].asInt(), cell.find<Sprite>("img_medal"), cell.find<Label>("lab_rank"),
                       &name, {.scale = kMedalScale, .colorsName = true});
        cell.find<Label>("lab_job").setString(PlayerCareer(row["job"].as<Job>()));
        cell.find<Label>("lab_area").setString(row["areaname"].asText());
        cell.find<Label>("lab_score").setString(row["score"].asText());
    }
    list.setScrollEnabled(entries >= kLeastRows);
    list.refreshView();
}

void FlowerRankPage::openGifting() {
    // An open dialog is replaced, so the name stays unique for the lookup in onEnter. The new one
    // hides its slots if flowerInfo is not an array.
    if (Node* open = tryFind("FlowerSendView")) open->removeFromParent();
    auto gifting = make<FlowerSendView>(config_["flowerInfo"]);
    gifting->setName("FlowerSendView");
    addOverScreen(*this, gifting);
}
