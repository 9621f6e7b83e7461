/*
 * Shows a promise fight in one of two panels, signing up or supporting, chosen by which reply
 * arrives. Refreshing and entering send requests, and the state replies go through applyState,
 * which sets the status and the right to enter, restarts the count-down and fills the panel. The
 * signing-up panel shows either the player's own pair or a list of guilds to challenge; the
 * supporting panel shows the pairings with votes or scores. status_ and mayEnter_ must be set
 * before the count starts and the rows are drawn, because both read them.
 */
#include "app/views/guild/guildActivity/GuildPromiseFightView.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/NotifyCenter.h"
#include "app/conf/Conf.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/SocialEnums.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Guild.h"

namespace {

using enum GUILD_PROMISEFIGHT_DEFINE;
constexpr ModuleID kFight = ModuleID::MODULE_ID_GUILD_PROMISEFIGHT;

GuildPromiseFightView::Side sideOf(const Json& side) {
    return {.name = side["GuildName"].asText(),
            .master = side["MasterName"].asText(),
            .votes = side["VoteNum"].asInt64(),
            .score = side["Score"].asInt64(),
            .votedByMe = side["IsVotedByMe"].asBool()};
}

// Only sends the vote. The buttons and numbers stay as they are until a new fighting information
// is applied.
void vote(const std::string& guild) {
    JsonMsg_postToGameServer(kFight, GUILD_PROMISEFIGHT::FUNC_DO_VOTE_GUILD,
                             Json::object({{"targguildname", guild}}));
}

}  // namespace

// Turns the server's list into pairings and puts the player's own guild on the left of its
// pairing, swapping the sides whole so that votes and score go with the name. Only the first match
// is marked, and a player without a guild, whose name is empty, marks none.
std::vector<GuildPromiseFightView::Pairing> GuildPromiseFightView::pairingsOf(const Json& list,
                                                                              const std::string& ownGuild) {
    std::vector<Pairing> pairings;
    bool marked = false;
    for (const Json entry : list) {
        Pairing pairing{.left = sideOf(entry["FightingGuild1"]), .right = sideOf(entry["FightingGuild2"])};
        if (!marked && !ownGuild.empty() &&
            (pairing.left.name == ownGuild || pairing.right.name == ownGuild)) {
            marked = pairing.mine = true;
            if (pairing.right.name == ownGuild) std::swap(pairing.left, pairing.right);
        }
        pairings.push_back(std::move(pairing));
    }
    return pairings;
}

void GuildPromiseFightView::onEnter() {
    // The row templates come first: if one of them fails to load, the page is left without layout,
    // handlers or requests, rather than failing later when a row is cloned.
    background_ = loadLayout("csb/FriendRelated/promisTimeitem_bg.csb");
    guildRow_ = loadLayout("csb/FriendRelated/promisTimeitemCell.csb");
    pairRow_ = loadLayout("csb/FriendRelated/likeTimeitemCell.csb");
    if (!background_ || !guildRow_ || !pairRow_) return;
    addLayout("csb/FriendRelated/GuildPromiseFightView.csb");
    find("lab_countdown").setVisible(false);
    // Entering stays shut until a fighting state allows it and its count has run out; see tick.
    find<Button>("btn_enter").setEnabled(false);
    mayEnter_ = false;
    // Both signing-up replies share a handler, since applyState tells them apart by their content;
    // only the fighting information opens the supporting panel.
    onReply(kFight, GUILD_PROMISEFIGHT::FUNC_SEND_WAITING_CHALLENGE_INFO,
            guarded([this](const Json& state) { applyState(state, false); }));
    onReply(kFight, GUILD_PROMISEFIGHT::FUNC_SEND_WAITING_CHALLENGE_RESULT,
            guarded([this](const Json& state) { applyState(state, false); }));
    onReply(kFight, GUILD_PROMISEFIGHT::FUNC_SEND_FIGHTING_INFO,
            guarded([this](const Json& state) { applyState(state, true); }));
    onReply(kFight, GUILD_PROMISEFIGHT::FUNC_DO_ENTER_COPY, [](const Json& answer) {
        if (answer["retcode"].asInt() == 1) NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    });
    // A list row is the striped background with the guild's cell laid on it. drawGuildRow finds
    // the cell again by the name given here.
    const Ref<Node> row = background_->clone();
    const Ref<Node> cell = guildRow_->clone();
    cell->setName("cell");
    cell->setAnchorPoint(Anchor::BottomLeft);
    row->addChild(cell);
    guilds_ = &StripedList::in(find("list_guild"), row);
    guilds_->onFillRow(guarded(&GuildPromiseFightView::drawGuildRow));
    // Starts with no rows, as guildRows_ is not filled until a state arrives.
    guilds_->reload(0);
    bindClick("btn_refresh", &GuildPromiseFightView::refresh);
    bindClick("btn_enter", [] { JsonMsg_postToGameServer(kFight, GUILD_PROMISEFIGHT::FUNC_DO_ENTER_COPY); });
    bindClick("btn_rule",
              [] { RuleInfoView::showRuleInfoView(helpText("yuezhan"), GuildView::getInstance()); });
    // Asked for after the handlers are set, so that the answer finds them.
    refresh();
}

