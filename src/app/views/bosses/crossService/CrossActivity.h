#pragma once

#include <map>
#include <optional>

#include "app/views/bosses/BossPage.h"
#include "protocol/ModuleID.h"

class ActivityPage;
class ActivitySingleItemView;

/// Main tab 2 of the cross-server frame: the wars that the server offers, two to a line, and the chosen war's
/// page. The list and each war's details are the player model's; the page draws a war when its change comes.
class CrossActivity : public BossPage {
public:
    static CrossActivity* getInstance();

    void setViewFocus(const PageFocus& focus) override;
    int selectedListItemID() const { return curselectedActivityListItemID_; }
    /// The war's page on show, or null.
    ActivityPage* page() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void focus();
    void updateActivityItemsListView();
    void select(ActivitySingleItemView& cell);
    void updateActivityDetailInfoPanel(bool request, std::optional<ModuleID> module = {});
    void updateHotPoints();

    bool built_ = false;
    /// The height that the layout gives the list, which it takes while its lines need it.
    float listRoom_ = 0;
    int initDisplayListItemID_ = 1;
    int curselectedActivityListItemID_ = 1;
    ActivitySingleItemView* selectedCell_ = nullptr;
    std::map<int, ActivitySingleItemView*> cells_;
};
