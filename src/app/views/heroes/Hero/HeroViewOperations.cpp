/*
 * Handles the shown hero's operate menu and recycling. Recycling takes two steps: the button sends
 * a query, and the dialog opens when the server's reply arrives.
 */
#include "app/views/heroes/Hero/HeroView.h"

#include "app/views/common/Placing.h"
#include "app/views/heroes/Hero/HeroOperateMenu.h"
#include "app/views/heroes/Hero/HeroRecycleDialog.h"
#include "app/views/heroes/Hero/HeroViewParts.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Hero.h"

void HeroView::onHeroOperateButtonClicked() {
    // The button works as a switch: a tap while the menu is open closes it. As operateMenu_ is
    // weak, a menu that has gone by another way simply reads as closed.
    if (const Ref<Node> open = operateMenu_.lock()) return open->removeFromParent();
    if (heroID_ == 0) return;
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    const auto menu = make<HeroOperateMenu>(heroID_, find("Button_HeroOperate"),
                                            guarded([this](int slot) { showSlotHero(slot); }));
    addOverScreen(*this, menu);
    operateMenu_ = *menu;
}

void HeroView::onHeroRecycleButtonClicked() const {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    if (heroID_ == 0) return;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_RECYCLE_HERO,
                             Json::object({{"heroid", heroID_}}));
}

void HeroView::onRecvQueryRecycleHero(const SM_HeroQueryRecycle& reply) {
    // The dialog takes the hero from the reply, so choosing another hero meanwhile does not change
    // what it shows.
    HeroRecycleDialog::showRecycleView(*this, reply.getHeroID(), reply.getRecycleInfo());
}
