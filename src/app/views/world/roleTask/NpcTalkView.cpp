/*
 * Fills the NPC dialogue, on a panel with or without a portrait, and records the NPC as the one
 * being talked to while the window is open. onOpen sets that record in MainPlayerModel, and
 * onClose resets it to 0.
 */
#include "app/views/world/roleTask/NpcTalkView.h"

#include "app/views/world/roleTask/Portrait.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/text/RichText.h"
#include "protocol/messages/Local.h"

void NpcTalkView::onOpen() {
    addLayout("csb/NpcTalk.csb");
    const std::string name = MapModel::getInstance().getNpcNameWithObjID(npcID_);
    find<Label>("text_name").setString(name);

    const bool hasPortrait = npcIcon_ != 0;
    find("Panel_1").setVisible(hasPortrait);
    find("panel_plain").setVisible(!hasPortrait);
    find<RichText>(hasPortrait ? "Panel_1/text" : "panel_plain/text").setString(text_);
    if (hasPortrait) showPortrait(*this, npcIcon_);

    onClick(guarded(&NpcTalkView::close));
    onLocal<LM_ClickLinkNode>(LocalMsgID::LM_CLICK_LINK_NODE, guarded([this](const LM_ClickLinkNode& link) {
                                  // A link without data leaves the window open.
                                  if (!link.getextData().empty()) close();
                              }));
    MainPlayerModel::getInstance().setCurTalkNpcID(npcID_);
}

void NpcTalkView::onClose() {
    // The player may already be gone when the window closes, hence the check.
    if (const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer())
        player->setCurTalkNpcID(0);
}
