#pragma once

#include "app/Const.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "engine/testing/Driver.h"

inline int countOnRoot(int tag) {
    int count = 0;
    for (const Ref<Node>& child : MainView::getInstance()->getChildren()) count += child->getTag() == tag;
    return count;
}

/// In the game, with nothing of the way there left on the screen.
inline bool isInWorld() {
    return UIRootView::getInstance() && !MainView::isShowLoadingView() &&
           countOnRoot(ViewTag::AutoReconnectViewTag) == 0 && countOnRoot(ViewTag::LoginViewTag) == 0;
}

/// Taps what a guest would tap next on the way into the world; nothing while the client is busy.
inline void tapOnward(Driver& player) {
    if (!MainView::getInstance() || MainView::isShowLoadingView() || player.isShown("touchBlockPanel") ||
        UIRootView::getInstance()) {
        return;
    }
    for (const char* answer : {"确  定", "重  试"}) {
        if (player.tryFindText(answer)) return player.tapText(answer);
    }
    for (const char* button : {"Button_Login", "Button_QuickLogin", "Button_EnterGame"}) {
        if (player.isShown(button)) return player.tap(button);
    }
}

inline bool playIntoWorld(Driver& player) {
    for (int turn = 0; turn < 20 && !isInWorld(); ++turn) {
        tapOnward(player);
        player.wait(0.5);
    }
    return isInWorld();
}
