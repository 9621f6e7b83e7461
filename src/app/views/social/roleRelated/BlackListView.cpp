/*
 * Lists the stored blacklist and removes players from it. The records are copied into `entries_`
 * on entry, and the rows are drawn from that copy. A removal changes the copy and the store alike,
 * then redraws, so the two must be changed together.
 */
#include "app/views/social/roleRelated/BlackListView.h"

#include "app/ConstTexts.h"
#include "app/Game_UserDefault.h"
#include "app/models/FriendCache.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "engine/widgets/Button.h"

namespace {

constexpr Color kNameColor{0, 234, 255};

}  // namespace

// Builds a new object from the records whose name differs and stores it whole, so all records of
// that name go. An empty name skips the copying and leaves an empty list. `entries_` is not
// touched here; `remove` sees to that.
void BlackListView::removeBlackListStoreInfo(const std::string& name) {
    Json kept = Json::object();
    if (!name.empty()) {
        for (const auto& entry : Game_UserDefault::blackList().members()) {
            if (entry.second["name"].asText() != name) kept.set(entry.first, entry.second);
        }
    }
    Game_UserDefault::replaceBlackList(kept);
}

void BlackListView::onEnter() {
    Node& page = addLayout("csb/FriendRelated/blackListView.csb");
    for (const auto& entry : Game_UserDefault::blackList().members()) entries_.push_back(entry.second);
    list_ = &relatedList(page.find("list_black"), "FriendRelated/singleBlackList");
    list_->onFillRow(guarded(&BlackListView::drawRow));
    find("btn_removeAll").onClick(guarded([this] { remove({}); }));
    redraw();
}

void BlackListView::drawRow(Node& row, int index) {
    const Json& entry = entries_[static_cast<size_t>(index)];
    // Copied, because the callbacks run later, when a removal may have shifted the indices or
    // freed the record.
    const std::string name = entry["name"].asText();
    UnderlinedName::set(row.find<Label>("Text_name"), name, {.thickness = 1, .color = kNameColor})
        .onNameTapped(unowned([name](const Rect& box) { openPlayerMenu(name, {"gc"}, box); }));
    row.find<Label>("Text_name").setTextColor(kNameColor);
    row.find<Label>("Text_level").setNumber(entry["lv"].asInt());
    row.find<Label>("Text_job").setString(PlayerCareer(entry["job"].as<Job>()));
    row.find("btn_remove").onClick(Sound::Click, guarded([this, name] { remove(name); }));
}

void BlackListView::remove(const std::string& name) {
    if (name.empty()) {
        entries_.clear();
    } else {
        std::erase_if(entries_, [&name](const Json& entry) { return entry["name"].asText() == name; });
    }
    // Both lists are filtered by the same name before the rows are reloaded.
    removeBlackListStoreInfo(name);
    redraw();
}

void BlackListView::redraw() {
    list_->reload(static_cast<int>(entries_.size()));
    find<Button>("btn_removeAll").setEnabled(!entries_.empty());
    find<Label>("lab_count")
        .setString(std::to_string(entries_.size()) + "/" + std::to_string(maxBlackListCount));
}
