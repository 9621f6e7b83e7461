/*
 * Runs the compose window: it settles which of the three pages may open, builds the tabs, makes a
 * page when its tab is first chosen, and keeps the red dots current. The constructor fixes the
 * page number before the layout exists; onOpen then wires the messages, adds the tabs and ends in
 * refreshContentView, to which later events lead back. That method alone shows or hides pages and
 * marks tabs, so code that changes the current page or the state behind a dot has to call it.
 */
#include "app/views/forging/compose/ComposeView.h"

#include <fmt/core.h>

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/forging/compose/Compose_SpecialItem.h"
#include "app/views/forging/compose/Compose_Suit.h"
#include "app/views/forging/compose/Compose_Zodiac.h"
#include "base/Math.h"
#include "engine/services/Audio.h"
#include "engine/widgets/Button.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Forging.h"
#include "protocol/messages/Item.h"

namespace {

using enum EquipPos;
using enum Module_Switch_ID;

// These numbers also index pages_ and the table of dot tests, where slot 0 stays unused, and they
// form the tab names, such as tab_2.
constexpr int kZodiac = 1, kSuit = 2, kSpecial = 3;
constexpr float kTabStep = 78;

bool isOpen(Module_Switch_ID id) {
    return Model_ModuleSwitch::isOpen(id);
}

// The third page counts as open when either of its two switches is. A number outside the three is
// closed.
bool pageOpen(int page) {
    switch (page) {
        case kZodiac: return isOpen(MODULE_SWITCH_ZODIAC);
        case kSuit: return isOpen(MODULE_SWITCH_EQUIP_SUIT);
        case kSpecial: return isOpen(MODULE_SWITCH_SPECIAL_ITEM) || isOpen(MODULE_SWITCH_BLOOD_CHIT);
        default: return false;
    }
}

/// The other pages in the order in which they stand in for one that is closed.
int fallback(int page) {
    // An open page stands for itself. With page 2 closed, page 1 is tried and then page 3; if
    // those are closed too, page 2 is returned all the same, so the result is a valid number but
    // not necessarily an open page.
    if (pageOpen(page)) return page;
    // The row is picked by page - 1, so the caller must pass 1 to 3.
    const int order[3][2] = {{kSuit, kSpecial}, {kZodiac, kSpecial}, {kZodiac, kSuit}};
    for (const int other : order[page - 1]) {
        if (pageOpen(other)) return other;
    }
    return page;
}

// Both ends are included, and the walk stops at the first position that passes.
bool anyOf(EquipPos first, EquipPos last, bool (*test)(EquipPos)) {
    for (int pos = toInt(first); pos <= toInt(last); ++pos) {
        if (test(static_cast<EquipPos>(pos))) return true;
    }
    return false;
}

bool zodiacDot() {
    return anyOf(EQUIPPOS_ZODIAC_MIN, EQUIPPOS_ZODIAC_MAX, &Compose_Zodiac::isShowRedPoint);
}

// The range runs on to EQUIPPOS_MAX, but Compose_Suit::isShowRedPoint turns away positions beyond
// the suit range.
bool suitDot() {
    return anyOf(EQUIPPOS_SUIT_MIN, EQUIPPOS_MAX, &Compose_Suit::isShowRedPoint);
}

bool specialDot() {
    return anyOf(EQUIPPOS_HAT, EQUIPPOS_SHIELD, &Compose_SpecialItem::isShowRedPoint) ||
           Compose_SpecialItem::isShowRedPoint(EQUIPPOS_BLOOD_CHIT);
}

// Suit positions are left out here. The suit page listens for worn changes itself and reloads its
// rows.
bool concernsWindow(EquipPos position) {
    return (position >= EQUIPPOS_ZODIAC_MIN && position <= EQUIPPOS_ZODIAC_MAX) ||
           (position >= EQUIPPOS_HAT && position <= EQUIPPOS_SHIELD) || position == EQUIPPOS_BLOOD_CHIT;
}

}  // namespace

bool ComposeView::isShowRedPoint() {
    return specialDot() || zodiacDot() || suitDot();
}

ComposeView::ComposeView(std::optional<int> pageType)
    : Window({.underGuide = UnderGuide::Stay, .closesOnGotoMainScene = false}),
      pageType_(pageType.value_or(kZodiac)) {
    // A page outside the three is taken as absent.
    if (pageType_ < kZodiac || pageType_ > kSpecial) pageType_ = kZodiac;
    // This must follow the range check above, because fallback uses the number as an index into
    // its table.
    pageType_ = fallback(pageType_);
}

Node* ComposeView::page(int number) const {
    return number >= kZodiac && number <= kSpecial ? pages_[number].get() : nullptr;
}

