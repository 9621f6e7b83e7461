/*
 * Opens a popup for a newly added title, with its looping animation, and on request replaces it
 * with the character window at that title.
 */
#include "app/views/hud/popups/GainTitleView.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/common/Effects.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/messages/Status.h"

namespace {

constexpr int kTitlePage = 1;

}  // namespace

void GainTitleView::addTitle(const SM_TitleAdd& title) {
    UIRootView::addGainTitleView(make<GainTitleView>(title.getTitleID()));
}

void GainTitleView::onOpen() {
    addLayout("csb/title/addTitle.csb");
    // The file name is built from the title's ID. If no animation comes back, the label for
    // unknown titles stays visible instead.
    if (const Ref<Node> title = createTimeline_repeatePlay(fmt::format("csb/title/title_{}.csb", titleID_))) {
        find("node").addChild(title).centerInParent();
        find("lab_unknownTitle").setVisible(false);
    }
    bindClick("btn_ck", &GainTitleView::viewTitle);
    find("Panel_1").onClick(guarded(&View::close));
}

void GainTitleView::viewTitle() {
    close();
    // A character window that is already open is removed first, so the new one replaces it.
    if (Node* open = UIRootView::getRoleInfoView()) open->removeFromParent();
    UIRootView::addRoleInfoView(Features::getInstance().createView(
        "RoleInfoView", Json::object({{"index", kTitlePage}, {"titleID", titleID_}})));
}
