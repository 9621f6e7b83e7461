#pragma once

#include "app/views/stage/View.h"

/// A tip of the server with one reward item. It goes on a tap, or some seconds after its last update.
class MainUIPanel_offerReward : public View {
public:
    /// Takes "tipinfo" and "itemid", each if it is there. Without a record the tip stays until it is tapped.
    void updateViewByInfo(const Json& info);

protected:
    void onEnter() override;

private:
    void showItem(int itemID);

    Handle closeTimer_;
};
