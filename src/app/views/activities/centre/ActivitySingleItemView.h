#pragma once

#include <vector>

#include "app/views/stage/View.h"
#include "base/Json.h"

class ListView;

/// One activity of a two-column list: icon in its quality frame, title, level gate, and a status line or the
/// time to its refresh. The list that owns it chooses the selected cell.
class ActivitySingleItemView : public View {
public:
    ActivitySingleItemView(Json entry, bool selected) : entry_(std::move(entry)), selected_(selected) {}
    static Ref<ActivitySingleItemView> create(const Json& entry, bool selected) {
        return make<ActivitySingleItemView>(entry, selected);
    }

    void updateWithInfo(const Json& entry, bool selected);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setHasNew(bool hasNew);
    static bool isHot(const Json& entry) { return entry["HotFlag"].asInt() != 0; }

    int listItemID() const { return entry_["ListItemID"].asInt(); }
    static Size cellSize();

protected:
    void onEnter() override;

private:
    void drawCell();
    void showRefresh(int64_t seconds);

    Json entry_;
    bool selected_;
};

/// The walk of a two-column list: the visible entries, two to a line, into lines that are kept and reused.
struct ActivityListWalk {
    struct Drawn {
        ActivitySingleItemView* cell;
        int line;
    };
    /// Fills `list`, and makes it as tall as its lines, one at least, up to `room`, its top kept where it is:
    /// a short list ends under its last line rather than in a blank or padded column.
    static ActivityListWalk fill(ListView& list, const Json& entries, int selectedID, float room);
    /// Scrolls the list at once so that the given line, counted from 0, ends in sight; the top for none.
    void scrollTo(ListView& list, int line) const;

    int lines = 0;
    /// In the entries' order.
    std::vector<Drawn> cells;
};
