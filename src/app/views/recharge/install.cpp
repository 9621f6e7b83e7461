#include "app/views/recharge/install.h"

#include "app/Features.h"
#include "app/views/recharge/recharge/RechargeFrameView.h"
#include "base/Math.h"
#include "protocol/PanelID.h"

void installRecharge(Features& features) {
    features.addOpener(PanelID::RechargePanel, [](const PanelRequest&) {
        RechargeFrameView::showRechargeView(toInt(tabType::Type_Recharge));
    });
    features.addAction("RechargeFrameView.showRechargeView", [](const Json& arguments) {
        RechargeFrameView::showRechargeView(arguments["page"].toInt());
    });
}
