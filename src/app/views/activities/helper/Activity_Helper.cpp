/*
 * Keeps the palace's countdown, drop list and protection bar up to date. Each frame onUpdate stops
 * at once unless the shared dxdb record has its _info; otherwise it counts the timers down and
 * lets onUpdate_listView compare the map's drop texts with those last shown. Only a difference
 * leads to showDrops, which removes, inserts and refreshes cells by key and refills targets_ and
 * ownProtection_. Both outlive the frame: walkTo reads targets_ on a click, and the bar is posted
 * from ownProtection_ until the texts change again.
 */
#include "app/views/activities/helper/Activity_Helper.h"

#include <cmath>
#include <set>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/SharedRecords.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/LocalMsgID.h"

namespace {

constexpr int kLowestQuality = 3, kHighestQuality = 5;
constexpr float kCountFontSize = 30;
/// A protection nearly over shows no bar.
constexpr int kLeastProtection = 2;

}  // namespace

// The fields are name, item id, icon id, quality, column, row, protection percent, owner name,
// owner id and count. "Sword|12|34|4|15|20|60|Ann|77|1" is a drop of quality 4 at column 15, row
// 20, with key 20015.
std::optional<Activity_Helper::Drop> Activity_Helper::Drop::parse(std::string_view text) {
    const std::vector<std::string> fields = stringSplit(text, "|");
    const auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    const auto number = [&field](size_t i) { return Json(field(i)).asInt64(); };
    const auto within = [](int64_t value, int limit) { return value >= 0 && value < limit; };
    // These bounds make a key reversible: with columns below 1000, key % 1000 and key / 1000 give
    // the cell back. The largest key, 999999999, still fits an int.
    if (!within(number(4), kKeyColumns) || !within(number(5), kKeyRows)) return std::nullopt;
    return Drop{.name = field(0),
                .itemID = static_cast<int>(number(1)),
                .iconID = static_cast<int>(number(2)),
                .quality = static_cast<int>(number(3)),
                .cell = {static_cast<int>(number(4)), static_cast<int>(number(5))},
                .protectPercent = static_cast<int>(number(6)),
                .ownerName = field(7),
                .ownerID = number(8),
                .count = static_cast<int>(number(9))};
}

void Activity_Helper::onEnter() {
    addLayout("csb/Activity/Activity_Helper.csb");
    cellTemplate_ = loadLayout("csb/Activity/Activity_Helper_Item_Equip.csb");
    list_ = &find<ListView>("ListView_drops");
    everyFrame(guarded(&Activity_Helper::onUpdate));
}

void Activity_Helper::onUpdate(double seconds) {
    const Json palace = g_gameConfCache()["dxdb"];
    if (palace.absent() || palace["_info"].absent()) return;
    // Counted down in place, so that the shared record holds the seconds still to go.
    Json timers = palace["_info"]["CreateMonLeftSeconds"];
    int64_t next = 0;
    for (int i = 0; i < timers.size(); ++i) {
        const double left = std::max(timers[i].asReal() - seconds, 0.0);
        timers.setAt(i, left);
        // The first timer in array order that has time left sets the title, not the smallest. With
        // 0, 65.4 and 300 seconds, next is 65 and the title begins with 01:05. A timer in its last
        // second floors to 0, so the search goes on to the one after it.
        if (next == 0 && left > 0) next = static_cast<int64_t>(std::floor(left));
    }
    auto& title = find<Label>("lab_title");
    title.setString(next > 0 ? fmt::format("{:02d}:{:02d}后BOSS刷新", next / 60, next % 60) : "BOSS已刷新完");
    title.setVisible(true);
    list_.lock()->setVisible(true);
    onUpdate_listView();
}

void Activity_Helper::onUpdate_listView() {
    std::vector<std::string> texts =
        MapModel::getInstance().getItemInfoWithQuality(kLowestQuality, kHighestQuality);
    // Most frames find the drops as they were; their cells and the own drop's bar stand already.
    if (texts != shownDrops_) {
        shownDrops_ = std::move(texts);
        showDrops();
    }
    // The bar gets the share of the protection that has run out, so 70 percent left is posted as
    // 30. The player's own drop comes first; only without one above the limit is the item at the
    // player's position asked for.
    int status = ownProtection_ > kLeastProtection ? 1 : 0, percent = status ? 100 - ownProtection_ : 0;
    if (status == 0) {
        if (const int here = MapModel::getInstance().getMainPlayerPosItemLeftProtectTimePercent();
            here > kLeastProtection) {
            status = 1;
            percent = 100 - here;
        }
    }
    postKivMsg(LocalMsgID::LM_KIV_ACTION_TOP_UI_LOADINGBAR,
               Json::object({{"status", status}, {"percent", percent}}));
}

