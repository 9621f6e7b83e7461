#include "app/views/character/wingStages/Dlg_Wing_upgrade.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "engine/layout/Layout.h"
#include "tests/harness/Player.h"
#include "tests/harness/tour/Steps.h"

namespace {

/// No screen leads to the dialog, which has no frame of its own.
class WingDialogHost : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(<panel style="shade">
            <panel style="window" size="896 541"><node name="content" size="864 509"/></panel></panel>)"));
        doLayout();
        find("content").add<Dlg_Wing_upgrade>();
    }
};

}  // namespace

TOUR_CALL(wingDialog) {
    UIRootView::addGeneralView(make<WingDialogHost>());
}
