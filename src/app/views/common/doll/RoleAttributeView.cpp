/*
 * Shows the player's own doll with its header, figure and slots, and keeps it current from local
 * and server messages. onEnter builds it in a fixed order, because each step looks up nodes or
 * slots that an earlier step made. Changes in equipment end in onEquipChanged, which redraws from
 * the model's present list and takes only the position from the message. Model_ModuleSwitch tells
 * whether a module is open, while gates_ supplies the unlock terms and the admission check. page_
 * records the current page, and selectsZodiac_ turns the view into a chooser with one selection
 * mark and red dots.
 */
#include "app/views/common/doll/RoleAttributeView.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/PlayerValueCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/doll/ActivationPanels.h"
#include "app/views/common/doll/RoleSuitPreView.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Growth.h"
#include "protocol/messages/Forging.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using enum EquipPos;
using enum Module_Switch_ID;
using enum RoleInfoPageType;

/// Positions whose empty slots lead to the same item. The first row that holds a position counts.
struct SlotFamily {
    EquipPosRange positions;
    int baseItemID;
    // Empty for a family without a lock: showLocks skips its slots, and onEmptySlotTapped goes
    // straight on to the check of what is worn.
    std::optional<Module_Switch_ID> gate;
    // Handed to the gate check along with the module, so it matters only in rows that have a gate.
    const char* name = "";
};

// Single positions and narrower ranges must stay above any wider range that also holds them, since
// familyOf stops at the first match.
constexpr SlotFamily kFamilies[] = {
    {{EQUIPPOS_GUANGHUAN, EQUIPPOS_GUANGHUAN}, EquipNeedItemID::GuangHuanID},
    {EquipPos_Normal, EquipNeedItemID::MainPlayerEquip},
    {SuitPos_Zodiac, EquipNeedItemID::ShengXiao},
    {SuitPos_SpecialItem, EquipNeedItemID::QiWu, MODULE_SWITCH_SPECIAL_ITEM, "奇物"},
    {{EQUIPPOS_BLOOD_CHIT, EQUIPPOS_BLOOD_CHIT},
     EquipNeedItemID::BloodChit,
     MODULE_SWITCH_BLOOD_CHIT,
     "回血符"},
    {SuitPos, EquipNeedItemID::SuitEquipID},
};

// Null means that the position has no family, and callers then leave its slot without a lock or a
// dialog.
const SlotFamily* familyOf(EquipPos position) {
    for (const SlotFamily& family : kFamilies) {
        if (family.positions.contains(position)) return &family;
    }
    return nullptr;
}

// The zodiac test comes first, so a position that lies in both ranges counts as zodiac. Whatever
// is in neither range belongs to the equipment page.
RoleInfoPageType pageOf(EquipPos position) {
    if (SuitPos_Zodiac.contains(position)) return RoleInfoPage_Zodiac;
    return SuitPos.contains(position) ? RoleInfoPage_Suit : RoleInfoPage_Equip;
}

bool hasSubPages() {
    return Model_ModuleSwitch::isOpen(MODULE_SWITCH_ZODIAC) ||
           Model_ModuleSwitch::isOpen(MODULE_SWITCH_EQUIP_SUIT);
}

// Reads the model at each call. The view keeps no copy of the list, so a redraw cannot show an
// outdated one.
const EquipList& worn() {
    return MainPlayerModel::getInstance().getEquipList();
}

// A badge whose picture does not exist is hidden and keeps its former picture.
void showBadge(Sprite& badge, const std::string& picture) {
    badge.setVisible(Theme::getInstance().hasPicture(picture));
    if (badge.isVisible()) badge.setPicture(picture);
}

}  // namespace

RoleAttributeView::RoleAttributeView(RoleInfoPageType page, bool selectsZodiac, std::string layout)
    : page_(page), selectsZodiac_(selectsZodiac), layout_(std::move(layout)) {}

