#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class ServerTabFrame;

/// The recharge activities that the server runs, a tab for each in its order with its red dot, beside the
/// chosen activity's page, made on the tab's first choice and kept until the frame closes. Add it with
/// `UIRootView::addRechargeActivityFrameView`, which keeps a frame that is already open.
class RechargeActivityFrameView : public Window {
public:
    /// The page to choose once the server lists it, and the pack kind that the open-server gifts show first.
    explicit RechargeActivityFrameView(int pageID = 1, int subID = 1);

    /// Null until the tab has been chosen, and for a tab without a page.
    Node* pageOf(int pageID) const;

protected:
    void onOpen() override;
    void onClose() override;

private:
    void showTabs();
    void showRedPoints();
    Ref<Node> makePage(int pageID);

    int activityMainId_;
    int activitySubId_;
    Weak<ServerTabFrame> frame_;
};