void Activity_Helper::showDrops() {
    const Ref<ListView> list = list_.lock();
    std::vector<Drop> drops;
    for (const std::string& text : shownDrops_)
        if (std::optional<Drop> drop = Drop::parse(text)) drops.push_back(std::move(*drop));
    std::set<int> keys;
    for (const Drop& drop : drops) keys.insert(drop.key());
    // Runs backwards, because removing an item shifts the indexes of those after it.
    for (int i = list->getItemCount() - 1; i >= 0; --i) {
        if (!keys.contains(list->getItem(i)->getTag())) list->removeItem(i);
    }
    std::set<int> old;
    for (const Ref<Node>& cell : list->getItems()) old.insert(cell->getTag());

    const std::string& me = MainPlayerModel::getInstance().getName();
    // Runs upwards, so that the earlier drops already have their cells when a new one is inserted
    // at its own index.
    for (size_t place = 0; place < drops.size(); ++place) {
        if (!old.contains(drops[place].key()))
            list->insertItem(makeCell(drops[place]), static_cast<int>(place));
    }
    std::map<int, Node*> cells;
    for (const Ref<Node>& cell : list->getItems()) cells.emplace(cell->getTag(), cell.get());

    // Reset before the loop, so that the value falls to 0 when the own drop has gone or changed
    // hands.
    ownProtection_ = 0;
    for (const Drop& drop : drops) {
        const int key = drop.key();
        const auto found = cells.find(key);
        if (found == cells.end()) continue;
        Node* cell = found->second;
        // Ownership is told by name: an empty one means nobody's, and the player's own name hides
        // the path button and sets the target to 0.
        const bool owned = !drop.ownerName.empty(), mine = owned && drop.ownerName == me;
        targets_[key] = owned && !mine ? drop.ownerID : 0;
        cell->find("btn_path").setVisible(!mine);
        auto& owner = cell->find<Label>("lab_owner");
        owner.setVisible(owned);
        if (owned) owner.setString(drop.ownerName);
        if (mine && drop.protectPercent > kLeastProtection) ownProtection_ = drop.protectPercent;
    }
    std::erase_if(targets_, [&keys](const auto& target) { return !keys.contains(target.first); });
}

// Sets what stays fixed for the cell's life. The owner line and the path button's visibility are
// left to showDrops, which goes over the cells right after inserting them and finds each by the
// tag given here.
Ref<Node> Activity_Helper::makeCell(const Drop& drop) {
    const Ref<Node> cell = cellTemplate_->clone();
    cell->setTag(drop.key());
    cell->setName(std::to_string(drop.key()));
    auto& name = cell->find<Label>("lab_name");
    name.setString(drop.name);
    name.setTextColor(EquipColor(drop.quality));
    Node& tips = cell->find("btn_tips");
    auto& icon = tips.add<Widget_ItemIcon>();
    icon.setEquipQualityBg(drop.quality);
    icon.setEquipIcon(drop.iconID);
    icon.setEquipCount(drop.count, kCountFontSize);
    icon.setScale(tips.getContentSize().width / Widget_ItemIcon_ContentSize.width);
    icon.centerInParent();
    // The item id is captured by value, since the drop belongs to a local list of showDrops and is
    // gone by the time of a click.
    tips.onClick(Sound::Close, unowned([itemID = drop.itemID] {
                     ServerItemInfoView::showServerItemInfoView(itemID, false);
                 }));
    // The handler keeps the key and not the target, so a click follows the owner as of the last
    // showDrops, even if the drop changed hands after the cell was made.
    cell->find("btn_path").onClick(Sound::Click, guarded([this, key = drop.key()] { walkTo(key); }));
    return cell;
}

void Activity_Helper::walkTo(int key) const {
    const auto target = targets_.find(key);
    if (target == targets_.end()) return;
    if (target->second != 0) {
        MainPlayerModel::getInstance().findPathToSomeone(target->second);
    } else {
        // Undoes Drop::key: 20015 gives column 15 and row 20.
        MainPlayerModel::getInstance().findPathToSomePlace({key % 1000, key / 1000});
    }
}
