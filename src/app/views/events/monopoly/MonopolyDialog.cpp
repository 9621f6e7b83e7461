/*
 * Builds the pop-up for a grid from one trigger message. The kind of grid picks the layout and
 * with it the part of the message that is drawn; make turns unknown kinds away before a window
 * exists. onOpen fills the caption, the text and the sure button where the layout has them, then
 * hands over to the method for the kind. The message is kept as a member because drawing waits
 * until the window opens.
 */
#include "app/views/events/monopoly/MonopolyDialog.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/MsgCenter.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/functions/Events.h"

namespace {

enum GridType { Reward = 1, Boss = 4, Message = 5, GrandPrize = 10 };

const char* layoutOf(int gridType) {
    switch (gridType) {
        case Reward: return "csb/limitTimeActivity/richManDialogView_1.csb";
        case Message: return "csb/limitTimeActivity/richManDialogView_2.csb";
        case Boss: return "csb/limitTimeActivity/richManDialogView_3.csb";
        case GrandPrize: return "csb/limitTimeActivity/richManResultView.csb";
        default: return nullptr;
    }
}

}  // namespace

Ref<MonopolyDialog> MonopolyDialog::make(const Json& trigger) {
    const char* layout = layoutOf(trigger["gridtype"].asInt());
    // The leading :: picks the free function; inside the class, plain make would find this member
    // instead.
    return layout ? ::make<MonopolyDialog>(layout, trigger) : nullptr;
}

MonopolyDialog::MonopolyDialog(std::string_view layout, Json trigger)
    : layout_(layout), trigger_(std::move(trigger)) {
    setName("MonopolyDialog");
}

void MonopolyDialog::onOpen() {
    addLayout(layout_);
    // These lookups allow for a layout that lacks the node.
    if (Label* caption = tryFind<Label>("lab_caption")) caption->setString(trigger_["caption"].asText());
    if (Label* message = tryFind<Label>("lab_msg")) message->setString(trigger_["msg"].asText());
    if (Node* sure = tryFind("btn_sure")) sure->onClick(Sound::Click, guarded(&View::close));
    switch (trigger_["gridtype"].asInt()) {
        case Reward: return showPrizes();
        case Boss: return showBoss();
        case GrandPrize: return showGrandPrize();
        // A message grid needs nothing beyond the texts set above.
        default: return;
    }
}

void MonopolyDialog::showPrizes() {
    Node& row = find("panel_award");
    const std::vector<Prize> prizes = Prize::listFrom(trigger_["prizeitems"]);
    const float width = row.getContentSize().width;
    const auto count = static_cast<float>(prizes.size());
    float at = 0;
    for (const Prize& prize : prizes) {
        Node& slot = row.addChild(::make<Node>());
        slot.setContentSize({80, 80});
        slot.setAnchorPoint({0.5F, 0.5F});
        // The prizes split the width into count + 1 equal parts, which keeps the row centred for
        // any number: 3 prizes in 400 stand at 100, 200 and 300. The increment comes before the
        // use, or the first would stand on the left edge.
        slot.setPosition({width * ++at / (count + 1), row.getContentSize().height / 2});
        PrizeCell::showIn(slot, prize, {.side = 80});
    }
}

void MonopolyDialog::showBoss() {
    // Goes into two picture names and a colour, so it is held to 0 to 5; a 9 is drawn as 5.
    const int quality = std::clamp(trigger_["nparam2"].asInt(), 0, 5);
    setPictureIfKnown(find<Sprite>("img_boss"),
                      fmt::format("ui_bosspark_boss_{}.png", trigger_["nparam1"].asInt()));
    setPictureIfKnown(find<Sprite>("img_back"), fmt::format("ui_bosspark_back_{}.png", quality));
    setPictureIfKnown(find<Sprite>("img_glow"), fmt::format("guang_{}.png", quality));
    Label& name = find<Label>("lab_bossName");
    name.setString(trigger_["sparam"].asText());
    name.setTextColor(EquipColor(quality));
    find("Button_2").onClick(Sound::Close, guarded(&View::close));
    // The request goes out before the window closes, and nothing after close touches a member.
    find("Button_1").onClick(Sound::Click, guarded([this] {
                                 JsonMsg_postToGameServer(ModuleID::MODULE_ID_ACTIVITY_MONOPOLY,
                                                          MONOPOLY_FUNCID::FUNC_ID_GOTO_BOSSCOPY);
                                 close();
                                 MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_CLOSE_LIMITIY);
                             }));
}

void MonopolyDialog::showGrandPrize() {
    // Only the first prize is shown, even if the message lists more.
    const Prize prize = Prize::from(trigger_["prizeitems"][0]);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(prize.id);
    // A prize that the static data lacks leaves the card empty.
    if (!item) return;
    Node& card = find("node_card");
    PrizeCell::showIn(card.find("Node_1"), prize, {.side = 96});
    Label& name = card.find<Label>("Text_1");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
    playEffectOnce(card, "csb/Animation/shenzhuangbaozang/shenzhuangbaozang_02.csb");
}
