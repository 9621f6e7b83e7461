/*
 * Joins two cached records into rows: the groups with their task lists, and the current task of
 * each group. A reply of either kind rebuilds all rows and reloads the table, whose fill callback
 * then reads them back by index. A tap on a row's button sends a request and changes nothing
 * locally; the row is redrawn when the server's next state arrives.
 */
#include "app/views/growth/officer/OfficerTaskList.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Pictures.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Growth.h"

namespace {

using enum OFFICER_TASK_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_OFFICIAL_POSITION_TASK;

/// `taskStatus`: the states of a group's current task.
enum class taskStatus { STATUS_CAN_DRAW = 1, STATUS_NOT_DRAW = 2, STATUS_HAVE_DRAW = 3 };

const BaseAndChange& tasks() {
    return MainPlayerModelEx::getInstance().growth().getOfficerTaskData();
}

// No current task gives no status, which the callers must tell apart from the three states. The
// number is cast unchecked, so an unlisted flag passes through as a value that equals none of
// them.
std::optional<taskStatus> statusOf(const Json& current) {
    if (current.absent()) return std::nullopt;
    return static_cast<taskStatus>(current["btnflag"].asInt());
}

}  // namespace

OfficerTaskList::OfficerTaskList(Ref<Node> cell) : cell_(std::move(cell)) {}

void OfficerTaskList::onEnter() {
    // The list draws once both the groups and their state are held, in whichever order they come.
    onReply(kModule, FUN_CHG_INFO, guarded([this](const Json&) { updateTaskView(); }));
    onReply(kModule, FUN_BASE_INFO, guarded([this](const Json&) { updateTaskView(); }));
    if (tasks().baseInfo.absent()) JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    // A cached state draws at once, so the list need not wait for the fresh one requested below.
    if (tasks().changeInfo.present()) updateTaskView();
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

std::vector<OfficerTaskList::Row> OfficerTaskList::taskConfigTab() {
    std::vector<Row> rows;
    for (const auto& [key, tasklist] : tasks().baseInfo.members()) {
        if (tasklist.empty()) continue;
        // The group's id is the member's key; as a number it also looks up the group's current
        // task.
        const int groupid = Json(key).asInt();
        const Json current = tasks().changeInfo[groupid];
        // The first task stands in when the group has no current task, or when the current id is
        // not in the list. With tasks 10 and 11 and a current id of 12, the row shows task 10 and
        // carries no state, since that state belongs to another task.
        Json shown = tasklist[0];
        for (const Json& task : tasklist) {
            if (current.present() && task["id"] == current["id"]) {
                shown = task;
                break;
            }
        }
        const bool isCurrent = current.present() && shown["id"] == current["id"];
        rows.push_back({groupid, shown, isCurrent ? current : Json()});
    }
    // A group without a current task has no state to sort by: it goes last.
    std::ranges::sort(rows, {}, [](const Row& row) {
        // The pair sorts by flag first and by group second: flag 1 in group 7 comes before flag 2
        // in group 3.
        return std::pair(row.current.present() ? row.current["btnflag"].asInt() : INT32_MAX, row.groupid);
    });
    return rows;
}

void OfficerTaskList::updateTaskView() {
    if (tasks().baseInfo.absent() || tasks().changeInfo.absent()) return;
    rows_ = taskConfigTab();
    Ref<TableView> table = table_.lock();
    // The table is built at the first draw and reused afterwards. It is held weakly here because
    // the child list is what keeps it alive.
    if (!table) {
        table = make<TableView>(getContentSize());
        table->setName("table_tasks");
        table->setScrollBarEnabled(false);
        table->setCellTemplate(cell_->clone());
        // The table counts rows from 0 and updateTabCellUi from 1, which takes the 1 off again
        // before it reads rows_.
        table->onFillCell(guarded([this](Node& cell, int index) { updateTabCellUi(cell, index + 1); }));
        addChild(table);
        table_ = table;
    }
    table->reloadData(static_cast<int>(rows_.size()));
}

void OfficerTaskList::updateTabCellUi(Node& cell, int index) {
    const Row& row = rows_.at(index - 1);
    cell.setName(fmt::format("task_{}", index));
    cell.find<Label>("lab_desc").setString(row.task["desp"].asText());

    const std::optional<taskStatus> status = statusOf(row.current);
    auto& button = cell.find<Button>("btn_get");
    // A row without a state is neither claimed nor claimable, so it gets the plain look and the
    // third title.
    const bool claimed = status == taskStatus::STATUS_HAVE_DRAW;
    const bool claimable = status == taskStatus::STATUS_CAN_DRAW;
    button.setTitleText(claimed ? "已领奖" : claimable ? "领 取" : "前 往");
    button.setPicture(claimable ? "ui_common_button_8_1.png" : "ui_common_button_3_1.png");
    button.setPressedPicture(claimable ? "ui_common_button_8_2.png" : "ui_common_button_3_2.png");
    // Every fill sets the colour, as a reused row may have shown another state.
    button.setTitleColor(claimable ? GameColorDefine::GetText : GameColorDefine::BuyText);
    button.setEnabled(!claimed);
    button.setVisible(!claimed);
    // The ids are captured by value, because rows_ is replaced at each update and a reference to
    // the row would not outlive it.
    button.onClick("sound/113.mp3", guarded([this, groupid = row.groupid, id = row.task["id"].asInt()] {
                       onGetBtnEvent(groupid, id);
                   }));
    cell.find("img_claimed").setVisible(claimed);

    const int64_t progress = row.current["curvalue"].asInt64();
    const int64_t goal = row.task["maxvalue"].asInt64();
    auto& progressLabel = cell.find<Label>("lab_progress");
    progressLabel.setString(fmt::format("{}/{}", progress, goal));
    // A task without a positive goal stays red, although 0 >= 0 would hold.
    progressLabel.setTextColor(goal > 0 && progress >= goal ? TextColor::cl_green_1 : TextColor::cl_red);

    // The row has room for one reward, so it shows the first of the list.
    const Json prize = row.task["prizelist"][0];
    auto& icon = cell.find<Sprite>("img_reward");
    const Ref<ItemInfo> item =
        prize.present() ? LocalDataManager::getInstance().lookupItemInfo(prize["id"].asInt()) : nullptr;
    // A row without a known reward shows no icon, rather than the one of the row it was before.
    icon.setVisible(item != nullptr);
    if (item) setPictureIfKnown(icon, fmt::format("ui_itm{:04}.png", item->getPicID()));
    cell.find<Label>("lab_rewardNum").setString(std::to_string(prize["num"].asInt64()));
    cell.find<Label>("lab_score").setString(std::to_string(row.task["addscore"].asInt64()));
}

void OfficerTaskList::onGetBtnEvent(int groupid, int id) {
    // The state is read again at the tap, as the cache may have moved on since the row was drawn.
    // If the group has reached another task by then, or has none, no request goes out for the old
    // id.
    const Json current = tasks().changeInfo[groupid];
    if (current.absent() || current["id"].asInt() != id) return;
    const Json payload = Json::object({{"groupid", groupid}, {"id", id}});
    // The check above has ruled out an absent task, so the optional holds a value here. A flag
    // outside the three cases sends nothing.
    switch (*statusOf(current)) {
        case taskStatus::STATUS_CAN_DRAW: return JsonMsg_postToGameServer(kModule, FUN_DRAW_GIFT, payload);
        case taskStatus::STATUS_NOT_DRAW: return JsonMsg_postToGameServer(kModule, FUN_GO, payload);
        case taskStatus::STATUS_HAVE_DRAW: return;
    }
}
