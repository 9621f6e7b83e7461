/*
 * Shows the rankings of the own server and across servers, with a list of rank types per tab and a
 * table of the chosen one. Opening asks for every type of both tabs, and each reply is kept in
 * rows_ under its type, so a change of tab or type draws from there while a fresh query is under
 * way. tab_ and position_ together fix the selected type, which decides whether a reply also
 * redraws the table. The table itself draws from shown_, a copy made by showLevelRankInfo before
 * each reload.
 */
#include "app/views/bosses/leaderBoard/LeaderBoardView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/models/DungeonCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Placing.h"
#include "app/views/common/lists/MedalRow.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ActivityEnums.h"
#include "protocol/messages/Ranking.h"

namespace {

constexpr float kMedalScale = 0.72F;
/// The list entry whose names take no taps.
constexpr int kUntappedPosition = 4;

/// What the value column holds for a rank type: a level, a combat score (the job rankings rank on it too) or
/// an arena score; a type of the server's that the client does not know keeps the level's caption.
std::string_view valueHeader(int rankType) {
    switch (RankType(rankType)) {
        case RankType::ERankType_Warrior:
        case RankType::ERankType_Wizard:
        case RankType::ERankType_Taoist:
        case RankType::ERankType_CombatScore:
        case RankType::AllArea_CombatScore: return "战 力";
        case RankType::ERankType_PVP: return "积 分";
        case RankType::ERankType_Level: break;
    }
    return "等 级";
}

}  // namespace

LeaderBoardView::LeaderBoardView() : Window({.guides = {"guide_sort"}}) {}

// Gives an empty array when the list is missing, so callers can loop over it or ask empty()
// without a check. A tab's value is one above its index: value 2 reads lists_[1].
Json LeaderBoardView::typesOf(Tab tab) const {
    const Json list = lists_[tab - 1];
    return list.isArray() ? list : Json::array();
}

// position_ counts from 1 like the buttons' names, so type_3 stands for index 2. The result
// depends on tab_ too, so both must be set before this is called.
int LeaderBoardView::selectedType() const {
    return typesOf(tab_)[position_ - 1]["id"].asInt();
}

void LeaderBoardView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    // Both handlers are in place before the queries below go out, and list_ is set before
    // showLevelRankInfo needs it.
    onNet<SM_RankingQuery>(NetMsgID::SM_RANKING_QUERY, &LeaderBoardView::rankingInfo);
    onNet<SM_RankingQuerySelf>(NetMsgID::SM_RANKING_QUERY_SELF, &LeaderBoardView::rankingSelf);
    addLayout("csb/leaderBoard/leaderBoardView.csb");
    find("btn_close").onClick("sound/113.mp3", guarded(&View::close));
    find("tab_thisServer").onClick(Sound::Tab, guarded([this] { switchTab(ThisServer); }));
    find("tab_crossServer").onClick(Sound::Tab, guarded([this] { switchTab(CrossServer); }));

    const Ref<Node> rows = loadLayout("csb/leaderBoard/leaderBoardRow.csb");
    Node& row = rows->find("row");
    row.removeFromParent();
    StripedList& list = StripedList::in(find("node_rows"), Ref<Node>(&row), {.firstStriped = 1});
    list.onFillRow(guarded(&LeaderBoardView::drawRow));
    list_ = &list;

    lists_ = MainPlayerModelEx::getInstance().dungeons().getPlayerSortList();
    showTabs();
    for (const Tab tab : {ThisServer, CrossServer}) {
        for (const Json entry : typesOf(tab)) sendMsgToServer(entry["id"].asInt(), 0);
    }
    refreshTabView();
    showLevelRankInfo();
}

void LeaderBoardView::showTabs() {
    const bool both = !typesOf(ThisServer).empty() && !typesOf(CrossServer).empty();
    find("node_tabs").setVisible(both);
    auto& own = find<Button>("tab_thisServer");
    auto& cross = find<Button>("tab_crossServer");
    own.setSelected(tab_ == ThisServer);
    own.setTouchEnabled(tab_ != ThisServer);
    cross.setSelected(tab_ == CrossServer);
    cross.setTouchEnabled(tab_ != CrossServer);
    find<Label>("lab_guildHeader").setString(tab_ == ThisServer ? "行 会" : "服务器");
    find("lab_hint").setVisible(tab_ == ThisServer);
}

void LeaderBoardView::sendMsgToServer(int rankType, std::optional<int> version) {
    const auto query = CM_RankingQuery::create();
    query->setRankType(rankType);
    // Without a version the query carries that of the latest reply, whichever type it was for;
    // onOpen passes 0 explicitly.
    query->setRankVersion(version.value_or(lastVersion_));
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_RANKING_QUERY, query);
}

