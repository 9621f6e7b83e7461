#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/SocialEnums.h"

class SM_GuildOpResult;
class StripedList;

/// The guild list tab: every guild of the realm with its chief, sorted by its count of members. A player
/// without a guild applies to one or all of them, withdraws, searches by name and founds a guild; one with a
/// guild sees whether each is full.
class GuildListView : public View {
public:
    /// Lists the guilds again; the founding and apply-to-all buttons show only for `guildName` "".
    void reloadView(const std::string& guildName);

    int getShownCount() const { return static_cast<int>(shown_.size()); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct GuildRow {
        std::string name;
        std::string chief;
        /// The members, for a player without a guild.
        int members = 0;
        /// "已满" or "未满", for a player with one.
        std::string fullness;
        GuildIsApply applied = GuildIsApply::unApplyed;
    };

    void onResult(const SM_GuildOpResult& result);
    void addPage(const SM_GuildOpResult& result);
    void flipApplication(const std::string& guild);
    void drawRow(Node& row, int index);
    void sortAll();
    void search();
    void applyToAll();

    /// Every guild of the last finished listing, sorted; the shown rows are places in it, so that a flag
    /// changed on a shown row stays after a search.
    std::vector<GuildRow> all_;
    std::vector<int> shown_;
    std::vector<GuildRow> pages_;
    std::optional<std::string> asked_;
    Ref<StripedList> list_;
};
