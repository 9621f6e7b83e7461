#pragma once

#include <map>
#include <optional>

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"
#include "protocol/messages/Player.h"

class ActivityPage;
class ActivitySingleItemView;

/// The activity centre: three tabs of activities, two to a line, and the chosen row's page beside them.
/// `listItemID` names the row shown first; `extParam` 1 puts the guide's hint on its enter button, and 2 or 3
/// on that tab, whose first tap then chooses the row.
class ActivityCenterView : public Window {
public:
    explicit ActivityCenterView(std::optional<int> listItemID = {}, std::optional<int> extParam = {});

    int selectedListItemID() const { return curselectedActivityListItemID_; }
    int shownTab() const { return curSelectedActivityType_; }
    /// The page on show, or null.
    ActivityPage* page() const;

protected:
    void onOpen() override;

private:
    void onSubFrameButtonClicked(int tab);
    void updateSubFrameButtons(int tab);
    void updateActivityItemsListView(int tab);
    void select(ActivitySingleItemView& cell);
    void updateActivityDetailInfoPanel(bool request, std::optional<ModuleID> module = {},
                                       std::optional<int> param = {});
    void drawPage(const Json& row);
    void updateActivityAllSingleItemViewHotInfo();
    void updateActivitySingleItemViewHotInfo(int listItemID);
    void updateSubFrameButtonsHotInfo();
    void enableTabs(bool enabled);
    void onCentreReply(FuncID function, const Json& data);
    void onIntValueChanged(const SM_IntValueChanged& change);
    void onBagChanged();
    int tabOf(int listItemID) const;

    /// The height that the layout gives the list, which it takes while its lines need it.
    float listRoom_ = 0;
    int initDisplayListItemID_ = 1;
    int initDisplayListItemIDExtParam_ = 1;
    int initDisplayListItemViewExtParam_ = 0;
    int curselectedActivityListItemID_ = 1;
    int curSelectedActivityType_ = 0;
    ActivitySingleItemView* curSelectedActivitySingleItemView_ = nullptr;
    std::map<int, ActivitySingleItemView*> activitySingleItemViewTable_;
    /// The single copy's last change, which tells whether a copy may be swept.
    Json changeInfo_;
    /// Whether a cache-first row of this choice asked for its base already.
    bool baseAsked_ = false;
};
