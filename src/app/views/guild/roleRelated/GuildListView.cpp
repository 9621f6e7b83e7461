/*
 * Lists the guilds, filters them by name and sends join or withdraw requests. `reloadView` asks
 * for the listing, `addPage` gathers its pages in `pages_`, and the empty last page moves them to
 * `all_`, sorts them and shows them all. `shown_` holds positions in `all_`, so a search changes
 * the positions and leaves the guilds alone. A successful join or withdrawal comes back through
 * `onResult` and flips the flag of the row. A reload asked for before the tab runs is kept in
 * `asked_` for `onEnter`.
 */
#include "app/views/guild/roleRelated/GuildListView.h"

#include <algorithm>

#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "protocol/messages/Guild.h"

using enum GuildOpCode;

void GuildListView::onEnter() {
    Node& page = addLayout("csb/FriendRelated/GuildListView.csb");
    list_ = &relatedList(page.find("ListView_1"), "FriendRelated/SingleGuildCell");
    list_->onFillRow(guarded(&GuildListView::drawRow));
    find<EditBox>("TextField_1").setText("");
    bindClick("Button_search", &GuildListView::search);
    bindClick("Button_4", [] { sendGuildOp(GOP_CREAT_GUILD); });
    bindClick("Button_1", &GuildListView::applyToAll);
    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &GuildListView::onResult);
    list_->reload(0);
    // This stays last because `reloadView` clears the edit box, sends the request and sets the
    // buttons, all of which need the layout and the reply handler in place.
    if (const std::optional<std::string> asked = std::exchange(asked_, std::nullopt)) reloadView(*asked);
}

void GuildListView::onExit() {
    all_.clear();
    shown_.clear();
    pages_.clear();
}

void GuildListView::reloadView(const std::string& guildName) {
    // The window asks as it adds the tab, which may not have entered yet.
    if (!isRunning()) {
        asked_ = guildName;
        return;
    }
    // `all_` and `shown_` are left alone, so the old rows stay on screen until the new listing is
    // complete.
    find<EditBox>("TextField_1").setText("");
    // A listing still arriving would otherwise meet the new one in a single list.
    pages_.clear();
    sendGuildOp(GOP_GET_ALL_GUILD_INFO);
    find("Button_4").setVisible(guildName.empty());
    find("Button_1").setVisible(guildName.empty());
}

void GuildListView::onResult(const SM_GuildOpResult& result) {
    switch (result.getOpID()) {
        case GOP_GET_ALL_GUILD_INFO: return addPage(result);
        case GOP_REQ_JOIN:
        case GOP_CANCEL_REQ:
            // A refused request leaves the row as it was. The result's text is taken as the
            // guild's name.
            if (result.getRes() == GuildOpResCode::RES_SUCCESS) flipApplication(result.getOpStr());
            return;
        default: return;
    }
}

// An empty page ends the listing.
void GuildListView::addPage(const SM_GuildOpResult& result) {
    const bool inGuild = !MainPlayerModel::getInstance().getGuildName().empty();
    for (const GuildInfo& guild : result.getGuildInfoVec()) {
        const auto same = [&guild](const GuildRow& row) { return row.name == guild.getGuildName(); };
        // A guild repeated within a page or across pages is kept once, as it first arrived.
        if (std::ranges::any_of(pages_, same)) continue;
        GuildRow row{.name = guild.getGuildName(),
                     .chief = guild.getChiefName(),
                     .members = guild.getGuildMemberCnt(),
                     .applied = guild.getParam()};
        // A guild is full once its members reach the limit of its level: with a limit of 30, 30
        // members give "已满" and 29 give "未满". A player without a guild keeps this empty, which
        // makes the row show the number.
        if (inGuild) row.fullness = guild.getLevelMemberCnt() <= guild.getGuildMemberCnt() ? "已满" : "未满";
        pages_.push_back(std::move(row));
    }
    if (!result.getGuildInfoVec().empty()) return;
    all_ = std::exchange(pages_, {});
    // Sorting must come before `shown_` is filled, since its entries are positions and would point
    // at other guilds afterwards.
    sortAll();
    shown_.clear();
    for (int i = 0; i < std::ssize(all_); ++i) shown_.push_back(i);
    list_->reload(getShownCount());
}

void GuildListView::flipApplication(const std::string& guild) {
    for (int i = 0; i < getShownCount(); ++i) {
        GuildRow& row = all_[static_cast<size_t>(shown_[static_cast<size_t>(i)])];
        if (row.name != guild) continue;
        // The flag is toggled, so joining and withdrawing share this method. Names are unique in
        // `all_`, which is why the first match ends the search.
        row.applied = row.applied == GuildIsApply::applyed ? GuildIsApply::unApplyed : GuildIsApply::applyed;
        list_->reload(getShownCount());
        return;
    }
}

// Greatest first; "未满" goes before "已满" by its bytes.
void GuildListView::sortAll() {
    std::ranges::stable_sort(all_, [](const GuildRow& first, const GuildRow& second) {
        // In UTF-8 "未" begins with 0xE6 and "已" with 0xE5, so the greater string is the guild with
        // room. Guilds of equal fullness keep their order of arrival, and their member counts are
        // not compared.
        if (!first.fullness.empty() && !second.fullness.empty()) return first.fullness > second.fullness;
        return first.members > second.members;
    });
}

void GuildListView::drawRow(Node& row, int index) {
    const GuildRow& guild = all_[static_cast<size_t>(shown_[static_cast<size_t>(index)])];
    row.find<Label>("text_GuildName").setString(guild.name);
    row.find<Label>("text_memberCount")
        .setString(guild.fullness.empty() ? std::to_string(guild.members) : guild.fullness);
    UnderlinedName::set(row.find<Label>("text_HeadName"), guild.chief)
        .onNameTapped(unowned([name = guild.chief](const Rect& box) {
            openPlayerMenu(name, {"gc", "sl", "jhy"}, box);
        }));
    auto& apply = row.find<Button>("btn_apply");
    const bool applied = guild.applied == GuildIsApply::applyed;
    apply.setTitleText(applied ? "取消申请" : "申请入会");
    const bool free = MainPlayerModel::getInstance().getGuildName().empty();
    apply.setVisible(free);
    apply.setEnabled(free);
    // The name and the flag are copied into the handler, so a tap sends the operation that the
    // button's title announced. The reload after a flip binds the handler anew.
    apply.onClick(Sound::Click, unowned([name = guild.name, applied] {
                      sendGuildOp(applied ? GOP_CANCEL_REQ : GOP_REQ_JOIN, name);
                  }));
}

// Plain text, never a pattern.
void GuildListView::search() {
    const std::string text = find<EditBox>("TextField_1").getText();
    if (text.empty()) return showTip("行会名称不能为空");
    // The search runs over `all_`, not over the last hits, so a second search is not narrowed by
    // the first. The match is by bytes and minds upper and lower case.
    shown_.clear();
    for (int i = 0; i < std::ssize(all_); ++i) {
        if (all_[static_cast<size_t>(i)].name.find(text) != std::string::npos) shown_.push_back(i);
    }
    if (shown_.empty()) showTip("搜索结果不存在");
    list_->reload(getShownCount());
}

void GuildListView::applyToAll() {
    std::string names;
    // The names are joined with a closing bar after each one, as in "A|B|". Since `shown_` is
    // used, a search beforehand limits the applications to its hits.
    for (const int at : shown_) names += all_[static_cast<size_t>(at)].name + "|";
    sendGuildOp(GOP_REQ_JOIN, names);
}
