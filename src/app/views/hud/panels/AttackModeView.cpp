/*
 * Shows the current attack mode as a picture and opens a list of modes to choose from. The list
 * and a shade are shown and hidden together. A choice goes to the player model, and the picture is
 * redrawn only when a value change for this player comes back from the network. Two widgets are
 * also registered for the guide and given up on exit.
 */
#include "app/views/hud/panels/AttackModeView.h"

#include <fmt/core.h>

#include "app/views/common/Pictures.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/Player.h"

namespace {

// The loop in onEnter counts from 0 up to this mode, so the modes must be numbered without gaps
// and the layout needs a panel for each number.
constexpr int kLastMode = toInt(AttackMode::ATTACKMODE_PK);
constexpr std::string_view kGuideTag = "guide_switch_attack";

std::string entryName(int mode) {
    return fmt::format("Panel_AttackMode_{}", mode);
}

}  // namespace

void AttackModeView::onEnter() {
    list_ = addLayout("csb/mainUIView/MainUIPanel_attackMode.csb").find("Panel_AttackModeList");
    shade_ = find("shade");
    // Centred on any point of the screen, twice its size covers all of it.
    const Size screen = Director::getInstance().getVisibleSize();
    // On a screen 1280 wide, a shade centred at x = 0 reaches from -1280 to 1280, and one centred
    // at 1280 from 0 to 2560.
    shade_->setContentSize({screen.width * 2, screen.height * 2});
    showMode(toInt(MainPlayerModel::getInstance().getAttackMode()));
    for (int mode = 0; mode <= kLastMode; ++mode) {
        bindClick(entryName(mode), guarded([this, mode] { choose(mode); }));
    }
    Node& current = bindClick("Panel_CurAttackMode", guarded([this] { showList(!list_->isVisible()); }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &AttackModeView::onIntValueChanged);

    View_Guide::registerGuideWidget_switch(current, kGuideTag, "btn_switchAttackMode", true);
    View_Guide::registerGuideWidget_switch(find(entryName(kLastMode)), kGuideTag,
                                           "btn_switchAttackMode_select");
    // The button toggles the list, so closing it here makes sure that the next click opens it.
    View_Guide::setGuideClickHandler(current, guarded([this] {
                                         hideList();
                                         return Ref<Node>();
                                     }));
}

void AttackModeView::onExit() {
    // Both widgets were registered under this one tag.
    View_Guide::unregisterGuideWidget(kGuideTag);
}

TouchClaim AttackModeView::touchBegan(const Touch&) {
    hideList();
    return TouchClaim::Decline;
}

void AttackModeView::showList(bool shown) {
    list_->setVisible(shown);
    shade_->setVisible(shown);
}

void AttackModeView::choose(int mode) {
    MainPlayerModel::getInstance().switchAttackMode(AttackMode{mode});
    hideList();
}

void AttackModeView::showMode(int64_t mode) {
    setPictureIfKnown(find<Sprite>("Sprite_CurAttackMode"), fmt::format("ui_mainView_state_{}.png", mode));
}

void AttackModeView::onIntValueChanged(const SM_IntValueChanged& change) {
    // The same message carries other values and other objects' changes; without both tests another
    // player's mode could replace the picture.
    if (change.getType() == IntValueType::INTVALUE_ATTACKMODE &&
        change.getObjID() == MainPlayerModel::getInstance().getObjID()) {
        showMode(change.getValue());
    }
}
