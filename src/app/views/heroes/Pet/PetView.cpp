/*
 * Builds the tabs and the parts under Panel_Main, then hands server replies and bag messages on to
 * those parts. The choice of pet lives in PetDetail and the records in PetCache, while this window
 * holds weak references and the current tab. Replies that change the pets go through refresh,
 * which updates the list before the detail, because the detail follows the pet selected there. The
 * foster and adopt pages are made on the first visit to their tabs.
 */
#include "app/views/heroes/Pet/PetView.h"

#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/heroes/Pet/PetAdoptView.h"
#include "app/views/heroes/Pet/PetDetail.h"
#include "app/views/heroes/Pet/PetEquipment.h"
#include "app/views/heroes/Pet/PetFeeding.h"
#include "app/views/heroes/Pet/PetFosterView.h"
#include "core/Requests.h"
#include "protocol/functions/Heroes.h"

namespace {

using enum PET_FUNCID;

struct TabLook {
    PetView::Tab tab;
    const char* caption;
    const char* titleImage;
};

// The Tab value, and not the position here, gives a button its name and its place in tabs_; the
// position decides only where it stands in the column.
constexpr TabLook kTabs[] = {
    {PetView::Pets, "战  灵", "ui_pet_paging_zhanling"},
    {PetView::Equipment, "装  备", "ui_pet_paging_zhuangbei"},
    {PetView::Foster, "寄  养", "ui_pet_paging_jiyang"},
    {PetView::Adopt, "领  养", "ui_pet_paging_linyang"},
};

void ask(PET_FUNCID function) {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, function);
}

PetCache& pets() {
    return MainPlayerModelEx::getInstance().pets();
}

}  // namespace

PetView::PetView() : Window({.guides = {"guide_zhanling"}}) {}

int PetView::selectedPet() const {
    // Callers must take 0 for an answer, also when the detail part no longer exists.
    const Ref<PetDetail> detail = detail_.lock();
    return detail ? detail->selectedPet() : 0;
}

void PetView::onOpen() {
    addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true,
         .hasSideTabs = true,
         .pathTitle = "ui_pet_title.png",
         .helperStr = HelpText(Callback<std::string()>([] { return pets().getPetRuleInfo(); }))},
        "csb/Zhanling/Zhanling.csb", "view_bound"));
    // Comes before the first onTabClicked, which marks the chosen button among those stored in
    // tabs_.
    buildTabs();

    Node& main = find("Panel_Main");
    // The detail is made last, since its callback, onPetChosen, needs the equipment and feeding
    // parts.
    equipment_ = main.add<PetEquipment>(*this);
    feeding_ = main.add<PetFeeding>();
    PetDetail& detail = main.add<PetDetail>(guarded(&PetView::onPetChosen));
    detail_ = detail;
    // Sets the visible panels for the first tab, as a tap on it would.
    onTabClicked(Pets);

    if (pets().getPetListBaseInfo().empty()) {
        detail.updatePetList(false);
    } else {
        refresh();
    }
    // refresh stops early when no pet is chosen or its record is absent, so the bag and the red
    // dot are filled here in either case.
    equipment_.lock()->updatePetBagInfo();
    updatePetEquipRedPoint();

    // What the cache held is on the screen by now; the replies to these requests bring it up to
    // date.
    ask(FUNC_SEND_ALL_PET_INFO);
    ask(FUNC_UPDATE_SPEED_TRAINING_BUFF);
    ask(FUNC_SHOW_PANEL_HOT_INFO);
    // No function is named, so one handler receives the pet module's replies and sorts them
    // itself.
    onReply(ModuleID::MODULE_ID_PET, &PetView::onRecvJsonMsg);
    using enum ServerMsgID;
    for (const ServerMsgID id : {SM_BAGITEM_ADD, SM_BAGITEM_DEL, SM_ITEM_UPDATE, SM_ITEM_CHANGE}) {
        onNet(id, guarded([this, id](const Ref<Message>& message) { onBagMessage(id, message); }));
    }
}

void PetView::buildTabs() {
    Node& column = find("tab");
    // Buttons are stacked downwards from 16 below the top, 4 apart: in a column of 400 with
    // buttons 60 high they stand at 320, 256, 192 and 128.
    float top = column.getContentSize().height - 16;
    for (const TabLook& look : kTabs) {
        TabButton& tab = column.add<TabButton>(
            TabButtonInfo{.style = 0, .title = look.caption, .titleImageName = look.titleImage});
        tab.setName(fmt::format("tab_pet{}", static_cast<int>(look.tab)));
        top -= tab.getContentSize().height + 4;
        tab.setPosition({2, top});
        const Tab which = look.tab;
        tab.addClickEventListener(guarded([this, which](TabButton&) { onTabClicked(which); }), Sound::Tab);
        // Tab values start at 1 and the array at 0.
        tabs_[which - 1] = tab;
    }
}

