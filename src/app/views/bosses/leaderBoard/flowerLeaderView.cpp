/*
 * Runs a frame of server-listed ranking tabs: opening it asks for the tab list, the answer
 * rebuilds the list at the side, and choosing a tab shows its page in the content panel. `rankID_`
 * ties these together, as the tag of the chosen cell and the key of its page in `pages_`. Counts
 * and event data are stored as their replies come and are handed to a flower page when it is
 * created.
 */
#include "app/views/bosses/leaderBoard/flowerLeaderView.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/bosses/leaderBoard/FlowerRankPage.h"
#include "app/views/bosses/leaderBoard/ImperialRankPage.h"
#include "app/views/common/Placing.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Events.h"

namespace {

constexpr Color kChosen{255, 245, 121};
constexpr Color kOther{222, 209, 190};
constexpr int kRecharge = 11;
constexpr int kConsume = 12;

}  // namespace

void flowerLeaderView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/limitTimeActivity/limitTimeActivity.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(guarded(&View::close));
    onReply(ModuleID::MODULE_ID_COMBINE_UI_PANEL, COMBINE_UI_FUNCID::FUNC_ID_SEND_COMBINE_UI_PANEL1,
            &flowerLeaderView::showLeftView);
    onReply(ModuleID::MODULE_ID_ACTIVITY_FLOWER, ACTIVITY_FLOWER_FUNCID::FUN_SELF_DATA,
            guarded([this](const Json& counts) { counts_ = counts; }));
    onReply(ModuleID::MODULE_ID_ACTIVITY_FLOWER, ACTIVITY_FLOWER_FUNCID::FUN_BASE_INFO,
            guarded([this](const Json& event) {
                // An answer that is not an object leaves the configuration held before in place.
                if (event.isObject()) event_ = event;
            }));
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_COMBINE_UI_PANEL,
                             COMBINE_UI_FUNCID::FUNC_ID_SEND_COMBINE_UI_PANEL1);
}

void flowerLeaderView::showLeftView(const Json& tabs) {
    auto& list = find<ListView>("list_tabs");
    list.removeAllItems();
    Json first;
    for (const Json tab : tabs) {
        if (!tab["CanShow"].asBool()) continue;
        if (first.absent()) first = tab;
        const int rankID = tab["RankID"].asInt();
        Node& cell = list.pushBackItem(loadLayout("csb/reward/flagListCell_1.csb"));
        cell.setName(fmt::format("rank_{}", rankID));
        // `choose` recognises the chosen cell by this tag.
        cell.setTag(rankID);
        auto& title = cell.find<Label>("lab_title");
        title.setString(tab["ListItemName"].asText());
        title.setTextColor(kOther);
        cell.find("img_select").setVisible(false);
        cell.onClick(Sound::Tab, guarded([this, tab] {
                         if (tab["RankID"].asInt() != rankID_) choose(tab);
                     }));
    }
    list.refreshView();
    // Runs after the loop because `choose` walks the finished list to mark a cell. It is called
    // directly, without the click handler's test against `rankID_`: that starts at 1, so a first
    // tab of rank 1 would otherwise count as chosen already and get no page. If no tab may show,
    // nothing is chosen.
    if (first.present()) choose(first);
}

void flowerLeaderView::choose(const Json& tab) {
    rankID_ = tab["RankID"].asInt();
    for (const Ref<Node>& cell : find<ListView>("list_tabs").getItems()) {
        const bool chosen = cell->getTag() == rankID_;
        cell->find("img_select").setVisible(chosen);
        cell->find<Label>("lab_title").setTextColor(chosen ? kChosen : kOther);
    }
    const ModuleID module = tab["ModuleID"].as<ModuleID>();
    const bool flower = module == ModuleID::MODULE_ID_ACTIVITY_FLOWER;
    const bool imperial =
        module == ModuleID::MODULE_ID_ORDER_RECHARGE_CONSUME && (rankID_ == kRecharge || rankID_ == kConsume);
    if (!flower && !imperial) return;
    // The lookup leaves an empty entry when `createView` gives nothing. A later choice of this
    // rank then tries again, and the loop over `pages_` has to test each entry before using it.
    Ref<Node>& page = pages_[rankID_];
    if (!page) {
        // A flower page gets the event and counts held at this moment; a page made earlier is not
        // handed newer ones here. For the other kind, rank 11 becomes kind 1 and rank 12 kind 2.
        page = flower ? Features::getInstance().createView(
                            "FlowerRankPage",
                            Json::object({{"rankid", rankID_}, {"event", event_}, {"counts", counts_}}))
                      : Features::getInstance().createView(
                            "ImperialRankPage", Json::object({{"kind", rankID_ == kRecharge ? 1 : 2}}));
        if (!page) return;
        page->setName(fmt::format("page_{}", rankID_));
        find("panel_content").addChild(page);
    }
    for (const auto& [id, each] : pages_) {
        if (each) each->setVisible(id == rankID_);
    }
    // Pages are kept as plain nodes, so the casts find the type that has `setViewFocus`. The call
    // is made on every choice that has a page, new or shown again.
    if (auto* flowers = dynamic_cast<FlowerRankPage*>(page.get())) flowers->setViewFocus();
    if (auto* money = dynamic_cast<ImperialRankPage*>(page.get())) money->setViewFocus();
}
