/*
 * Fills the castle holders' block of an activity page and provides two popups, one listing guilds
 * and one showing prizes. fillLeaders passes each of the three posts to fillPost, which rewrites
 * the post in full, so it can be called again on a page that is kept. Each popup receives its
 * records when constructed and builds its nodes from them in onOpen.
 */
#include "app/views/activities/centre/ActivityWarPages.h"

#include <fmt/core.h>

#include <cmath>

#include "app/views/activities/centre/ActivityPage.h"
#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/lists/StripedList.h"
#include "core/LocalDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kFigureScale = 0.34f;
constexpr int kPrizeColumns = 5;
constexpr float kPrizeRow = 85;

// `post` is the middle of the node names: "Chief" leads to Image_ChiefPlaceholder,
// Node_ChiefAvatar and Text_ChiefName, so the layout must have all three for each post. An avatar
// text that does not parse counts as a vacancy.
void fillPost(ActivityPage& page, std::string_view post, const Json& avatar) {
    const auto holder = AvatarString::parse(avatar.asText());
    page.find(fmt::format("Image_{}Placeholder", post)).setVisible(!holder);
    Node& figureNode = page.find(fmt::format("Node_{}Avatar", post));
    page.find<Label>(fmt::format("Text_{}Name", post)).setString(holder ? holder->name : "虚位以待");
    // A vacant post shows its placeholder alone.
    figureNode.setVisible(holder.has_value());
    // Cleared before the vacancy check, so that a post that has lost its holder drops the old
    // figure and a new holder's figure is not laid over it.
    figureNode.removeAllChildren();
    if (!holder) return;
    auto& figure = figureNode.add<RoleFigure>();
    figure.showLook(holder->look, kAvatarLayers);
    figure.setScale(kFigureScale);
    figure.setPosition({figureNode.getContentSize().width / 2, figureNode.getContentSize().height / 2});
}

}  // namespace

void fillLeaders(ActivityPage& page, const Json& guildName, const Json& chief, const Json& first,
                 const Json& second) {
    page.find<Label>("Node_Leaders/Text_GuildName").setString(guildName.asText());
    fillPost(page, "Chief", chief);
    fillPost(page, "Manager1", first);
    fillPost(page, "Manager2", second);
}

// Filtering here, once, keeps row indices and guilds_ in step: the list is later told the size of
// guilds_ and reads it by row index.
VLGGuildListView::VLGGuildListView(const Json& list) : Window(popupOptions()), guilds_(Json::array()) {
    for (const Json guild : list) {
        // A guild without a master or members is not at war.
        if (!guild["mastername"].asText().empty() && guild["membercount"].asInt() > 0) guilds_.push(guild);
    }
}

void VLGGuildListView::onOpen() {
    addLayout("csb/Activity/Activity_New_VLG_GuildList.csb");
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    auto& list =
        StripedList::in(find("ListView_Guild"), loadLayout("csb/Activity/Activity_New_VLG_SingleGuild.csb"),
                        {.firstStriped = 2, .stripe = "Image_BG"});
    // The rows are filled through this callback, so it is set before reload asks for them.
    list.onFillRow(guarded([this](Node& row, int index) {
        const Json guild = guilds_[index];
        row.find<Label>("Text_MasterName").setString(guild["mastername"].asText());
        row.find<Label>("Text_GuildName").setString(guild["guildname"].asText());
        row.find<Label>("Text_MemberCount").setNumber(guild["membercount"].asInt64());
    }));
    list.reload(static_cast<int>(guilds_.size()));
}

void SixLevelPrizeView::onOpen() {
    addLayout("csb/Activity/Activity_New_SixLevel_PrizeInfo.csb");
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    auto& scroll = find<ScrollView>("ScrollView_Prize");
    // Rounds up to whole lines, with one at least: 7 prizes give (7 + 4) / 5 = 2 lines, and none
    // give 1.
    const int rows = std::max((static_cast<int>(prizes_.size()) + kPrizeColumns - 1) / kPrizeColumns, 1);
    // A floor that drops a line or two gets a window of that height; more scroll in the full one.
    Node& dialog = find("Panel_Dialog");
    // In a scroll 340 high, 2 lines need 170, so the dialog gives up the other 170. With 5 lines
    // the result is negative and the dialog keeps its size.
    const float spare = scroll.getContentSize().height - static_cast<float>(rows) * kPrizeRow;
    if (spare > 0) {
        dialog.setContentSize({dialog.getContentSize().width, dialog.getContentSize().height - spare});
        dialog.doLayout();
    }
    // Read again after doLayout, because the dialog's new height may have changed the scroll's.
    const Size view = scroll.getContentSize();
    const float cell = view.width / kPrizeColumns;
    const float height = std::max(static_cast<float>(rows) * kPrizeRow, view.height);
    scroll.setInnerContainerSize({view.width, height});
    int k = 0;
    for (const Json record : prizes_) {
        // The slot is taken before the item is looked up, so an unknown item leaves its place
        // empty and the others keep theirs, in line with the row count made from all prizes.
        const int slot = k++;
        if (!LocalDataManager::getInstance().lookupItemInfo(record["ItemID"].asInt())) continue;
        Prize prize{.id = record["ItemID"].asInt(), .effect = record["effect"].toInt()};
        auto& prizeCell = scroll.add<PrizeCell>(prize, PrizeLook{.side = 72});
        const int column = slot % kPrizeColumns, row = slot / kPrizeColumns;
        // y runs upwards, so lines are counted down from the top of the content: at height 170 the
        // first line's centre is at 127.5 and the second's at 42.5.
        prizeCell.setPosition({static_cast<float>(column) * cell + cell / 2,
                               height - (static_cast<float>(row) + 0.5f) * kPrizeRow});
    }
}
