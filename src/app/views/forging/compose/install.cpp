/*
 * Hooks the compose window and the suit box into the application's feature registry, so that other
 * code can open them by panel, by name or by server message.
 */
#include "app/views/forging/compose/install.h"

#include "app/Features.h"
#include "app/views/forging/compose/ComposeView.h"
#include "app/views/forging/compose/Compose_Zodiac.h"
#include "app/views/forging/compose/equipGiveView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Forging.h"

void installCompose(Features& features) {
    features.addOpener(PanelID::ComposPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(make<ComposeView>(request.frameID));
    });
    // Here the page comes from the "page" field, where the opener above takes it from the
    // request's frameID.
    features.addView("ComposeView",
                     [](const Json& with) -> Ref<Node> { return make<ComposeView>(with["page"].toInt()); });
    features.addTest("ComposeView.isShowRedPoint", &ComposeView::isShowRedPoint);
    // The pushed JSON goes whole to the window, which reads its suits and recogid.
    features.addPushedView(ModuleID::MODULE_ID_SELECT_FROM_SUITLISTBOX,
                           SUITBOX_INFO_FUNCID::FUNC_ID_SEND_SUITBOX_INFO,
                           [](const Json& box) { UIRootView::addGeneralView(make<equipGiveView>(box)); });
}
