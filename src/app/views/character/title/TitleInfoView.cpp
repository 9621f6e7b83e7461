/*
 * Lists the configured titles with their marks, shows the details of one and lets the player wear
 * it or take it off. Wearing only sends a request: the screen changes when the server reports the
 * new title ID, and onValueChanged then redraws the marks and details. The entries are kept by
 * title ID, and selected_ and worn_ refer to them by that ID, so both may name a title that has no
 * entry.
 */
#include "app/views/character/title/TitleInfoView.h"

#include <fmt/core.h>

#include "app/conf/Conf.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/TitleCache.h"
#include "app/views/character/roleInfo/RoleInfoView.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/TitlePicture.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/stage/HotPoints.h"
#include "base/Clock.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Status.h"

namespace {

// 0 has two uses: it is the worn ID of a player who wears nothing, and the ID sent to take a title
// off.
constexpr int kFirstTitle = 1, kNoTitle = 0;
constexpr int kLastEntryInView = 3;
constexpr float kEntryStep = 88;

const TitleCache& titles() {
    return MainPlayerModelEx::getInstance().titles();
}

int wornTitle() {
    return MainPlayerModel::getInstance().getTitleID();
}

void wear(int titleID) {
    const auto request = CM_TitleSwitch::create();
    request->setTitleID(titleID);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_TITLE_CURRENT, request);
}

// No state gives "unknown" and an end time of 0 gives "unlimited". Any other time is converted to
// local time and padded to two digits, so 7:05:09 is written 07:05:09.
std::string endTimeText(const std::optional<TitleState>& state) {
    if (!state) return "未知";
    if (state->endTime == 0) return "无限制";
    const LocalTime end = Clock::getInstance().localTime(state->endTime);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", end.year, end.month, end.day, end.hour, end.minute,
                       end.second);
}

}  // namespace

TitleInfoView::TitleInfoView(std::optional<int> titleID) : selected_(titleID.value_or(kFirstTitle)) {
    if (titles().getSingleTitleInfo(selected_).present()) return;
    // The rows need not be sorted, so all are compared: IDs 7, 4 and 9 give 4. An empty table
    // leaves the requested ID as it was.
    std::optional<int> lowest;
    for (const Json row : titles().getAllTitleInfo()) {
        if (!lowest || row["id"].asInt() < *lowest) lowest = row["id"].asInt();
    }
    selected_ = lowest.value_or(selected_);
}

bool TitleInfoView::showRedPoint() {
    // A worn title settles the matter before any row is looked at.
    if (wornTitle() != kNoTitle) return false;
    for (const Json row : titles().getTitleConfigInfo()) {
        if (titles().getTitleState(row["id"].asInt())) return true;
    }
    return false;
}

