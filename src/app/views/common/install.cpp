/*
 * Registers the purchase views, actions and hooks, the pushed dialogs and the message box
 * container with `Features`, under names or for set moments.
 */
#include "app/views/common/install.h"

#include "app/Features.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/PaymentPage.h"
#include "app/views/common/boxes/MaskView.h"
#include "app/views/common/boxes/MessageBoxContainer.h"
#include "app/views/common/pushed/install.h"

namespace {

void installPurchases(Features& features) {
    features.addView("MaskView.showMaskView", []() -> Ref<Node> { return MaskView::showMaskView(); });
    features.addAction("showPaymentPage", [](const Json& url) { showPaymentPage(url.asText()); });
    features.addHook(Features::Moment::RootScene, [] { IAPManagerModel::getInstance(); });
    // Pending payments are verified only at `EnterGame`, while the model is already fetched at
    // `RootScene`. The lambdas run at those moments, not during installation.
    features.addHook(Features::Moment::EnterGame,
                     [] { IAPManagerModel::getInstance().autoRequestPendingPaymentVerify(); });
}

}  // namespace

void installCommon(Features& features) {
    installPurchases(features);
    installPushedDialogs(features);
    features.addView<MessageBoxContainer>("MessageBoxContainer");
}
