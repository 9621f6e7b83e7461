/*
 * Keeps a list of pack rows and one pack in detail, both drawn from the offer held in allBuyInfo_.
 * Opening and each new offer choose a pack and rebuild the rows, and the rebuild ends by showing
 * that pack through the same method that a row click uses. That method stores the pack in
 * levelBuyInfo_, which the buy button reads at the moment of the click. gouTable_ holds the
 * selection marks in row order, so it has to be rebuilt together with the rows.
 */
#include "app/views/recharge/levelBuy/Widget_LevelBuy.h"

#include <fmt/core.h>

#include "app/models/RechargeCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/recharge/levelBuy/LevelPackOffer.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"

namespace {

constexpr const char* kDefaultPicture = "ui_gift_bg_4.png";

}  // namespace

void Widget_LevelBuy::onOpen() {
    onKiv(LocalMsgID::LM_KIV_ACTION_LEVEL_BUY, &Widget_LevelBuy::onAction_changeLevelBuyinfo);
    addLayout(kLayout);
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_buy").onClick(Sound::Click, guarded([this] { LevelPackOffer::confirmBuy(levelBuyInfo_); }));
    if (allBuyInfo_.empty()) allBuyInfo_ = RechargeCache::levelBuyOffers();
    levelBuyInfo_ = allBuyInfo_[0];
    selIndex_ = 1;
    initListView();
}

// The offer is read from the cache; the message itself is used only for its currid. A shorter
// offer can leave selIndex_ past the end: with 3 chosen and 2 packs left it goes back to 1. A
// numeric currid of 0 closes the window even when packs remain.
void Widget_LevelBuy::onAction_changeLevelBuyinfo(const Json& message) {
    allBuyInfo_ = RechargeCache::levelBuyOffers();
    if (allBuyInfo_.empty()) return close();
    if (selIndex_ > static_cast<int>(allBuyInfo_.size())) selIndex_ = 1;
    levelBuyInfo_ = allBuyInfo_[selIndex_ - 1];
    initListView();
    if (message["currid"].isNumber() && message["currid"].asInt() == 0) close();
}

void Widget_LevelBuy::initListView() {
    auto& list = find<ListView>("list_packs");
    list.removeAllItems();
    gouTable_.clear();
    int position = 0;
    for (const Json& pack : allBuyInfo_) {
        ++position;
        const Ref<Node> row = loadLayout(kRow);
        row->setName(fmt::format("pack_{}", position));
        row->find<Label>("lab_name").setString(pack["name"].asText());
        row->find("img_new").setVisible(!pack["bhavelooked"].asBool());
        gouTable_.emplace_back(&row->find("img_sel"));
        row->onClick(Sound::Tab,
                     guarded([this, pack, position] { doAction_changeLevelBuyinfo(pack, position); }));
        list.pushBackItem(row);
    }
    if (levelBuyInfo_.present()) doAction_changeLevelBuyinfo(levelBuyInfo_, selIndex_);
}

void Widget_LevelBuy::doAction_changeLevelBuyinfo(const Json& pack, int position) {
    levelBuyInfo_ = pack;
    // The marks are all hidden before the chosen one is shown, so no earlier choice stays marked.
    for (const Weak<Node>& mark : gouTable_) {
        if (const Ref<Node> node = mark.lock()) node->setVisible(false);
    }
    if (position >= 1 && position <= static_cast<int>(gouTable_.size())) {
        if (const Ref<Node> mark = gouTable_[position - 1].lock()) mark->setVisible(true);
    }
    if (!pack["bhavelooked"].asBool()) selIndex_ = position;
    LevelPackOffer::look(pack);
    LevelPackOffer::showPrices(*this, pack);

    const int id = pack["id"].asInt(1);
    Node& slot = find("node_ani");
    // The previous pack's animation has to go first, or the two would lie on top of each other.
    // Where none can be created for this id, the slot is hidden and img_default takes its place.
    slot.removeAllChildren();
    const Ref<Node> animation =
        createTimeline_repeatePlay(fmt::format("csb/Animation/zhekoulibao/zhekoulibao_{}", id));
    slot.setVisible(animation != nullptr);
    auto& picture = find<Sprite>("img_default");
    picture.setVisible(animation == nullptr);
    if (!animation) picture.setPicture(kDefaultPicture);
    if (animation) {
        animation->setPosition(slot.getContentSize().center());
        slot.addChild(animation);
    }
    find<Label>("lab_tip").setString(pack["tipinfo"].asText());
}
