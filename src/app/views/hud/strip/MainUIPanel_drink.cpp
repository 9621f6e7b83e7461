/*
 * Offers wine through a button. The server's info stores the wines and whether they are on offer;
 * an effect then plays and brings up the button, and a tap or the server's open request hands the
 * wines to the HUD's drink view. The children of the button are its hint effects, so removing them
 * takes the hints away and leaves the button.
 */
#include "app/views/hud/strip/MainUIPanel_drink.h"

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Shell.h"

void MainUIPanel_drink::onEnter() {
    addLayout("csb/mainUIView/MainUIPanel_drink.csb");
    drinkBtn_ = find("btn_drink");
    drink_ani_ = find("drink_ani");
    drinkBtn_->onClick(Sound::Tab, guarded([this] {
                           // The hints go on the first tap, even if offerWines then refuses.
                           drinkBtn_->removeAllChildren();
                           offerWines();
                       }));
    Model_ModuleSwitch::registerModuleButton(Module_Switch_ID::MODULE_SWITCH_DRINK_WIN, *this);

    constexpr ModuleID kModule = ModuleID::MODULE_ID_DRINK_WINE;
    onReply(kModule, DRINK_FUNCID::FUNC_ID_SEND_DRINKWINE_INFO, &MainUIPanel_drink::onDrinkInfo);
    onReply(kModule, DRINK_FUNCID::FUNC_ID_OPEN_PANEL, &MainUIPanel_drink::onOpenPanel);
    JsonMsg_postToGameServer(kModule, DRINK_FUNCID::FUNC_ID_SEND_DRINKWINE_INFO);
}

void MainUIPanel_drink::onDrinkInfo(const Json& info) {
    if (!info.isTable()) return;
    // An info without wines leaves an empty array, which is not absent: offerWines tells by that
    // whether an info has come at all.
    drinkData_ = info["WineItemIDs"].isTable() ? info["WineItemIDs"] : Json::array();
    isShow_ = info["DoDrinkFlag"] == 1;
    // Clears an effect left from an earlier info, so that two do not lie over each other.
    drink_ani_->removeAllChildren();
    if (isShow_) {
        playEffectOnce(*drink_ani_, "csb/common/Drinkicon.csb", guarded(&MainUIPanel_drink::showButton));
        return;
    }
    drinkBtn_->setVisible(false);
    // With the offer over, a choice of wines that is still open goes together with the button.
    if (Node* choice = UIRootView::getDrinkView()) choice->removeFromParent();
}

void MainUIPanel_drink::showButton() {
    drinkBtn_->removeAllChildren();
    drinkBtn_->setVisible(true);
    for (const char* effect : {"csb/Animation/Effect_ChongZhiIcon_UI/Effect_ChongZhiIcon.csb",
                               "csb/Animation/dianjiyindao/dianjiyindao.csb"}) {
        drinkBtn_->addChild(createTimeline_repeatePlay(effect)).centerInParent();
    }
    // The last child is the effect added last, so the order of the list above decides which one is
    // passed here.
    keepHandClear(*drinkBtn_->getChildren().back(), nullptr, HandCall::Reminder);
}

void MainUIPanel_drink::onOpenPanel() {
    // Unlike on a tap, the hints stay if the wines could not be offered.
    if (!offerWines()) return;
    drinkBtn_->setVisible(true);
    drinkBtn_->removeAllChildren();
}

bool MainUIPanel_drink::offerWines() {
    MainUIView* hud = MainUIView::getInstance();
    if (drinkData_.absent() || !hud || hud->isDrinking()) return false;
    hud->showDrinkView(drinkData_);
    return true;
}
