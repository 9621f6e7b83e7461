#include "app/views/stage/WorldCover.h"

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
