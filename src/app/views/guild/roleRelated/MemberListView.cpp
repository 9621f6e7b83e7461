/*
 * Loads the guild's members and keeps the rows on screen in step with them. A version reply
 * decides whether the members held by the player model are current or must be fetched. Either way
 * they pass through the guild cache into showList, which rebuilds rows_, and then through
 * sortRows, which orders rows_ and reloads the list. Drawing and name taps address rows_ by index,
 * so a change to rows_ needs a reload. The guild settings arrive separately and are read when a
 * name is tapped.
 */
#include "app/views/guild/roleRelated/MemberListView.h"

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/lists/SortHeader.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Shell.h"

using enum GuildOpCode;

namespace {

// The place of "CheckBox_online" among the headers made in onEnter. In sortRows it takes the
// default key, the time offline.
constexpr int kOnlineColumn = 4;

GuildCache& cache() {
    return MainPlayerModelEx::getInstance().guild();
}

// Rounds up for a non-negative a and a positive b: 61 over 60 gives (61 + 59) / 60 = 2.
int64_t ceilDiv(int64_t a, int64_t b) {
    return (a + b - 1) / b;
}

}  // namespace

// Each unit is rounded from the one before it, not from the seconds: 3541 seconds make 60 minutes,
// which already reads as 1 hour, and 82801 seconds make 1381 minutes, then 24 hours, which reads
// as 1 day.
std::string MemberListView::offlineText(int64_t seconds) {
    // showList stores 0 for a member who is online, so zero means present and not "just left".
    if (seconds <= 0) return "在线";
    const int64_t minutes = ceilDiv(seconds, 60);
    if (minutes < 60) return "离线" + std::to_string(minutes) + "分钟";
    const int64_t hours = ceilDiv(minutes, 60);
    if (hours < 24) return "离线" + std::to_string(hours) + "小时";
    return "离线" + std::to_string(hours / 24) + "天";
}

// Starts from three codes common to every menu and adds those that the power allows on that title.
// An empty result means that no menu opens.
std::vector<std::string> MemberListView::menuFor(GuildOpLimitCode power, MemberTitleID title, bool own,
                                                 bool mayImpeach) {
    using enum MemberTitleID;
    std::vector<std::string> codes{"gc", "sl", "jhy"};
    // Extends codes in place and returns a copy of it, so a case can return the finished menu in
    // one expression.
    const auto with = [&codes](std::initializer_list<const char*> more) {
        codes.insert(codes.end(), more.begin(), more.end());
        return codes;
    };
    const bool known =
        title == GUILD_CHIEF_TITLEID || title == GUILD_MANAGER_TITLEID || title == GUILD_NORMAL_TITLEID;
    if (own || !known) return {};
    switch (power) {
        case GuildOpLimitCode::CHIEF_POWER:
            if (title == GUILD_MANAGER_TITLEID) return with({"qchh", "jwcy", "yjhh"});
            if (title == GUILD_NORMAL_TITLEID) return with({"qchh", "tszw", "yjhh"});
            // A chief's tap on a row with the chief's title ends here and never reaches the
            // impeachment below.
            return {};
        case GuildOpLimitCode::MANAGER_POWER:
            if (title == GUILD_NORMAL_TITLEID) return with({"qchh"});
            // Leaves the switch instead of returning, so that a manager who taps the chief still
            // comes to the impeachment check.
            break;
        default: break;
    }
    if (title == GUILD_CHIEF_TITLEID && mayImpeach) codes.push_back("thhz");
    return codes;
}

// The chief's absence is required; after that either the VIP level or the level is enough. With
// offlinesec 1000, viplv 3 and needlv 50, a chief away for 1000 seconds can be impeached by a VIP
// 3 of any level or by a level 50 without VIP, but at 999 seconds by nobody.
bool MemberListView::mayImpeach(const Json& settings, int64_t chiefOffline, int vipLevel, int level) {
    const auto away = settings["offlinesec"].toInt64();
    if (!away || *away > chiefOffline) return false;
    // A requirement that the settings do not give is skipped, not taken as met.
    if (const auto vip = settings["viplv"].toInt(); vip && vipLevel >= *vip) return true;
    if (const auto needed = settings["needlv"].toInt(); needed && level >= *needed) return true;
    return false;
}

