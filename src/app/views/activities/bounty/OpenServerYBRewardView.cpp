/*
 * Shows the open-server rewards by joining two replies: the base configuration, which gives the
 * rows, and the change information, which gives prizes left, progress and winners. onEnter asks
 * for both, and either may come first, as the latest change is kept and merged into the rows
 * whenever one of the two arrives. Each merge sorts the rows and reloads the table, whose cells
 * fillCell fills by index. The table itself is made on the first configuration that holds a reward
 * array.
 */
#include "app/views/activities/bounty/OpenServerYBRewardView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "base/Text.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Activities.h"

namespace {

using enum OPENSERVER_YBREWARD_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_OPENSERVER_YBREWARD;
/// The names start after the caption in front of them.
constexpr std::string_view kNamesIndent = "                        ";

// A row whose curnum has not been reported counts as having prizes left, so rows do not sink to
// the end before the change information arrives.
bool noneLeft(const Json& row) {
    return row["curnum"].present() && row["curnum"].asInt64() <= 0;
}

// Gives an absent value when no entry has the ID, so callers test present() before they use it.
// With duplicates, the first entry wins.
Json changeFor(const Json& changes, const Json& id) {
    for (const Json change : changes) {
        if (change["id"] == id) return change;
    }
    return {};
}

void showItem(Node& slot, int itemID) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    // Table cells are reused, so the slot may already hold an item cell from another row; that one
    // is updated in place and a new one is made only for an empty slot.
    auto* cell =
        slot.getChildrenCount() > 0 ? dynamic_cast<ItemBriefInfoView*>(slot.getChildren()[0].get()) : nullptr;
    if (!item) {
        slot.removeAllChildren();
        return;
    }
    ItemBriefInfo brief = ItemBriefInfo::of(item, ItemCellStyle::Reward);
    if (cell) {
        cell->update(std::move(brief));
    } else {
        cell = &slot.add<ItemBriefInfoView>(std::move(brief));
        cell->centerInParent();
    }
    cell->updateItemEffect(item->getQuality());
    // Set on each fill, since the handler holds the item ID of the row shown now; a reused cell
    // would otherwise open the details of its earlier item.
    cell->onClick(Sound::Close, unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID); }));
}

}  // namespace

