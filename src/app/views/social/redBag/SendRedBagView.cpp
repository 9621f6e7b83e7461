/*
 * Lets the player choose a size and a way for a red-packet item, using check boxes as two radio
 * groups. The boxes themselves hold the choice: choose() ticks exactly one in a group, and send()
 * reads it back through chosen(). Nodes are found by names built from group and index, counted
 * from 1.
 */
#include "app/views/social/redBag/SendRedBagView.h"

#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/functions/Social.h"

namespace {

constexpr int kSizes = 3;
constexpr int kWays = 2;
constexpr std::string_view kSize = "num";
constexpr std::string_view kWay = "way";

int countOf(std::string_view group) {
    return group == kSize ? kSizes : kWays;
}

// Must match the layout's node names: "num" and 2 give "checkBox_num_2".
std::string boxName(std::string_view group, int index) {
    return "checkBox_" + std::string(group) + "_" + std::to_string(index);
}

std::string areaName(std::string_view group, int index) {
    return "panel_" + std::string(group) + "_" + std::to_string(index);
}

}  // namespace

SendRedBagView::SendRedBagView(const Json& item)
    : Window({.closesOnGotoMainScene = false}), itemID_(item["itemid"].asInt()) {}

void SendRedBagView::show(const Json& item) {
    // An open window keeps the item it was made for.
    if (Node* open = UIRootView::getRedBagView()) return open->setVisible(true);
    UIRootView::addRedBagView(make<SendRedBagView>(item));
}

void SendRedBagView::onOpen() {
    addLayout("csb/redBag/sendRedBag.csb");
    for (const std::string_view group : {kSize, kWay}) {
        for (int i = 1; i <= countOf(group); ++i)
            find(areaName(group, i)).onClick(Sound::Click, guarded([this, group, i] { choose(group, i); }));
    }
    // Gives each group a ticked box before anything can be sent: size 3 and way 1.
    choose(kSize, kSizes);
    choose(kWay, 1);
    bindClick("btn_send", &SendRedBagView::send);
    bindClick("btn_close", &SendRedBagView::close);
}

void SendRedBagView::choose(std::string_view group, int index) {
    for (int i = 1; i <= countOf(group); ++i) {
        find<CheckBox>(boxName(group, i)).setSelected(i == index);
        // The chosen area takes no touches until another one is chosen.
        find(areaName(group, i)).setTouchEnabled(i != index);
    }
}

int SendRedBagView::chosen(std::string_view group) const {
    for (int i = 1; i <= countOf(group); ++i) {
        if (find<CheckBox>(boxName(group, i)).isSelected()) return i;
    }
    return 1;
}

void SendRedBagView::send() {
    JsonMsg_postToGameServer(
        ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_USE_REDBAG,
        Json::object({{"itemid", itemID_}, {"idx", chosen(kSize)}, {"bagtype", chosen(kWay)}}));
    close();
}
