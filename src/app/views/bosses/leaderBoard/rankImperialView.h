#pragma once

#include "app/views/stage/Window.h"

class ImperialRankPage;

/// The recharge and consumption rankings under two boxes that choose one. It asks for both at once; the
/// recharge ranking shows once its ranking has come, and each later one chooses it again.
class rankImperialView : public Window {
public:
    rankImperialView() : Window({}) {}

    void selTab(int kind);
    int shownKind() const { return kind_; }

protected:
    void onOpen() override;

private:
    int kind_ = 0;
    Ref<ImperialRankPage> pages_[2];
};