void GuildPromiseFightView::refresh() {
    sendGuildOp(GuildOpCode::GOP_GET_VERSION_INFO);
    JsonMsg_postToGameServer(kFight, GUILD_PROMISEFIGHT::FUNC_REQ_FIGHTING_INFO);
}

// Applies a whole state reply; support tells which of the two panels it belongs to. A reply that
// is no table leaves the page as it is.
void GuildPromiseFightView::applyState(const Json& state, bool support) {
    if (!state.isTable()) return;
    // Signing up has no fighting status, so -1 stands in for it and mayEnter_ is false.
    status_ = support ? state["FightingStatus"].asInt() : -1;
    mayEnter_ = support && status_ == static_cast<int>(STATUS_DO_FIGHTING);
    // Ticks once before returning and so sets btn_enter at once, which is why mayEnter_ is worked
    // out above it.
    startCountdown(state["FightingLeftSeconds"].asInt64());
    find("panel_signup").setVisible(!support);
    find("panel_support").setVisible(support);
    if (!support) {
        // A named target guild means the pair is settled, so the list of guilds is neither shown
        // nor read.
        const bool paired = state.has("TargGuildName");
        find("block_pair").setVisible(paired);
        find("block_list").setVisible(!paired);
        if (paired) {
            find<Label>("lab_myGuild").setString(MainPlayerModel::getInstance().getGuildName());
            find<Label>("lab_targGuild").setString(state["TargGuildName"].asText());
            return;
        }
        const Json list = state["GuildInfoList"];
        const bool any = list.isArray() && !list.empty();
        find("lab_emptyTip").setVisible(!any);
        find("list_guild").setVisible(any);
        if (!any) return;
        // Stored before the reload, as drawGuildRow takes its guilds from here by index.
        guildRows_ = list.clone();
        guilds_->reload(guildRows_.size());
        return;
    }
    const int64_t most = state["MaxVoteTimes"].asInt64();
    // Votes left out of the most allowed: with 3 allowed and 1 used it reads 2/3.
    find<Label>("lab_voteTimes").setString(fmt::format("{}/{}", most - state["VoteTimes"].asInt64(), most));
    pairings_ = pairingsOf(state["FightingInfoList"], MainPlayerModel::getInstance().getGuildName());
    const bool any = !pairings_.empty();
    find("node_tip").setVisible(!any);
    find("list_pair").setVisible(any);
    if (any) return drawPairings();
    const bool closed = status_ == static_cast<int>(STATUS_CLOSE);
    find<Label>("lab_tipHead").setString(closed ? "行会约战时间每日：" : "没有约战的行会信息！");
    find("lab_tipBody").setVisible(closed);
}

void GuildPromiseFightView::startCountdown(int64_t seconds) {
    // A state may arrive in the middle of a count. Without this the earlier chain of ticks would
    // go on beside the new one and take seconds off the same count_.
    ticking_.cancel();
    count_ = seconds;
    tick();
}

// The count may run past a day: hours are not capped.
void GuildPromiseFightView::tick() {
    auto& label = find<Label>("lab_countdown");
    // Set at each tick, so the button opens at the very tick that ends the count, and only if the
    // fight is on. With 2 seconds left the label shows 2, then 1, then hides as the button opens.
    find<Button>("btn_enter").setEnabled(count_ <= 0 && mayEnter_);
    if (count_ <= 0) {
        label.setVisible(false);
        return;
    }
    label.setVisible(true);
    // 90061 seconds read 25:01:01: 25 whole hours, then 61 seconds split into one minute and one
    // second.
    label.setString(
        fmt::format("{:02}:{:02}:{:02}后开始战斗", count_ / 3600, count_ % 3600 / 60, count_ % 60));
    --count_;
    // Each tick books only the next one, so the count ends by not booking again.
    ticking_ = after(1, guarded([this] { tick(); }));
}