void LeaderBoardView::rankingInfo(const SM_RankingQuery& reply) {
    lastVersion_ = reply.getRankVersion();
    // The index creates the entry for a new type, and clearing makes a reply replace the earlier
    // rows instead of adding to them. Even an empty reply is thus stored.
    std::vector<RankRow>& rows = rows_[reply.getRankType()];
    rows.clear();
    for (const RankInfo& info : reply.getRankInfoVec()) {
        rows.push_back({.place = info.getRankIndex(),
                        .name = info.getCharName(),
                        .job = PlayerCareer(info.getJob()),
                        .guild = info.getGuildName(),
                        .value = info.getRankValue(),
                        .valueText = info.getValueName()});
    }
    if (reply.getRankType() == selectedType()) showLevelRankInfo();
}

void LeaderBoardView::rankingSelf(const SM_RankingQuerySelf& reply) {
    auto& place = find<Label>("lab_myRank");
    // A reply for another type must not overwrite the place shown. Index 0 and up are printed as
    // they come; a negative one reads as unranked, in red.
    if (reply.getRankType() == selectedType()) {
        const int idx = reply.getRankIdx();
        place.setString(idx < 0 ? "未上榜" : std::to_string(idx));
        place.setTextColor(idx < 0 ? TextColor::cl_red : TextColor::cl_white);
    }
    find<Label>("lab_hint").setTextColor(TextColor::cl_white);
}

void LeaderBoardView::showLevelRankInfo() {
    // A type whose reply has not come yet shows an empty list, never the rows of the type before it.
    const auto stored = rows_.find(selectedType());
    shown_ = stored == rows_.end() ? std::vector<RankRow>{} : stored->second;
    find<Label>("lab_valueHeader").setString(valueHeader(selectedType()));
    // A list that is already gone is skipped. The row count passed is the size of shown_, which
    // keeps the index in drawRow within range.
    if (const auto list = list_.lock()) list->reload(static_cast<int>(shown_.size()));
}

void LeaderBoardView::drawRow(Node& row, int index) {
    const RankRow& entry = shown_[index];
    auto& name = row.find<Label>("lab_name");
    MedalRow::show(entry.place, row.find<Sprite>("img_medal"), row.find<Label>("lab_rank"), &name,
                   {.scale = kMedalScale, .colorsName = true});
    const bool tappable = position_ != kUntappedPosition;
    if (tappable) {
        const bool own = entry.name == MainPlayerModel::getInstance().getName();
        UnderlinedName& line = UnderlinedName::set(name, entry.name);
        line.setVisible(true);
        // The player's own name gets an empty callback, which also replaces one that a reused row
        // may hold from another player. The callback copies the name, as shown_ can change before
        // a tap.
        line.onNameTapped(own ? Callback<void(const Rect&)>{}
                              : unowned([target = entry.name](const Rect& box) {
                                    UnderlinedName::openPlayerMenu(target, box);
                                }));
    } else {
        name.setString(entry.name);
        // A row drawn before for a tappable type may still carry its line, so the callback is
        // emptied and the line hidden; the tappable branch shows it again.
        if (UnderlinedName* line = UnderlinedName::of(name)) {
            line->onNameTapped({});
            line->setVisible(false);
        }
    }
    row.find<Label>("lab_job").setString(entry.job);
    row.find<Label>("lab_value").setString(entry.valueText);
    // showTabs captions this column as guild or server by the tab; the same field fills it either
    // way.
    row.find<Label>("lab_guild").setString(entry.guild.empty() ? "无" : entry.guild);
}

void LeaderBoardView::refreshTabView() {
    auto& list = find<ListView>("list_types");
    list.removeAllItems();
    int position = 0;
    for (const Json entry : typesOf(tab_)) {
        const int at = ++position;
        auto& cell = list.pushBackItem(loadLayout("csb/leaderBoard/leaderBoardType.csb"));
        auto& button = dynamic_cast<Button&>(cell);
        button.setName(fmt::format("type_{}", at));
        button.setTitleText(entry["name"].asText());
        button.setSelected(at == position_);
        button.onClick(Sound::Tab, guarded([this, at] { chooseType(at); }));
    }
    list.refreshView();
}

void LeaderBoardView::chooseType(int position) {
    if (position == position_) return;
    position_ = position;
    auto& list = find<ListView>("list_types");
    // Buttons are reselected in place by name, without the rebuild that refreshTabView does:
    // choosing position 2 selects type_2 and clears the rest.
    for (const Ref<Node>& child : list.getItems()) {
        if (auto* button = dynamic_cast<Button*>(child.get()))
            button->setSelected(button->getName() == fmt::format("type_{}", position));
    }
    sendMsgToServer(selectedType());
    showLevelRankInfo();
}

void LeaderBoardView::switchTab(Tab tab) {
    if (tab == tab_) return;
    tab_ = tab;
    // Positions belong to one tab's list, so the new tab starts at its first type; without the
    // reset, position 5 could point past the end of a shorter list.
    position_ = 1;
    showTabs();
    if (const Json first = typesOf(tab_)[0]; first.isObject()) sendMsgToServer(first["id"].asInt());
    showLevelRankInfo();
    refreshTabView();
}
