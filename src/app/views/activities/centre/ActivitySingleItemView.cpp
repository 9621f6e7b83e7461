/*
 * Draws activity entries as cells and lays the cells out two to a line in a list.
 * ActivityListWalk::fill goes through the entries, reuses the cells that earlier fills left in the
 * lines, and returns where each visible entry landed; scrollTo relies on that line count to bring
 * a line into sight. A cell keeps its entry and selection and draws them only while it is running,
 * since its labels come with the layout loaded in onEnter. Because cells are reused, drawCell has
 * to reset what an earlier entry left behind.
 */
#include "app/views/activities/centre/ActivitySingleItemView.h"

#include <fmt/core.h>

#include <cmath>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Pictures.h"
#include "base/Clock.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr const char* kLayout = "csb/Activity/Activity_New_Single_Item.csb";
constexpr float kGap = 8;

// Hours are not cut at a day: 3725 seconds give 01:02:05, and 90000 give 25:00:00.
std::string refreshText(int64_t seconds) {
    return fmt::format("<font color='{}'>{:02}:{:02}:{:02}</font>后刷新", c4bToHexStr(TextColor::cl_red),
                       seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace

Size ActivitySingleItemView::cellSize() {
    return {212, 100};
}

void ActivitySingleItemView::onEnter() {
    View::onEnter();
    // A cell that enters again still has its children, so the layout is loaded once. The draw
    // below runs at every entry and so picks up an entry stored while the cell was not running.
    if (getChildrenCount() == 0) {
        addLayout(kLayout);
        setContentSize(cellSize());
    }
    drawCell();
}

void ActivitySingleItemView::updateWithInfo(const Json& entry, bool selected) {
    entry_ = entry;
    selected_ = selected;
    if (isRunning()) drawCell();
}

// Needs the layout, so it is for a cell that has already entered; before that, the selection goes
// in through the constructor or updateWithInfo.
void ActivitySingleItemView::setSelected(bool selected) {
    selected_ = selected;
    find("Node_Selected").setVisible(selected);
    find("Node_Unselected").setVisible(!selected);
}

void ActivitySingleItemView::setHasNew(bool hasNew) {
    find("Image_HasNew").setVisible(hasNew);
}

void ActivitySingleItemView::drawCell() {
    // The picture's number is one above the level: QualityLv 0 takes picture 1.
    Sprite& frame = find<Sprite>("Image_Quality");
    setPictureIfKnown(frame,
                      fmt::format("ui_common_img_equipQuality_{}.png", entry_["QualityLv"].asInt() + 1));
    // The icon is a child of the frame, so the former entry's icon must go first or the two would
    // be stacked.
    frame.removeAllChildren();
    // An icon without a picture leaves the frame empty.
    if (const Ref<Sprite> icon = game_getSprite(fmt::format("ui_itm{:04}.png", entry_["IconID"].asInt()))) {
        Sprite& shown = frame.addChild(icon);
        shown.setContentSize({52, 52});
        shown.setPosition({frame.getContentSize().width / 2, frame.getContentSize().height / 2});
    }
    find<RichText>("Text_Title").setString(entry_["ListItemName"].asText());

    // An entry without NeedLevel shows neither the gate nor the status line. A level above the
    // player's shows the gate alone, and a level reached, equality included, shows the status line
    // alone.
    const Json needed = entry_["NeedLevel"];
    const bool reached = needed.present() && needed.asInt() <= MainPlayerModel::getInstance().getLevel();
    Label& gate = find<Label>("Text_NeedLevel");
    gate.setVisible(needed.present() && !reached);
    gate.setString(fmt::format("{}级开启", needed.asInt()));

    auto& plus = find<RichText>("Text_Plus");
    // A countdown begun for the cell's former entry would go on writing its time into this label,
    // so it ends before the label gets anything new.
    CountdownLabel::stop(plus);
    plus.setVisible(reached);
    if (reached) {
        // Counted from when the server sent it, so a redraw never winds the clock back.
        const double sentAt = entry_["lefttimeAt"].asReal();
        // With 100 seconds sent at 1000 and a clock of 1030.5, 69.5 are left, shown as 70.
        const double left = entry_["lefttime"].asReal() - (Clock::getInstance().now() - sentAt);
        // The test is on the time as sent, not on what is left, so an entry whose time has since
        // run out goes to the countdown with 0 rather than falling back to PlusInfo.
        if (entry_["lefttime"].asReal() > 0) {
            showRefresh(static_cast<int64_t>(std::ceil(std::max(left, 0.0))));
        } else {
            plus.setString(entry_["PlusInfo"].asText());
        }
    }
    setHasNew(isHot(entry_));
    setSelected(selected_);
}

void ActivitySingleItemView::showRefresh(int64_t seconds) {
    auto& plus = find<RichText>("Text_Plus");
    plus.setString(refreshText(seconds));
    CountdownLabel::run(plus, seconds, guarded([this](int64_t left) {
                            find<RichText>("Text_Plus").setString(refreshText(left));
                        }),
                        guarded([this] { find<RichText>("Text_Plus").setString("状态：已刷新"); }),
                        CountdownForm::EveryFrame);
}

// The returned cells belong to the list's lines, and the next fill may give them other entries, so
// a walk describes the list only until then.
ActivityListWalk ActivityListWalk::fill(ListView& list, const Json& entries, int selectedID, float room) {
    ActivityListWalk walk;
    const Size cell = ActivitySingleItemView::cellSize();
    // Hides all lines and cells, then shows again those in use; otherwise a shorter list, or a
    // last line with one entry, would still show old cells.
    for (int i = 0; i < list.getItemCount(); ++i) {
        Node& line = *list.getItem(i);
        line.setVisible(false);
        for (const Ref<Node>& child : line.getChildren()) child->setVisible(false);
    }
    int shown = 0;
    int column = 0;
    for (const Json entry : entries) {
        if (!entry["IsVisible"].asBool()) continue;
        if (shown == list.getItemCount() && column == 0) {
            auto line = make<Node>();
            line->setContentSize({cell.width * 2 + kGap, cell.height});
            list.pushBackItem(line);
        }
        Node& line = *list.getItem(column == 0 ? shown : shown - 1);
        const bool selected = entry["ListItemID"] == selectedID;
        ActivitySingleItemView* view = nullptr;
        // Cells are added left, then right, so a child's index in its line is its column. The cast
        // below needs the lines to hold nothing but these cells.
        if (static_cast<int>(line.getChildrenCount()) > column) {
            view = static_cast<ActivitySingleItemView*>(line.getChildren()[column].get());
            view->setVisible(true);
            view->updateWithInfo(entry, selected);
        } else {
            view = &line.addChild(ActivitySingleItemView::create(entry, selected));
            view->setPosition({column * (cell.width + kGap), 0});
        }
        line.setVisible(true);
        if (column == 0) ++shown;
        walk.cells.push_back({view, shown - 1});
        column = 1 - column;
    }
    // Lines left hidden from a longer list before give up their room.
    const float margin = list.getItemsMargin();
    // The last line has no margin after it: 3 lines with a margin of 8 take 3 * 108 - 8 = 316.
    const float height =
        std::min(room, static_cast<float>(std::max(shown, 1)) * (cell.height + margin) - margin);
    const Size size = list.getContentSize();
    // Resizing moves the top edge unless the anchor is at the top. With anchor 0.5, y 200 and
    // height 400 the top is 400; at height 316 y becomes 242, and the top is still 400.
    const float top = list.getPosition().y + (1 - list.getAnchorPoint().y) * size.height;
    list.setContentSize({size.width, height});
    list.setPositionY(top - (1 - list.getAnchorPoint().y) * height);
    list.refreshView();
    walk.lines = shown;
    return walk;
}

void ActivityListWalk::scrollTo(ListView& list, int line) const {
    float percent = 0;
    if (line >= 0 && lines > 0) {
        const float content = list.getInnerContainerSize().height;
        const float bottom = static_cast<float>(line + 1) * content / static_cast<float>(lines);
        const float view = list.getContentSize().height;
        if (bottom > view && content > view) percent = 100 * (bottom - view) / (content - view);
    }
    list.scrollToPercent(percent);
}