void TitleInfoView::onEnter() {
    addLayout("csb/title/titleInfo.csb");
    find("btn_titleHelp").onClick(Sound::Close, [] {
        RuleInfoView::showRuleInfoView(helpText("roleInfo.title"), RoleInfoView::getInstance());
    });
    bindClick("btn_takeOff", [] { wear(kNoTitle); });
    showDetails(selected_);
    fillList();
    onNet<SM_TitleAdd>(NetMsgID::SM_TITLE_ADD,
                       guarded([this](const SM_TitleAdd& title) { showMarks(title.getTitleID()); }));
    onNet<SM_TitleDel>(NetMsgID::SM_TITLE_DEL,
                       guarded([this](const SM_TitleDel& title) { showMarks(title.getTitleID()); }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &TitleInfoView::onValueChanged);
}

void TitleInfoView::fillList() {
    auto& list = find<ListView>("list_titles");
    int entriesAbove = 0;
    for (const Json row : titles().getTitleConfigInfo()) {
        const int id = row["id"].asInt();
        const Ref<Node> graphic = createTimeline_repeatePlay(fmt::format("csb/title/title_{}.csb", id));
        // A title without an animation gets no entry, and a repeated ID is skipped because
        // entries_ holds one node for each ID.
        if (!graphic || entries_.contains(id)) continue;
        // Taken before the push, the item count equals the number of entries above the selected
        // one.
        if (id == selected_) entriesAbove = list.getItemCount();
        Node& entry = list.pushBackItem(loadLayout("csb/title/singleTitle.csb"));
        entry.find("graphic").addChild(graphic).centerInParent();
        entry.onClick(Sound::Tab, guarded([this, id] { select(id); }));
        entries_[id] = entry;
        // Must follow the line above, since showMarks returns at once for an ID that is not in
        // entries_.
        showMarks(id);
    }
    highlight(selected_, true);
    list.refreshView();
    // Scrolls just far enough to leave three entries above the selected one: with 5 above it, (5 -
    // 3) * 88 = 176. With three or fewer the list stays at the top.
    list.scrollTo({0, kEntryStep * static_cast<float>(std::max(entriesAbove - kLastEntryInView, 0))});
}

void TitleInfoView::select(int titleID) {
    if (titleID == selected_) return;
    highlight(selected_, false);
    selected_ = titleID;
    highlight(selected_, true);
    showDetails(selected_);
}

void TitleInfoView::highlight(int titleID, bool lit) const {
    // The selected title may have been left out of the list, so a missing entry is passed over.
    if (entries_.contains(titleID)) entries_.at(titleID)->find("img_selected").setVisible(lit);
}

void TitleInfoView::showDetails(int titleID) const {
    Node& name = find("panel_titleName");
    name.removeAllChildren();
    if (const auto image = game_getSprite(titlePicture(titleID))) name.addChild(image).centerInParent();

    const Json row = titles().getSingleTitleInfo(titleID);
    if (row.absent()) return;
    find<Label>("lab_condition").setString(row["desc"].asText());
    find<Label>("lab_ownBonus").setString(row["abildesc"].asText());
    find<Label>("lab_wearBonus").setString(row["abilexdesc"].asText());

    const auto state = titles().getTitleState(titleID);
    // The worn ID alone does not count: without a state the title is treated as not owned.
    const bool worn = state && titleID == wornTitle();
    find<Label>("lab_endTime").setString(endTimeText(state));
    find("btn_takeOff").setVisible(worn);
    Node& button = find("btn_wear");
    button.setVisible(!worn);
    button.onClick(Sound::Click, unowned([titleID] { wear(titleID); }));
    // A title that is not owned still shows the button, but it takes no touch.
    button.setTouchEnabled(state.has_value());
}

void TitleInfoView::showMarks(int titleID) {
    if (!entries_.contains(titleID)) return;
    const Node& entry = *entries_.at(titleID);
    const bool owned = titles().getTitleState(titleID).has_value();
    const bool worn = owned && titleID == wornTitle();
    // The three conditions exclude each other, so exactly one mark is visible.
    entry.find("mark_worn").setVisible(worn);
    entry.find("mark_owned").setVisible(owned && !worn);
    entry.find("mark_notOwned").setVisible(!owned);
    if (worn) worn_ = titleID;
}

void TitleInfoView::onValueChanged(const SM_IntValueChanged& message) {
    // Other values, and changes that concern other objects, do not touch this screen.
    if (message.getType() != IntValueType::INTVALUE_CUR_TITLEID ||
        message.getObjID() != MainPlayerModel::getInstance().getObjID())
        return;
    // The worn ID is read from the player model, which must already hold the new value here. Going
    // from title 5 to 8, this block turns the mark of 5 from worn to owned, and the next one marks
    // 8 and stores it in worn_. Taking a title off leaves 0, so the second block is skipped.
    if (worn_) {
        showMarks(*worn_);
        showDetails(selected_);
    }
    if (const int titleID = wornTitle(); titleID > kNoTitle) {
        showDetails(titleID);
        showMarks(titleID);
    }
    HotPoints::getInstance().forceUpdateAllHotPoint();
}
