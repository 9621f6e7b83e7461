#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

/// The team dungeons: a tab per copy, and the chosen copy's art, team size, entry cost, drops and story. Its
/// go button asks for the copy's rooms; the server answers by opening the room window.
class View_groupCopy : public Window {
public:
    static constexpr float kTabStep = 130;
    static constexpr int kDropsPerRow = 5;

    View_groupCopy();
    static Ref<View_groupCopy> create() { return make<View_groupCopy>(); }

    /// The open list, if any.
    static View_groupCopy* instance();
    /// Shows the go button's red dot of the open list when the player leads a team bound to the shown copy
    /// whose room has news. Never lights the button that opens the list.
    static bool hasNew();

    /// Activates a tab (from 1) whose gates are passed.
    void setActiveTab(int index);
    int getActiveTab() const { return curTabIndex_; }
    /// The copy state record of that copy, or absent.
    Json getChangeInfo(int copyid) const;

protected:
    void onOpen() override;
    void onClose() override;

private:
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    void onClick_hitGoto();
    void buildTabs();
    Json activeRecord() const { return infoBase_[curTabIndex_ - 1]; }
    void onRefresh_tab();
    void onRefresh_copyChangeInfo();
    void onRefresh_drops(const Json& record);
    void onRefresh_desc(const Json& record);
    void showGoDot(int teamCopy);

    Json infoBase_;
    Json infoChange_;
    int curTabIndex_ = 0;
    int goCopyID_ = 0;
    Ref<Node> dropTemplate_;
};