// The layout must be in place before the header, figure and slots are looked up, and the slots
// must exist before the first zodiac position can be marked. The page buttons are bound only for
// layouts that have pages.
void RoleAttributeView::onEnter() {
    listen();
    addLayout(layout_);
    showHeader();
    figure_ = find("node_roleCloth").add<RoleFigure>();
    showFigure();
    buildSlots();
    if (selectsZodiac_) moveSelection(SuitPos_Zodiac.first);
    find("btn_zodiacInfo").onClick(guarded([this] { onZodiacInfoBtnEvent(find("panel_zodiac")); }));
    if (hasPages()) bindPageButtons();
}

// The figure is drawn once on entering and again when the wardrobe reply arrives, as the fashion
// dress comes from that data. Locks are not drawn by onEnter itself: they wait for the gates'
// answer.
void RoleAttributeView::listen() {
    constexpr auto kWardrobe = FASHION_WEARING_FUNC_ID::FUNC_SEND_MY_FASHION_WEARING_INFO;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_FASHION_WEARING, kWardrobe);
    onReply(ModuleID::MODULE_ID_FASHION_WEARING, kWardrobe, &RoleAttributeView::showFigure);
    // These are the four modules the view later asks gates_ about: two gate slot families and two
    // gate the sub-pages. A new gate in kFamilies belongs in this list too.
    gates_.query(*this,
                 {MODULE_SWITCH_ZODIAC, MODULE_SWITCH_SPECIAL_ITEM, MODULE_SWITCH_EQUIP_SUIT,
                  MODULE_SWITCH_BLOOD_CHIT},
                 guarded(&RoleAttributeView::showLocks));

    onLocal<LM_EquipChanged>(LocalMsgID::LM_ADD_EQUIP, &RoleAttributeView::onPutOn);
    // Taking a piece off redraws without changing the page. Only putting one on goes through
    // onPutOn.
    onLocal<LM_EquipChanged>(LocalMsgID::LM_DEL_EQUIP, &RoleAttributeView::onEquipChanged);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &RoleAttributeView::intValueChanged);
    onKiv(LocalMsgID::LM_KIV_MSG_SELECT_ZODIAC,
          guarded([this](const Json& choice) { moveSelection(choice["equipPos"].as(EQUIPPOS_NONE)); }));
    // Only a strengthening that took place changes what the dots test, so any other answer leaves them as is.
    onNet<SM_AckStrengthEquip>(NetMsgID::SM_ACK_STRENGTHEQUIP,
                               guarded([this](const SM_AckStrengthEquip& answer) {
                                   if (answer.getOperCode() == 1 || answer.getOperCode() == 2)
                                       checkIsRedPoint();
                               }));
}

void RoleAttributeView::showHeader() const {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const int rank = MainPlayerModelEx::getInstance().values().getCurRankingLv();
    find<Label>("Text_RoleName").setString(player.getName());
    showBadge(find<Sprite>("img_rank"), rank == 0 ? "" : fmt::format("ui_common_position_{}.png", rank));
    find<Label>("Text_Score").setNumber(player.getCombatScore());

    // An ordinary member keeps the bare guild name and an empty badge name. For a chief, a guild
    // called "A" becomes "<A>(会长)". Without a guild the whole node is hidden, whatever text is set
    // below.
    std::string guild = player.getGuildName(), badge;
    find("node_guild").setVisible(!guild.empty());
    if (player.getPowerLv() == GuildOpLimitCode::CHIEF_POWER) {
        guild = fmt::format("<{}>(会长)", guild);
        badge = "ui_common_logo_huizhang.png";
    } else if (player.getPowerLv() == GuildOpLimitCode::MANAGER_POWER) {
        guild = fmt::format("<{}>(副会长)", guild);
        badge = "ui_common_logo_fuhuizhang.png";
    }
    find<Label>("Text_GuildName").setString(guild);
    showBadge(find<Sprite>("img_guild"), badge);
}

