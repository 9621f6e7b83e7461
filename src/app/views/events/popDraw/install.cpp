#include "app/views/events/popDraw/install.h"

#include "app/Features.h"
#include "app/views/events/popDraw/PopDrawView.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "protocol/functions/Events.h"

namespace {

/// The last data of the pop-up draw, which a later show opens with; showing keeps it.
struct PopDrawData : Object {
    Json turnTableData;
};

PopDrawView* openPopDraw() {
    return dynamic_cast<PopDrawView*>(UIRootView::getPopDrawView());
}

}  // namespace

void installPopDraw(Features& features) {
    constexpr ModuleID kModule = ModuleID::MODULE_ID_PUBLIC_TURNTABLE;
    features.addPushedView(kModule, TURNTABLE_TYPE::FUN_TURNTABLE_DATA, [](const Json& data) {
        gameInstance<PopDrawData>().turnTableData = data;
        if (PopDrawView* open = openPopDraw()) open->updateByData(data);
    });
    features.addPushedView(kModule, TURNTABLE_TYPE::FUN_TURNTABLE_SHOW, [](const Json&) {
        Ref<PopDrawView> open = openPopDraw();
        if (!open) {
            open = make<PopDrawView>();
            UIRootView::addPopDrawView(open);
        }
        // A show before any data opens it with the layout's own; a guide may have turned it away.
        if (open->isRunning()) open->updateByData(gameInstance<PopDrawData>().turnTableData);
    });
}
