#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/messages/Guild.h"

class SortHeader;
class StripedList;

/// The members tab: the guild's name, chief and count, and its members, sortable by title, sex, level, job
/// and time offline. A name opens the player menu with what the player's power allows on that member; the
/// chief may dismiss the guild and anyone else leave it.
class MemberListView : public View {
public:
    /// "在线", or the time offline in whole minutes or hours, rounded up, or in days, rounded down.
    static std::string offlineText(int64_t seconds);
    /// The menu codes for a member of that title and name, tapped by a player of that power.
    static std::vector<std::string> menuFor(GuildOpLimitCode power, MemberTitleID title, bool own,
                                            bool mayImpeach);
    /// Whether the chief, away for those seconds, may be impeached by a player of that VIP level and level
    /// under the guild's settings.
    static bool mayImpeach(const Json& settings, int64_t chiefOffline, int vipLevel, int level);

    int getRowCount() const { return static_cast<int>(rows_.size()); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct MemberRow {
        MemberTitleID title;
        Sex sex;
        int level;
        Job job;
        int64_t offline;
        std::string name;
    };

    void onResult(const SM_GuildOpResult& result);
    void onGuildInfo(const SM_PlayerGuildInfo& info);
    void showList(const std::vector<GuildMemberInfo>& members);
    void sortRows(int column, bool ascending);
    void drawRow(Node& row, int index);
    void openMenu(const MemberRow& member, const Rect& box);
    void leave();
    void dismiss();

    std::vector<MemberRow> rows_;
    Json settings_;
    Ref<StripedList> list_;
    Ref<SortHeader> header_;
};