void PetView::onTabClicked(Tab tab) {
    tab_ = tab;
    for (const Weak<TabButton>& each : tabs_) {
        if (const Ref<TabButton> button = each.lock()) {
            const bool chosen = button->getName() == fmt::format("tab_pet{}", static_cast<int>(tab));
            button->setSelected(chosen);
            // The chosen tab takes no touches, so tapping it again does not repeat the request
            // that a foster or adopt tab sends.
            button->setTouchEnabled(!chosen);
            button->setLocalZOrder(chosen ? 1 : 0);
        }
    }
    // Pets and Equipment share one panel and differ only in the part beside the list.
    const bool main = tab == Pets || tab == Equipment;
    find("Panel_Main").setVisible(main);
    find("Node_Foster").setVisible(tab == Foster);
    find("Node_Adopt").setVisible(tab == Adopt);
    if (main) {
        find("Panel_Growth").setVisible(tab == Pets);
        // Without pets the bag stays hidden even on its own tab.
        find("Panel_Bag").setVisible(tab == Equipment && !pets().getPetListBaseInfo().empty());
    }
    if (tab == Foster) {
        // A new page asks for its list when it enters, so the request is sent from here only on
        // later visits.
        if (fosterMade_) return ask(FUNC_SHOW_MY_FEED_PET_INFO);
        fosterMade_ = true;
        find("Node_Foster").add<PetFosterView>();
    }
    if (tab == Adopt) {
        if (adoptMade_) return ask(FUNC_SHOW_ALL_FEED_PET_INFO);
        adoptMade_ = true;
        find("Node_Adopt").add<PetAdoptView>();
    }
}

void PetView::refresh() {
    const Ref<PetDetail> detail = detail_.lock();
    if (!detail) return;
    detail->updatePetList(tab_ == Equipment);
    updatePetDetailInfo();
}

void PetView::updatePetDetailInfo() {
    const Ref<PetDetail> detail = detail_.lock();
    const int petID = selectedPet();
    // Nothing is drawn for a missing choice or record, and the parts keep what they last showed.
    if (!detail || petID == 0 || pets().getUpdatePetInfo().absent()) return;
    detail->updatePetDetailInfo();
    if (const Ref<PetEquipment> equipment = equipment_.lock()) {
        // The slots take the best quality from the detail, which has just been updated for the
        // same pet.
        equipment->updateSlots(petID, detail->bestQuality());
        equipment->updatePetBagInfo();
    }
    updatePetEquipRedPoint();
    if (const Ref<PetFeeding> feeding = feeding_.lock()) feeding->updateFeedInfo(petID);
}

// The list is not rebuilt, since only the choice has changed. The attributes are asked for even if
// the detail stopped early.
void PetView::onPetChosen() {
    updatePetDetailInfo();
    if (const Ref<PetEquipment> equipment = equipment_.lock())
        equipment->sendMsgToServerForAttr(selectedPet());
}

void PetView::onRecvJsonMsg(FuncID function, const Json& data) {
    const Ref<PetFeeding> feeding = feeding_.lock();
    const Ref<PetEquipment> equipment = equipment_.lock();
    const Ref<PetDetail> detail = detail_.lock();
    // All three parts must exist, even for a reply that concerns one of them.
    if (!feeding || !equipment || !detail) return;
    switch (function.as<PET_FUNCID>()) {
        case FUNC_SEND_ALL_PET_INFO:
        case FUNC_UPDATE_CURR_PET:
        case FUNC_CHG_LEVELEXP: return refresh();
        // The pet's attributes are asked for again after the redraw, with the selection as refresh
        // left it.
        case FUNC_UPDATE_PET_INFO: refresh(); return equipment->sendMsgToServerForAttr(selectedPet());
        case FUNC_CHG_CUR_ENERGY: return feeding->updatePetCurEnergy(selectedPet());
        case FUNC_UPDATE_SPEED_TRAINING_BUFF: return feeding->updateExpBufText(data);
        // The reply carries the foster and adopt dots; the equipment dot comes from the cache and
        // is set separately.
        case FUNC_SHOW_PANEL_HOT_INFO: updateHotDots(data); return updatePetEquipRedPoint();
        case FUNC_PET_ABIL: return equipment->updateCurPetAbility(data, selectedPet());
        case FUNC_TAKEON_PET_EQUIP:
        case FUNC_TAKEOFF_PET_EQUIP: return equipment->sendMsgToServerForAttr(selectedPet());
        case FUNC_CHG_PET_NAME: return detail->onRenamed(data);
        default: return;
    }
}

void PetView::onBagMessage(ServerMsgID id, const Ref<Message>& message) {
    const Ref<PetFeeding> feeding = feeding_.lock();
    const Ref<PetEquipment> equipment = equipment_.lock();
    if (!feeding || !equipment) return;
    // Updated for each bag message without looking at the item, while the red dot follows only
    // when the equipment part reports a change.
    feeding->updateFeedItemAndFeedButton();
    if (equipment->onBagMessage(id, message, selectedPet())) updatePetEquipRedPoint();
}

void PetView::updatePetEquipRedPoint() {
    if (const Ref<TabButton> tab = tabs_[Equipment - 1].lock())
        tab->setRedPointVisible(pets().getPetEquipRedPoint());
}

void PetView::updateHotDots(const Json& hot) {
    // A value other than 1 puts the dot out, so each reply must carry both fields to keep them
    // lit.
    if (const Ref<TabButton> tab = tabs_[Foster - 1].lock()) tab->setRedPointVisible(hot["LeavePetHot"] == 1);
    if (const Ref<TabButton> tab = tabs_[Adopt - 1].lock()) tab->setRedPointVisible(hot["AdoptPetHot"] == 1);
}
