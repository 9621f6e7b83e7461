/*
 * Registers the bag's windows with `Features` under panel IDs and names, so that callers can open
 * them without including their headers. The handlers run later, on request, and unpack their JSON
 * arguments into typed calls.
 */
#include "app/views/character/roleBag/install.h"

#include "app/Features.h"
#include "app/views/character/roleBag/ResolveItemView.h"
#include "app/views/character/roleBag/RoleBagView.h"
#include "app/views/character/roleBag/RoleBagViewBg.h"
#include "app/views/character/roleBag/SplitItemView.h"
#include "app/views/character/roleEquip/GainEquipQueue.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "protocol/PanelID.h"

void installRoleBag(Features& features) {
    // Opened by panel ID, the bag gets no expiring position; the named view below can pass one as
    // `bagPos`.
    features.addOpener(PanelID::MainPlayerBagPanel,
                       [] { UIRootView::addRoleBagView(make<RoleBagViewBg>()); });
    features.addOpener(PanelID::BatchDecomposePanel,
                       [] { UIRootView::addPopupView(ResolveItemView::create()); });

    features.addView("RoleBagViewBg",
                     [](const Json& with) { return make<RoleBagViewBg>(with["bagPos"].toInt()); });
    features.addView("ResolveItemView", [](const Json& with) {
        // A true `resolveFlag` takes the items from the draw storage, anything else from the bag.
        return ResolveItemView::create(with["resolveFlag"].asBool() ? ResolveSource::DrawStorage
                                                                    : ResolveSource::Bag);
    });

    features.addAction("RoleBagView.doAction_findGuideItem", [](const Json& with) {
        RoleBagView::doAction_findGuideItem(with["guideTag"].asText(), with["widgetName"].asText(),
                                            with["itemID"].asInt());
    });
    features.addAction("SplitItemView.showSplitItemView", [](const Json& with) {
        // The stack is looked up when the action runs, and `showSplitItemView` ignores a null
        // result.
        SplitItemView::showSplitItemView(
            MainPlayerModel::getInstance().getBagItemInfoWithRecogID(with["recogID"].asInt64()));
    });
    features.addAction("GainEquipView.open", [](const Json& with) {
        // The guide tag counts only if the prompt appears at once, because the queue does not
        // store it for later prompts.
        GainEquipQueue::getInstance().open(with["itemID"].asInt(), with["itemType"].as<GainKind>(),
                                           with["guideTag"].asText());
    });
}
