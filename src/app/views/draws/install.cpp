#include "app/views/draws/install.h"

#include "app/Features.h"
#include "app/views/draws/lottery/LotteryGoldView.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangbaozangView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

void installDraws(Features& features) {
    features.addOpener(PanelID::LotteryGoldPanel,
                       [](const PanelRequest&) { UIRootView::addLotteryGoldView(make<LotteryGoldView>()); });
    features.addOpener(PanelID::ShenzhuangPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(make<ShenzhuangbaozangView>(request.frameID, request.extParam));
    });
    features.addTest("ShenzhuangbaozangView.hasNew", &ShenzhuangbaozangView::hasNew);
    features.addView("ShenzhuangbaozangView", [](const Json& with) -> Ref<Node> {
        return make<ShenzhuangbaozangView>(with["frameID"].toInt(), with["pageType"].toInt());
    });
}
