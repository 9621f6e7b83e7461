/*
 * Draws a voting page from JSON that its owner passes in and posts the player's votes to the game
 * server. onEnter has to run first, because the update methods look up nodes of its layout and
 * clone the two row templates it loads. showWorldCubVote stores the item id that vote later looks
 * up in the bag. A press on a shooter's button ends in vote, which posts a single vote at once or
 * opens an amount dialog whose confirmation posts the chosen number. The counts on screen stay as
 * they are until the owner calls an update method again.
 */
#include "app/views/events/limitActivity/WorldCubVotePage.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/Features.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/items/Dialog_BatchUseItem.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Events.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_WORLDCUP_VOTEORDER;
constexpr int kVoters = 4;
constexpr int kMostVotes = 99;
constexpr int kTitlePage = 1;

// The shooter goes out as the server's own index, not as the row's place in the list.
void sendVote(int shooter, int votes) {
    JsonMsg_postToGameServer(kModule, WORLDCUP_VOTE_FUNCID::FUNC_ID_VOTE_SHOOTER,
                             Json::object({{"votenum", votes}, {"idx", shooter}}));
}

}  // namespace

void WorldCubVoteView::showWorldCubVoteView(const ItemInfo& item, int shooter) {
    // A pile of 12 offers up to 12 votes and a pile of 250 offers 99; the dialog opens with that
    // maximum already chosen.
    const int most = std::min(kMostVotes, item.getPileCount());
    Dialog_BatchUseItem::showBatchUseItemDialog(
        Dialog_BatchUseItem::Item::of(item), {.curNum = most, .maxNum = most},
        {.yesTitle = "投  票",
         .noTitle = "取  消",
         .hideInfo = true,
         .yesCallback = unowned([shooter](int votes) { sendVote(shooter, votes); })});
}

void WorldCubVotePage::onEnter() {
    View::onEnter();
    // Entering again finds the layout in place, so nothing is loaded or bound twice.
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/worldBootView");
    shooterRow_ = loadLayout("limitTimeActivity/worldBubBootItem");
    voterRow_ = loadLayout("limitTimeActivity/worldBubBootItem_0");
    // The title is read when the button is pressed, so binding here works although
    // showWorldCubVote sets it later.
    bindClick("btn_go", guarded([this] {
                  UIRootView::addRoleInfoView(Features::getInstance().createView(
                      "RoleInfoView", Json::object({{"index", kTitlePage}, {"titleID", titleID_}})));
              }));
}

void WorldCubVotePage::showWorldCubVote(const Json& config) {
    voteItemID_ = config["VoteItemID"].toInt().value_or(0);
    titleID_ = config["TitleID"].toInt().value_or(0);
    fillWithMarkup(find("panel_time"), config["TimeDesc"].asText(), WordFonts::defaultBigSize);
    fillWithMarkup(find("panel_rule"), config["RuleDesc"].asText(), WordFonts::defaultBigSize);
}

void WorldCubVotePage::updateWorldCubVote(const Json& change) {
    auto& shooters = find<ListView>("list_shooters");
    shooters.removeAllItems();
    int line = 0;
    for (const Json& shooter : change["shooterList"]) {
        const Ref<Node> row = shooterRow_->clone();
        row->setName(fmt::format("shooter_{}", ++line));
        // The line was raised just above, so rows 1, 3 and 5 get the background. The voter rows
        // below count from 0 and test for even to get the same stripes.
        row->find("img_bg").setVisible(line % 2 == 1);
        row->find<Label>("lab_seq").setNumber(shooter["seq"].asInt64());
        row->find<Label>("lab_name").setString(shooter["shootername"].asText());
        row->find<Label>("lab_votes").setNumber(shooter["votenum"].asInt64());
        // Copied into the handler by value, because the JSON row is gone by the time of the press.
        const int index = shooter["shooteridx"].asInt();
        row->find("btn_vote").onClick(Sound::Click, guarded([this, index] { vote(index); }));
        shooters.pushBackItem(row);
    }
    shooters.refreshView();

    auto& voters = find<ListView>("list_voters");
    voters.removeAllItems();
    const Json list = change["voteList"];
    // Four rows are built whatever the list holds. With two voters, rows 3 and 4 keep their stripe
    // but hide their content.
    for (int i = 0; i < kVoters; ++i) {
        const Ref<Node> row = voterRow_->clone();
        row->setName(fmt::format("voter_{}", i + 1));
        row->find("img_bg").setVisible(i % 2 == 0);
        const Json voter = list[i];
        row->find("content").setVisible(voter.present());
        row->find<Label>("lab_seq").setNumber(voter["seq"].asInt64());
        row->find<Label>("lab_name").setString(voter["rolename"].asText());
        row->find<Label>("lab_area").setString(voter["areaname"].asText());
        row->find<Label>("lab_votes").setNumber(voter["votenum"].asInt64());
        voters.pushBackItem(row);
    }
    voters.refreshView();
}

void WorldCubVotePage::updateMyVoteNum(const Json& count) {
    find<Label>("lab_myVote").setString(fmt::format("我的投票数：{}", count["totalVoteNum"].asInt64()));
}

void WorldCubVotePage::vote(int shooter) const {
    const auto owned = MainPlayerModel::getInstance().getBagItemInfoVecWithItemID(voteItemID_);
    // A single piece, or none, votes once; the server answers when there is none.
    const Ref<ItemInfo> kind = LocalDataManager::getInstance().lookupItemInfo(voteItemID_);
    const bool stacks = kind && kind->getMaxPileCount() > 1;
    // Only the first bag entry decides: with piles of 5 and 20 the dialog offers 5, and a first
    // pile of 1 votes without asking.
    if (!owned.empty() && stacks && owned.front()->getPileCount() > 1)
        return WorldCubVoteView::showWorldCubVoteView(*owned.front(), shooter);
    sendVote(shooter, 1);
}