void MemberListView::onEnter() {
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_GUILD_SETTING,
            guarded([this](const Json& settings) { settings_ = settings; }));
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_GUILD_SETTING);
    rows_.clear();
    Node& page = addLayout("csb/FriendRelated/MemberListView.csb");
    page.find<Label>("lab_guid_name").setString(MainPlayerModel::getInstance().getGuildName());
    // Both buttons stay hidden until showList meets the chief's row and knows which of them fits
    // the player.
    bindClick("Button_exit", &MemberListView::leave).setVisible(false);
    bindClick("Button_jiesan", &MemberListView::dismiss).setVisible(false);
    std::vector<Ref<Node>> headers;
    // The order of these names sets the column numbers that sortRows switches on, so the two must
    // change together.
    for (const char* name :
         {"CheckBox_pos", "CheckBox_sex", "CheckBox_level", "CheckBox_job", "CheckBox_online"})
        headers.push_back(&page.find(name));
    header_ = &SortHeader::over(page, headers, SortHeader::Rule::DownFirst);
    header_->reverse(0);
    header_->onSort(guarded(&MemberListView::sortRows));
    // sortRows reloads list_, so the list has to exist before the first sort.
    list_ = &relatedList(page.find("list_memberList"), "FriendRelated/SingleMemberCell");
    list_->onFillRow(guarded(&MemberListView::drawRow));
    header_->choose(kOnlineColumn);
    sendGuildOp(GOP_GET_VERSION_INFO);
    onNet<SM_PlayerGuildInfo>(NetMsgID::SM_PLAYER_GUILD_INFO, &MemberListView::onGuildInfo);
    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &MemberListView::onResult);
}

void MemberListView::onExit() {
    rows_.clear();
}

void MemberListView::onResult(const SM_GuildOpResult& result) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    switch (result.getOpID()) {
        case GOP_GET_VERSION_INFO:
            // The request carries the version held, and the list waits for the GOP_GET_MEMBER
            // reply. That reply is shown without another version check, so the exchange ends
            // there.
            if (player.getGuildMemberInfoVersion() != result.getGuildVersionInfo().getMemberVersion())
                return sendGuildOp(GOP_GET_MEMBER, {}, player.getGuildMemberInfoVersion());
            cache().memberListTb() = player.getGuildMemberInfoVec();
            return showList(cache().memberListTb());
        case GOP_GET_MEMBER:
            // A failed reply leaves the cache as it was, and the list is drawn from the members it
            // already holds.
            if (result.getRes() == GuildOpResCode::RES_SUCCESS)
                cache().memberListTb() = result.getGuildMemberInfoVec();
            return showList(cache().memberListTb());
        case GOP_DEL_MEMBER:
        case GOP_POWER_CHG:
        // These replies are not used to edit rows_; the version exchange starts again and brings
        // the changed members.
        case GOP_MOVE_MEMBER: return sendGuildOp(GOP_GET_VERSION_INFO);
        default: return;
    }
}

// Asks for the members directly, without comparing versions first. Information with an empty guild
// name changes nothing.
void MemberListView::onGuildInfo(const SM_PlayerGuildInfo& info) {
    if (info.getGuildName().empty()) return;
    find<Label>("lab_guid_name").setString(info.getGuildName());
    sendGuildOp(GOP_GET_MEMBER, {}, MainPlayerModel::getInstance().getGuildMemberInfoVersion());
}

void MemberListView::showList(const std::vector<GuildMemberInfo>& members) {
    rows_.clear();
    Node& leave = find("Button_exit");
    Node& dismiss = find("Button_jiesan");
    // Hidden again for each list, so that members without a chief among them leave neither button
    // showing.
    leave.setVisible(false);
    dismiss.setVisible(false);
    const std::string& own = MainPlayerModel::getInstance().getName();
    for (const GuildMemberInfo& member : members) {
        // The offline value is 0 for an online member, which puts all of them together when sorted
        // by the last column; for the others offlineText reads it as seconds.
        rows_.push_back({member.getTitleID(), member.getSex(), member.getLevel(), member.getJob(),
                         member.getIsOnline() ? 0 : member.getLastLoginDate(), member.getPlayerName()});
        if (member.getTitleID() != MemberTitleID::GUILD_CHIEF_TITLEID) continue;
        find<Label>("lab_header_name").setString(member.getPlayerName());
        // The player counts as chief by name, from the same list that is being shown, and not by
        // the current power.
        const bool chief = member.getPlayerName() == own;
        dismiss.setVisible(chief);
        leave.setVisible(!chief);
    }
    find<Label>("lab_member_count")
        .setString(std::to_string(rows_.size()) + "/" + std::to_string(cache().getGuildMemeberMaxCount()));
    // The comparison goes through header_, so the header is set before sorting. Each new list
    // therefore returns to the online column, whatever column was chosen before.
    header_->show(kOnlineColumn, SortHeader::Arrow::Up);
    sortRows(kOnlineColumn, true);
}

