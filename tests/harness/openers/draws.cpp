#include "app/views/draws/shenzhuangbaozang/ItemRecycleView.h"
#include "app/views/stage/UIRootView.h"
#include "tests/harness/tour/Steps.h"

// No screen opens the recycle window.
TOUR_CALL(recycle) {
    UIRootView::addGeneralView(make<ItemRecycleView>());
}
