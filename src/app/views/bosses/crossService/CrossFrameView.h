#pragma once

#include <optional>

#include "app/views/bosses/allBoss/BossFrame.h"

/// The cross-server frame: on main tab 1 the cross-server boss pages under one row of sub tabs with the
/// cross-server tokens, on main tab 2 the cross-server activity page, which another area provides as the
/// view "CrossActivity" of `Features`; main tab 2 stands only while there is one.
class CrossFrameView : public BossFrame {
public:
    /// A frame id above 100 opens that sub tab less 100 on main tab 1; 1 to 99 opens main tab 2 on that list
    /// item. An ext param of 2 or more holds the frame id back until main tab 2 is first shown, and 2 points
    /// the running guide at main tab 2.
    CrossFrameView(std::optional<int> frameID = {}, int extParam = 0, std::optional<int> subTab = {});
    static CrossFrameView* getInstance();

    /// Main tab 2's red dot, which only the activity page sets.
    void setTabNewPoint(bool shown);
    int64_t tokenCount() const override;
    bool isActivityShown() const { return activityShown_; }

protected:
    Json config() const override;
    Ref<BossPage> makePage(int tabId) override;
    bool tokensShown() const override { return !activityShown_ && curTabId_ != 1; }
    void start() override;
    void afterMainTabClick(int n, bool reselect) override;
    PageFocus focus() const override { return {listItem_, selectedListItem_}; }
    void onClose() override;

private:
    void showActivity(bool shown);

    std::optional<int> initFrameID_;
    int extParam_;
    int listItem_ = 1;
    int selectedListItem_ = 1;
    int heldBackItem_ = 1;
    bool activityShown_ = false;
    Ref<Node> activity_;
};
