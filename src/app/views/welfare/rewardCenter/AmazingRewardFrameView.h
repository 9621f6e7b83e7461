#pragma once

#include <optional>

#include "app/views/stage/Window.h"
#include "protocol/ActivityEnums.h"
#include "protocol/ModuleID.h"

class ServerTabFrame;

/// The reward centre: the free welfare activities that the server lists, a tab each, beside their pages.
/// Add it with `UIRootView::addAmazingView`.
class AmazingRewardFrameView : public Window {
public:
    /// The page of an activity.
    struct ActivityInfo {
        ModuleID idx_m;
        New_Activity_Manager_Free_ActivityID idx_a;
        Ref<Node> (*cb_create)();
    };

    /// `activity` is the tab to open first, once the server lists it.
    explicit AmazingRewardFrameView(std::optional<int> activity = {});

    /// Null for an activity without a page.
    static const ActivityInfo* getActivityConfigInfoByActivityID(int activity);
    /// Null until its tab has been chosen.
    Node* getActivityViewByActivityID(int activity) const;
    void onSelectedTab(int activity);

protected:
    void onOpen() override;

private:
    void refreshTabInfos(const Json& tabs);
    void refreshRedPointInfos(const Json& dots);

    std::optional<int> willOpenViewIdx_;
    Weak<ServerTabFrame> frame_;
};