void GuildPromiseFightView::drawGuildRow(Node& row, int index) {
    Node& cell = row.find("cell");
    const Json guild = guildRows_[index];
    // A row without a guild behind it keeps its background and hides its cell.
    cell.setVisible(guild.present());
    if (guild.absent()) return;
    const std::string name = guild["GuildName"].asText();
    cell.find<Label>("lab_guild").setString(name);
    const std::string master = guild["MasterName"].asText();
    UnderlinedName::set(cell.find<Label>("lab_master"), master)
        .onNameTapped(unowned([master](const Rect& box) { UnderlinedName::openPlayerMenu(master, box); }));
    cell.find<Label>("lab_count").setString(std::to_string(guild["MemberCount"].asInt64()));
    const int status = guild["ReqStatus"].asInt();
    // Three looks come from the status: a guild that has asked shows the accept button, one
    // without a request an open challenge button, and any other status a challenge button that is
    // shut.
    const bool asked = status == static_cast<int>(GVG_STATUS_HAVE_BEEN_REQED);
    auto& challenge = cell.find<Button>("btn_challenge");
    challenge.setVisible(!asked);
    challenge.setEnabled(status == static_cast<int>(GVG_STATUS_NO_REQ));
    cell.find("btn_accept").setVisible(asked);
    // Accepting sends the same request as challenging, with the guild's name, so both buttons
    // share it.
    const Callback<> send = unowned([name] {
        JsonMsg_postToGameServer(kFight, GUILD_PROMISEFIGHT::FUNC_DO_CHALLENGE_GUILD,
                                 Json::object({{"targguildname", name}}));
    });
    challenge.onClick(Sound::Click, send);
    cell.find("btn_accept").onClick(Sound::Click, send);
}

void GuildPromiseFightView::drawPairings() {
    // Builds the rows anew from pairings_ for the present status, so status_ must already belong
    // to the same reply.
    auto& list = find<ListView>("list_pair");
    list.removeAllItems();
    const bool supporting = status_ == static_cast<int>(STATUS_SHOW_FIGHTING_LIST);
    const bool closed = status_ == static_cast<int>(STATUS_CLOSE);
    int index = 0;
    for (const Pairing& pairing : pairings_) {
        const Ref<Node> row = pairRow_->clone();
        row->setName(fmt::format("pair_{}", ++index));
        int winner = 0;
        // A winner is named only once the fight is closed; equal scores leave 0, and neither side
        // gets the mark. With 30 to 20 it is 1, the left side.
        if (closed && pairing.left.score != pairing.right.score)
            winner = pairing.left.score > pairing.right.score ? 1 : 2;
        int supported = 0;
        // The side the player has backed in this pairing, 1 for left and 2 for right, or 0 for
        // none. It is read only while supporting, so in other states no button shows as chosen.
        if (supporting) supported = pairing.left.votedByMe ? 1 : (pairing.right.votedByMe ? 2 : 0);
        for (const int at : {1, 2}) {
            const Side& side = at == 1 ? pairing.left : pairing.right;
            Node& shown = row->find(fmt::format("side_{}", at));
            shown.find<Label>("lab_name").setString(side.name);
            auto& master = shown.find<Label>("lab_master");
            master.setString("会长：" + side.master);
            shown.find<Label>("lab_votes").setString(fmt::format("支持人数：{}", side.votes));
            shown.find("img_win").setVisible(winner == at);
            // Sought rather than found, so a row layout without this mark is accepted.
            if (Node* mine = shown.seek("img_mine")) mine->setVisible(pairing.mine);
            auto& like = shown.find<Button>("btn_like");
            const std::string name = side.name;
            like.onClick(Sound::Click, unowned([name] { vote(name); }));
            // With nobody backed, both buttons are open. Once the left is backed, its button stays
            // enabled but takes no touches and carries the mark, while the right one is disabled,
            // so a pairing takes one vote.
            like.setEnabled(supporting && (supported == 0 || supported == at));
            like.setTouchEnabled(supporting && supported == 0);
            like.find("img_sel").setVisible(supported == at);
        }
        // Scores replace the versus sign while the fight runs and after it has closed. Both score
        // labels are filled regardless, as node_score decides whether they are seen.
        const bool scores = status_ == static_cast<int>(STATUS_DO_FIGHTING) || closed;
        row->find("node_score").setVisible(scores);
        row->find("lab_vs").setVisible(!scores);
        row->find<Label>("lab_score_1").setString(std::to_string(pairing.left.score));
        row->find<Label>("lab_score_2").setString(std::to_string(pairing.right.score));
        list.pushBackItem(row);
    }
}