void MemberListView::sortRows(int column, bool) {
    const auto key = [column](const MemberRow& row) -> int64_t {
        switch (column) {
            case 0: return static_cast<int64_t>(row.title);
            case 1: return static_cast<int64_t>(row.sex);
            case 2: return row.level;
            case 3: return static_cast<int64_t>(row.job);
            default: return row.offline;
        }
    };
    // Members with equal keys keep their present order: sorting by level and then by job leaves
    // each job's members in level order.
    std::ranges::stable_sort(rows_, [this, key](const MemberRow& a, const MemberRow& b) {
        return header_->before(key(a), key(b));
    });
    list_->reload(getRowCount());
}

void MemberListView::drawRow(Node& row, int index) {
    const MemberRow& member = rows_[static_cast<size_t>(index)];
    row.find<Label>("Text_sex").setString(roleSex(member.sex));
    row.find<Label>("Text_level").setNumber(member.level);
    row.find<Label>("Text_career").setString(roleJob(member.job));
    row.find<Label>("Text_state").setString(offlineText(member.offline));
    auto& title = row.find<Label>("Text_pos");
    switch (member.title) {
        case MemberTitleID::GUILD_CHIEF_TITLEID:
            title.setString("会长");
            title.setTextColor(GameColorDefine::GuildBossDesc);
            break;
        case MemberTitleID::GUILD_MANAGER_TITLEID:
            title.setString("副会长");
            title.setTextColor(GameColorDefine::GuildManager);
            break;
        case MemberTitleID::GUILD_NORMAL_TITLEID:
            title.setString("成员");
            title.setTextColor(GameColorDefine::GuildManager);
            break;
        default:
            title.setString("");
            title.setTextColor(GameColorDefine::White);
            break;
    }
    UnderlinedName::set(row.find<Label>("Text_name"), member.name)
        .onNameTapped(guarded([this, index](const Rect& box) {
            // The tap reads the row by index when it happens, and rows_ may have become shorter
            // since the row was drawn, hence the check.
            if (index < getRowCount()) openMenu(rows_[static_cast<size_t>(index)], box);
        }));
}

// The power is read at the tap, since it may have changed since the list came.
void MemberListView::openMenu(const MemberRow& member, const Rect& box) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Stays 0 when no row has the chief's title, which mayImpeach reads as a chief who is not
    // away.
    int64_t chiefOffline = 0;
    for (const MemberRow& row : rows_) {
        if (row.title == MemberTitleID::GUILD_CHIEF_TITLEID) chiefOffline = row.offline;
    }
    const bool impeach = mayImpeach(settings_, chiefOffline, player.getVipLevel(), player.getLevel());
    const std::vector<std::string> codes =
        menuFor(player.getPowerLv(), member.title, member.name == player.getName(), impeach);
    if (!codes.empty()) openPlayerMenu(member.name, codes, box);
}

void MemberListView::leave() {
    // The box is shown on the guild window, so without that window the question is not asked.
    GuildView* window = GuildView::getInstance();
    if (!window) return;
    MessageBoxView::showMessageBoxView(
        {.text = "是否确定退出行会？\n（退出后2小时内将无法加入其他行会，但可立即创建行会！）",
         .buttonsInfo = {{.buttonText = "取  消"},
                         {.buttonText = "确  认", .buttonCallback = unowned([] {
                                                      // Leaving names the player, while disbanding names
                                                      // the guild. Both names are read when the button is
                                                      // pressed, so the callbacks capture nothing of this
                                                      // view.
                                                      sendGuildOp(GOP_LEAVE_GUILD,
                                                                  MainPlayerModel::getInstance().getName());
                                                  })}}},
        window);
}

void MemberListView::dismiss() {
    MessageBoxView::showMessageBoxView(
        {.text = "是否确定解散行会？",
         .buttonsInfo = {{.buttonText = "取  消"},
                         {.buttonText = "确  认", .buttonCallback = unowned([] {
                                                      sendGuildOp(
                                                          GOP_REQ_DISBAND,
                                                          MainPlayerModel::getInstance().getGuildName());
                                                  })}}});
}