// Replaces the slots as a whole and binds each one to its own position. The red dots come last,
// because they are set on these new slots.
void RoleAttributeView::buildSlots() {
    slots_ = DollSlots(*this);
    for (const auto& [position, cell] : slots_.cells()) {
        slots_.slot(position)->onClick(guarded([this, at = position] { onEmptySlotTapped(at); }));
        if (selectsZodiac_ && SuitPos_Zodiac.contains(position)) cell->setIsCanSelected(position);
    }
    slots_.show(worn());
    checkIsRedPoint();
}

void RoleAttributeView::showFigure() const {
    figure_->show(worn(), FigureLook::ofMainPlayer());
}

void RoleAttributeView::updateEquipUi(EquipPos position) const {
    slots_.show(worn(), position);
}

// Does nothing unless the view is choosing. The first run happens while the view enters, so a test
// handed over later shows its result only at the next call.
void RoleAttributeView::checkIsRedPoint() const {
    if (!selectsZodiac_) return;
    for (const EquipPos position : SuitPos_Zodiac) {
        if (const Node* slot = slots_.slot(position)) game_setHasNewWidget(*slot, isShowRedPoint_(position));
    }
}

// Runs again whenever the gates answer or the level changes, so a lock disappears without
// rebuilding the slots.
void RoleAttributeView::showLocks() const {
    for (const auto& [position, cell] : slots_.cells()) {
        const SlotFamily* family = familyOf(position);
        if (!family || !family->gate) continue;
        const auto baseItemID = MainPlayerModelEx::getInstance().growth().getConstItemIDByEquipPos(position);
        // A slot whose base item is unknown, or has no entry in the local data, keeps its lock
        // node untouched.
        if (!baseItemID || !LocalDataManager::getInstance().lookupItemInfo(*baseItemID)) continue;

        const Unlock unlock = gates_.unlockOf(*family->gate);
        Node& lock = slots_.slot(position)->find("lock");
        lock.setVisible(!Model_ModuleSwitch::isOpen(*family->gate));
        // Days come before the level: with 3 days missing and level 40 required the text is
        // "3天后\n开放", and once no day is missing it is "40级\n解锁".
        lock.find<Label>("text").setString(unlock.missingDays() > 0
                                               ? fmt::format("{}天后\n开放", unlock.missingDays())
                                               : fmt::format("{}级\n解锁", unlock.level));
    }
}

void RoleAttributeView::onEmptySlotTapped(EquipPos position) const {
    const SlotFamily* family = familyOf(position);
    // The gate is asked before the slot is looked at, so a closed module never leads to the dialog
    // about the missing item.
    if (!family || (family->gate && !gates_.admits(*family->gate, family->name))) return;
    if (!worn().getEquipInfoWithPos(position)) showLessResDialog(family->baseItemID, "", false);
}

void RoleAttributeView::bindPageButtons() {
    // Both buttons share one handler, which decides by page_ whether to leave a sub-page or to
    // enter one.
    find("btn_page").onClick(Sound::Tab, guarded(&RoleAttributeView::onPageButton));
    find("Button_back").onClick(Sound::Tab, guarded(&RoleAttributeView::onPageButton));
    find("Button_suit").onClick(Sound::Tab, guarded([this] { openSubPage(RoleInfoPage_Suit); }));
    find("Button_Zodiac").onClick(Sound::Tab, guarded([this] { openSubPage(RoleInfoPage_Zodiac); }));
    find("btn_equipInfo").onClick(Sound::Tab, guarded([this] { onEquipInfoBtnEvent(find("panel_equip")); }));
    find("Button_PreView").onClick(Sound::Tab, [] { UIRootView::addGeneralView(make<RoleSuitPreView>()); });
    enablePageButtons();
    showPage(page_);
}

/// A closed page's button only looks disabled, since it answers a tap with a hint.
void RoleAttributeView::enablePageButtons() const {
    find<Button>("Button_Zodiac").setBright(Model_ModuleSwitch::isOpen(MODULE_SWITCH_ZODIAC));
    find<Button>("Button_suit").setBright(Model_ModuleSwitch::isOpen(MODULE_SWITCH_EQUIP_SUIT));
    find<Button>("btn_page").setBright(hasSubPages());
    find("btn_page/highlight").setVisible(hasSubPages());
}

