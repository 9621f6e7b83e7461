#pragma once

#include "app/views/stage/Window.h"

/// The prizes of a box or reward that the server has opened. Any tap beside them closes it.
class GainItemsResult : public Window {
public:
    /// `prizes` holds "prizelist", of which the first ten count.
    static void onRecv_openItem(const Json& prizes);

    explicit GainItemsResult(Json prizeList)
        : Window({.underGuide = UnderGuide::Stay}), prizeList_(std::move(prizeList)) {}

protected:
    void onOpen() override;

private:
    Json prizeList_;
};
