#include "app/views/stage/WorldCover.h"

#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"

WorldCover& WorldCover::getInstance() {
    return gameInstance<WorldCover>();
}

void WorldCover::cover() {
    if (++windows_ == 1) changed.emit(true);
}

void WorldCover::uncover() {
    if (windows_ > 0 && --windows_ == 0) changed.emit(false);
}

void CoverMark::enter() {
    if (covering_ || !UIRootView::getInstance()) return;
    WorldCover::getInstance().cover();
    covering_ = true;
}

void CoverMark::exit() {
    if (std::exchange(covering_, false) && UIRootView::getInstance()) WorldCover::getInstance().uncover();
}