// page_ must change together with what is drawn, since onPageButton and onPutOn compare against
// it.
void RoleAttributeView::showPage(RoleInfoPageType page) {
    page_ = page;
    showDollPage(*this, page);
    if (page == RoleInfoPage_Equip) find("Panel_button").setVisible(false);
}

// From a sub-page this goes back to the equipment page. From there it opens a sub-page, or gives a
// hint when both modules are closed.
void RoleAttributeView::onPageButton() {
    if (page_ != RoleInfoPage_Equip) return showPage(RoleInfoPage_Equip);
    if (!hasSubPages()) {
        const Unlock zodiac = gates_.unlockOf(MODULE_SWITCH_ZODIAC),
                     suit = gates_.unlockOf(MODULE_SWITCH_EQUIP_SUIT);
        // The hint takes the lower level and the earlier day of the two modules, because either
        // one is enough to make the button work.
        return Unlock{std::min(zodiac.level, suit.level), std::min(zodiac.openDay, suit.openDay)}.showHint(
            "副装");
    }
    find("Panel_button").setVisible(true);
    enablePageButtons();
    // At least one module is open here, so a closed suit module means that the zodiac one is open.
    // With both open the suit page wins.
    showPage(Model_ModuleSwitch::isOpen(MODULE_SWITCH_EQUIP_SUIT) ? RoleInfoPage_Suit : RoleInfoPage_Zodiac);
}

// Anything other than the suit page is checked against the zodiac module, so callers must pass one
// of the two sub-pages. A refused page leaves the current one in place.
void RoleAttributeView::openSubPage(RoleInfoPageType page) {
    const bool admitted = page == RoleInfoPage_Suit ? gates_.admits(MODULE_SWITCH_EQUIP_SUIT, "套装")
                                                    : gates_.admits(MODULE_SWITCH_ZODIAC, "生肖");
    if (admitted) showPage(page);
}

// Turns to the page of the new piece first, so that it is seen arriving. With the equipment page
// showing, a zodiac piece plays the tab sound and asks for the zodiac page. A chooser, a layout
// without pages or a position without a slot stays where it is, but the redraw follows in every
// case.
void RoleAttributeView::onPutOn(const LM_EquipChanged& change) {
    const RoleInfoPageType page = pageOf(change.getPos());
    if (hasPages() && !selectsZodiac_ && slots_.slot(change.getPos()) && page != page_) {
        Audio::getInstance().playEffect(Sound::Tab);
        page == RoleInfoPage_Equip ? showPage(page) : openSubPage(page);
    }
    onEquipChanged(change);
}

// The figure is redrawn for any position, even one that adds no part to it.
void RoleAttributeView::onEquipChanged(const LM_EquipChanged& change) const {
    updateEquipUi(change.getPos());
    showFigure();
    checkIsRedPoint();
}

void RoleAttributeView::intValueChanged(const SM_IntValueChanged& change) const {
    // The message can concern other objects, whose values must not reach this header.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == IntValueType::INTVALUE_COMBAT_SCORE) {
        find<Label>("Text_Score").setNumber(change.getValue());
    } else if (change.getType() == IntValueType::INTVALUE_LEVEL && hasPages()) {
        // A new level can open modules, so both the locks and the look of the page buttons are
        // worked out again.
        showLocks();
        enablePageButtons();
    }
}

// A position without a slot or outside the zodiac range leaves the mark where it was. Otherwise
// the old mark goes before the new one is added, so there is at most one.
void RoleAttributeView::moveSelection(EquipPos position) {
    Node* slot = slots_.slot(position);
    if (!selectsZodiac_ || !slot || !SuitPos_Zodiac.contains(position)) return;
    if (selection_) selection_->removeFromParent();
    selection_ = slot->addLayout("doll/Selection", 1);
}