void ComposeView::onOpen() {
    onNet<SM_ItemAdd>(NetMsgID::SM_BAGITEM_ADD, guarded([this](const SM_ItemAdd& added) {
                          if (added.getItemInfo()) onBagChange(added.getItemInfo()->getItemID());
                      }));
    // The removed piece is gone from the bag by now, so the message's own record names it.
    onNet<SM_ItemDel>(NetMsgID::SM_BAGITEM_DEL, guarded([this](const SM_ItemDel& removed) {
                          if (removed.getItemInfo()) onBagChange(removed.getItemInfo()->getItemID());
                      }));
    onNet<SM_AckStrengthEquip>(NetMsgID::SM_ACK_STRENGTHEQUIP,
                               guarded([this](const SM_AckStrengthEquip& answer) {
                                   // Other codes leave the window as it is.
                                   if (answer.getOperCode() == 1 || answer.getOperCode() == 2)
                                       refreshContentView();
                               }));
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP}) {
        onLocal<LM_EquipChanged>(id, guarded([this](const LM_EquipChanged& change) {
                                     if (concernsWindow(change.getPos())) refreshContentView();
                                 }));
    }
    // The suit page's upgrade request goes out under this same module and function, so its answer
    // brings the dots up to date.
    onReply(ModuleID::MODULE_ID_EQUIP_SUIT, MODULE_FUN_ID::FUNC_CHGINFO,
            guarded([this] { refreshContentView(); }));

    addLayout("csb/Compose/ComposeView.csb");
    find("node_money").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    const struct {
        int number;
        const char* title;
        std::vector<Module_Switch_ID> switches;
    } tabs[] = {{kZodiac, "生肖", {MODULE_SWITCH_ZODIAC}},
                {kSuit, "套装", {MODULE_SWITCH_EQUIP_SUIT}},
                {kSpecial, "奇物", {MODULE_SWITCH_SPECIAL_ITEM, MODULE_SWITCH_BLOOD_CHIT}}};
    for (const auto& [number, title, switches] : tabs) {
        const auto tab = make<TabButton>(TabButtonInfo{.title = title});
        tab->setName(fmt::format("tab_{}", number));
        tab->setAnchorPoint(Anchor::TopLeft);
        // The tab has its name and parent before it is registered below, since relayoutTab finds
        // the tabs by name.
        find("panel_tabs").addChild(tab, 0, number);
        tab->onClick(Sound::Tab, guarded([this, number = number] { hitSubTab(number); }));
        for (const Module_Switch_ID id : switches)
            Model_ModuleSwitch::registerModuleButton(id, *tab, true, guarded(&ComposeView::relayoutTab));
    }
    // This comes last because the refresh looks up all three tabs with find.
    refreshContentView();
}

void ComposeView::onClose() {
    for (const Module_Switch_ID id : {MODULE_SWITCH_ZODIAC, MODULE_SWITCH_EQUIP_SUIT,
                                      MODULE_SWITCH_SPECIAL_ITEM, MODULE_SWITCH_BLOOD_CHIT}) {
        for (int number = kZodiac; number <= kSpecial; ++number)
            Model_ModuleSwitch::unregisterModuleButton(id, &find(fmt::format("tab_{}", number)));
    }
}

// Stacks the visible tabs from the top edge down. A hidden one leaves no gap: without tab 2, tab 1
// stands at the top and tab 3 stands 78 below it.
void ComposeView::relayoutTab() {
    Node& panel = find("panel_tabs");
    float top = panel.getContentSize().height;
    for (int number = kZodiac; number <= kSpecial; ++number) {
        // The tabs register one by one, and each registration lays out those that are there.
        Node* tab = tryFind(fmt::format("tab_{}", number));
        if (!tab || !tab->isVisible()) continue;
        tab->setPosition({0, top});
        top -= kTabStep;
    }
}

void ComposeView::refreshContentView() {
    bool (*const dots[])() = {nullptr, &zodiacDot, &suitDot, &specialDot};
    for (int number = kZodiac; number <= kSpecial; ++number) {
        const bool selected = number == pageType_;
        // Only the selected page is made, and it is kept afterwards, so going back to it shows the
        // same node again.
        if (selected && !pages_[number]) {
            if (number == kZodiac) pages_[number] = make<Compose_Zodiac>();
            if (number == kSuit) pages_[number] = make<Compose_Suit>();
            if (number == kSpecial) pages_[number] = make<Compose_SpecialItem>();
            find("panel_content").addChild(pages_[number]);
        }
        if (pages_[number]) pages_[number]->setVisible(selected);
        auto& tab = find<TabButton>(fmt::format("tab_{}", number));
        tab.setSelected(selected);
        // The selected tab lies on top at 4. The others get 3, 2 or 1 by number, so an earlier tab
        // overlaps a later one.
        tab.setLocalZOrder(selected ? 4 : 4 - number);
        tab.setRedPointVisible(dots[number]());
    }
}

void ComposeView::hitSubTab(int number) {
    if (number == pageType_) return;
    pageType_ = number;
    refreshContentView();
}

void ComposeView::onBagChange(int itemID) {
    bool redrawn = false;
    for (int number = kZodiac; number <= kSpecial; ++number) {
        if (number == kSuit) continue;  // its page answers no bag change
        // A page that has not been shown is a null pointer here, for which the cast gives null,
        // and it is skipped.
        if (auto* composePage = dynamic_cast<ComposePage*>(pages_[number].get()))
            redrawn = composePage->updateView(itemID) || redrawn;
    }
    if (redrawn) refreshContentView();
}
