/*
 * Opens the wing upgrade dialog inside a window made here, which supplies the shade, the titled
 * frame and the close button. The window builds all this when it opens.
 */
#include "app/views/character/wingStages/Dlg_Wing_upgrade.h"
#include "app/views/common/Placing.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "engine/layout/Layout.h"
#include "tests/harness/Player.h"
#include "tests/harness/tour/Steps.h"

namespace {

/// No screen leads to the dialog, which has no frame of its own.
class WingDialogHost : public Window {
    void onOpen() override {
        addChild(parseLayout(
            R"(<panel style="shade"><include file="common/DialogFrame" size="896 589" lab_title.text="翅膀进阶">
              <button name="btn_close" style="close" right="6" top="5"/>
              <node name="content" size="864 509" bottom="16"/>
            </include></panel>)"));
        // Lays out before the dialog is added, so that its parent, 864 by 509, already has its
        // place.
        doLayout();
        find("btn_close").onClick(Sound::Close, guarded(&WingDialogHost::close));
        find("content").add<Dlg_Wing_upgrade>();
    }
};

}  // namespace

TOUR_CALL(wingDialog) {
    UIRootView::addGeneralView(make<WingDialogHost>());
}
