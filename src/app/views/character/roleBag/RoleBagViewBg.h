#pragma once

#include "app/views/stage/Window.h"

/// The bag window: the paper doll beside the bag's grid. Add it with `UIRootView::addRoleBagView`.
class RoleBagViewBg : public Window {
public:
    /// `expiringPos` is the bag position of an item that the player is to be warned about.
    explicit RoleBagViewBg(std::optional<int> expiringPos = {});

protected:
    void onOpen() override;
    void onClose() override;

private:
    void recvtMsg_closePanel(const Json& request);

    std::optional<int> expiringPos_;
};
