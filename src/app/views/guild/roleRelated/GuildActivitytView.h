#pragma once

#include <optional>
#include <vector>

#include "app/views/stage/View.h"

/// The activities tab: the guild's activities that the server offers, each with its times, its rule and a
/// red dot while it has news, and a button that puts the activity's own page in the list's place. A page is
/// built on its first visit and kept, hidden; the return button brings the list back.
class GuildActivitytView : public View {
public:
    /// 0 shows the list; an activity's `ModuleID` its page, or the list when the activity is not offered.
    void showGuildActivitytView(int activity);
    /// 0 for the list.
    int getCurrentContent() const { return current_; }
    int getShownCount() const { return static_cast<int>(shown_.size()); }

protected:
    void onEnter() override;

private:
    void takeEntries(const Json& list);
    void rebuildList();
    void redrawRedDots();
    bool isShown(int activity) const;

    std::vector<Json> shown_;
    std::optional<int> asked_;
    int current_ = -1;
};