void OpenServerYBRewardView::onEnter() {
    rewards_.clear();
    changes_ = Json();
    rowTemplate_ = loadLayout("csb/Activity/Activity_Single_YBReward.csb");
    addLayout("csb/Activity/Activity_YBReward.csb");
    // Both handlers are in place before the requests go out, so neither reply can come unheard.
    onReply(kModule, FUN_BASE_INFO, &OpenServerYBRewardView::onConfig);
    onReply(kModule, FUN_CHG_INFO, &OpenServerYBRewardView::onChange);
    JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

void OpenServerYBRewardView::onExit() {
    rewards_.clear();
    changes_ = Json();
    View::onExit();
}

void OpenServerYBRewardView::onConfig(const Json& config) {
    fillWithMarkup(find("Panel_Time"), config["TimeDesc"].asText(), WordFonts::defaultMiddleSize);
    fillWithMarkup(find("Panel_Rule"), config["RuleDesc"].asText(), WordFonts::defaultMiddleSize);
    // A reply without a reward array still renews the two texts above, but leaves the present rows
    // and table alone.
    if (!config["RewardInfo"].isArray()) return;
    rewards_.clear();
    for (const Json row : config["RewardInfo"]) {
        // The row is cloned because curnum is written into it below, and the configuration is a
        // const reply that belongs to the caller.
        Json copy = row.clone();
        if (const Json change = changeFor(changes_, row["id"]); change.present())
            copy.set("curnum", change["curnum"]);
        rewards_.push_back(std::move(copy));
    }
    sortRewards();
    // Later configurations reuse the table and only reload it, so a repeated reply does not stack
    // a second one on the panel.
    if (!table_.lock()) {
        Node& area = find("Panel_Table");
        auto& table = area.add<TableView>(area.getContentSize());
        table.setName("table_rewards");
        table.setCellTemplate(rowTemplate_->clone());
        table.onFillCell(guarded(&OpenServerYBRewardView::fillCell));
        table_ = &table;
    }
    table_.lock()->reloadData(static_cast<int>(rewards_.size()));
}

void OpenServerYBRewardView::onChange(const Json& change) {
    if (!change.isArray()) return;
    // The new change replaces the old one whole. A row that it leaves out keeps its last curnum
    // for sorting, but its cell shows no prizes left, progress or names.
    changes_ = change.clone();
    for (Json& row : rewards_) {
        if (const Json each = changeFor(changes_, row["id"]); each.present())
            row.set("curnum", each["curnum"]);
    }
    sortRewards();
    if (const Ref<TableView> table = table_.lock()) table->reloadData(static_cast<int>(rewards_.size()));
}

void OpenServerYBRewardView::sortRewards() {
    // With row 1 at 0 left, row 2 at 3 left and row 3 not reported, the order becomes 2, 3, 1.
    std::ranges::stable_sort(rewards_, [](const Json& a, const Json& b) {
        const bool goneA = noneLeft(a), goneB = noneLeft(b);
        return goneA != goneB ? goneB : a["id"].asInt() < b["id"].asInt();
    });
}

void OpenServerYBRewardView::fillCell(Node& cell, int index) {
    if (index < 0 || index >= std::ssize(rewards_)) return;
    const Json& row = rewards_[static_cast<size_t>(index)];
    showItem(cell.find("Panel_Item"), row["itemid"].asInt());
    cell.find<Label>("Text_Total").setString(fmt::format("/{} )", row["maxnum"].asInt64()));
    // These labels are filled only by applyChange, so they are blanked first; a reused cell
    // without a change entry would otherwise keep the figures of another row.
    cell.find<Label>("Text_CurNum").setString("");
    cell.find<Label>("Text_Progress").setString("");
    cell.find<Label>("Text_Names").setString("");
    const Json prize = row["prizelist"][0];
    auto& picture = cell.find<Sprite>("img_prize");
    // Only the first prize is drawn. If its item is not in the local data, the picture is hidden
    // and just the amount remains.
    const bool known = LocalDataManager::getInstance().lookupItemInfo(prize["id"].asInt()) != nullptr;
    picture.setVisible(known);
    if (known) setPictureIfKnown(picture, itemPictureOf(prize["id"].asInt()));
    picture.onClick(Sound::Close, [] { ServerItemInfoView::showServerItemInfoView(CommonItemID::CI_ID_YB); });
    cell.find<Label>("Text_PrizeNum").setNumber(prize["num"].asInt64());
    for (const char* name : {"Button_Go", "img_none_left", "img_claimed", "img_unfinished"})
        cell.find(name).setVisible(false);
    // The go button reads the row that the cell shows when it is pressed, as cells are reused.
    cell.find("Button_Go")
        .onClick(Sound::Click, guarded([this, weak = Weak<Node>(cell)] {
                     const Ref<Node> shown = weak.lock();
                     const Ref<TableView> table = table_.lock();
                     if (!shown || !table) return;
                     // The cell is looked up among the table's current cells, and its index plus
                     // one is sent: a cell at index 2 posts idx 3. If the table no longer holds
                     // the cell, nothing goes out.
                     for (int i = 0; i < table->getCellCount(); ++i) {
                         if (table->cellAtIndex(i) != shown.get()) continue;
                         JsonMsg_postToGameServer(kModule, FUN_GO, Json::object({{"idx", i + 1}}));
                         return;
                     }
                 }));
    if (const Json change = changeFor(changes_, row["id"]); change.present())
        applyChange(cell, change, row["maxvalue"].asInt64());
}

// Expects a cell fresh from fillCell, with all four state widgets hidden, as it shows one and
// hides none. With a maxValue of 50, a progress of 30 reads red and 50 reads green; 0 prizes left
// turns that count red and shows the none-left picture in place of the go button.
void OpenServerYBRewardView::applyChange(Node& cell, const Json& change, int64_t maxValue) const {
    std::vector<std::string> names;
    for (const Json name : change["namelist"]) names.push_back(name.asText());
    // An absent name list leaves the label empty, while a present one is indented and its names
    // are joined with the Chinese enumeration comma.
    cell.find<Label>("Text_Names")
        .setString(change["namelist"].present() ? fmt::format("{}{}", kNamesIndent, join(names, "、")) : "");
    const int64_t left = change["curnum"].asInt64();
    auto& count = cell.find<Label>("Text_CurNum");
    count.setNumber(left);
    count.setTextColor(left <= 0 ? TextColor::cl_red : TextColor::cl_white);
    const int64_t value = change["curvalue"].asInt64();
    auto& progress = cell.find<Label>("Text_Progress");
    progress.setNumber(value);
    progress.setTextColor(value < maxValue ? TextColor::cl_red : TextColor::cl_green);
    cell.find(left <= 0 ? "img_none_left" : "Button_Go").setVisible(true);
}
