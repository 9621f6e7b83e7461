/*
 * Blesses the worn weapon with oil and an optional charm, once per tap or repeatedly until a
 * chosen luck is reached. The buttons set blessMode_ and call startBlessing(), which plays a burst
 * and sends the request; onResult() refreshes the tab and, in automatic mode, starts the next
 * round. Changes to the weapon or the materials pass through reloadWeapon() to refresh(), which
 * updates slots and buttons and asks for the success rate that onRate() shows. The materials put
 * in live outside the widget, and both kinds of request read them.
 */
#include "app/views/forging/equip/Widget_Equip_Bless.h"
#include "app/views/common/Pictures.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Layer_SwallowTouch.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/forging/equip/BagItemNews.h"
#include "app/views/forging/equip/WeaponArea.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/View_Guide.h"
#include "base/Runtime.h"
#include "core/AudioManager.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Forging.h"
#include "protocol/messages/Item.h"

namespace {

using Mode = Widget_Equip_Bless::Mode;
using enum EquipPos;

// Slot numbers index both _resID and the costs. The layout names its cells from 1, so slot 0 is
// "slot_1".
constexpr int kOil = 0, kCharm = 1;
constexpr int kCostSize = 1;
constexpr double kBlockSeconds = 2;
constexpr const char* kGuide = "guide_bless";
constexpr const char* kBurst = "csb/Animation/yingxiongshenji/yingxiongshenji_baodian.csb";

/// What is put in outlasts the tab and the window, until the client restarts.
struct Materials : Object {
    /// Positive while the material is put in.
    int cost[2] = {-kCostSize, -kCostSize};
};

Materials& materials() {
    return appInstance<Materials>();
}

int stockOf(int slot) {
    return MainPlayerModel::getInstance().getBagItemTotalCnt(Widget_Equip_Bless::_resID[slot]);
}

// The sign tells whether the material is in and the magnitude how many are used: 1 is put in, -1
// is taken out.
bool isPutIn(int slot) {
    return materials().cost[slot] > 0;
}

Ref<ItemInfo> weapon() {
    return MainPlayerModel::getInstance().getWornItem(EQUIPPOS_WEAPON);
}

}  // namespace

Progress Widget_Equip_Bless::getBlessLoadingData() {
    const Ref<ItemInfo> worn = weapon();
    return {worn ? worn->getAbility(AllTAbility::ABILITY_LUCK) : 0, _MAX_BLESS};
}

// Negative luck is shown as a curse with its sign dropped, so -2 reads as curse + 2. Luck above
// the maximum is written as the maximum.
std::string Widget_Equip_Bless::luckText(int luck) {
    if (luck < 0) return fmt::format("{} + {}", All_AbilityName("curse"), -luck);
    if (luck < _MAX_BLESS) return fmt::format("{} + {}", All_AbilityName("luck"), luck);
    return fmt::format("{} + {}(MAX)", All_AbilityName("luck"), _MAX_BLESS);
}

void Widget_Equip_Bless::onEnter() {
    blessMode_ = Mode::Idle;
    firstLuckShown_ = true;
    onNet<SM_AckAddLuckProp>(NetMsgID::SM_ACK_ADDLUCKPROP, &Widget_Equip_Bless::onRate);
    onNet<SM_AckAddLuck>(NetMsgID::SM_ACK_ADDLUCK, &Widget_Equip_Bless::onResult);
    for (const ServerMsgID id : kBagItemNews) onNet<Message>(id, &Widget_Equip_Bless::onBagItem);
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP}) {
        // Only the weapon's position matters here; changes to other worn pieces are ignored.
        onLocal<LM_EquipChanged>(id, guarded([this](const LM_EquipChanged& change) {
                                     if (change.getPos() == EQUIPPOS_WEAPON) reloadWeapon(true);
                                 }));
    }

    addLayout("csb/equip_action_bless.csb");
    weaponArea_ = find("weapon_area").add<WeaponArea>();
    resources_ = find("myRes").add<Widget_ResPlusList>(std::vector{_resID[kOil], _resID[kCharm]});

    auto& autoFill = find<CheckBox>("check_autoFill");
    // The materials are settled first, because askRate() reads them.
    autoFill.onChanged(guarded([this](bool on) {
        applyAutoFill(on);
        askRate();
    }));
    // A tap on the label flips the box and then takes the same steps as the box's own handler.
    find("lab_autoFill").onClick(Sound::Click, guarded([this] {
                                     auto& box = find<CheckBox>("check_autoFill");
                                     box.setSelected(!box.isSelected());
                                     applyAutoFill(box.isSelected());
                                     askRate();
                                 }));

    autoOffered_ = MainPlayerModel::getInstance().getVipLevel() >= _canAutoBlessVIP;
    bindClick("btn_bless", &Widget_Equip_Bless::bless);
    bindClick("btn_auto", &Widget_Equip_Bless::blessAutomatically);
    bindClick("btn_stop", &Widget_Equip_Bless::stop);
    find("lab_vip").setVisible(!autoOffered_);
    find("btn_auto").setEnabled(autoOffered_);
    find("btn_stop").setVisible(false);
    for (const int slot : {kOil, kCharm}) {
        find(fmt::format("slot_{}", slot + 1)).onClick(Sound::Click, guarded([this, slot] {
                                                           tapSlot(slot);
                                                       }));
    }

    find("btn_target").onClick(Sound::Click, guarded(&Widget_Equip_Bless::toggleTargets));
    for (int target = 1; target <= _MAX_BLESS; ++target) {
        find(fmt::format("target_{}", target)).onClick(Sound::Click, guarded([this, target] {
                                                           chooseTarget(target);
                                                       }));
    }
    find("panel_targets").setVisible(false);
    // A starting value that remains only when no weapon is worn; otherwise the first showLuck()
    // replaces it.
    setTarget(1);

    weaponArea_->reload(true);
    // Needs weaponArea_, resources_ and the button state from above. It also sets weaponChanged_,
    // which each blessing button clears before it acts.
    reloadWeapon(true);
    block_ = add<Layer_SwallowTouch>();
}

void Widget_Equip_Bless::onExit() {
    // The guide must not keep a button of a tab that has been left.
    View_Guide::unregisterGuideWidget(kGuide, "btn_bless");
    View::onExit();
}

// No weapon and a weapon without luck both give 0, so callers that must tell them apart test
// weapon() as well.
int Widget_Equip_Bless::weaponLuck() const {
    const Ref<ItemInfo> worn = weapon();
    return worn ? static_cast<int>(worn->getAbility(AllTAbility::ABILITY_LUCK)) : 0;
}

void Widget_Equip_Bless::reloadWeapon(bool changed) {
    // Only ever set here, never cleared: a call with false keeps an earlier change. While it is
    // set startBlessing() does nothing, so an automatic run does not carry on with another weapon.
    if (changed) weaponChanged_ = true;
    weaponArea_->reload(false);
    refresh();
}

void Widget_Equip_Bless::refresh() {
    resources_->updateCount();
    const Ref<ItemInfo> worn = weapon();
    // A charm that ran out is taken out, so that requests stop naming it.
    if (isPutIn(kCharm) && stockOf(kCharm) == 0) materials().cost[kCharm] = -kCostSize;
    if (worn) {
        showLuck(weaponLuck());
    } else {
        find("img_maxLuck").setVisible(false);
    }
    // Must come before setButtonStates(), which leaves the buttons alone in automatic mode.
    if (weaponLuck() >= _MAX_BLESS) blessMode_ = Mode::Idle;

    const bool autoFill = LocalSettingMgr::getInstance().getIsAutoFillInSecureAndLuckyItem();
    applyAutoFill(autoFill);
    find<CheckBox>("check_autoFill").setSelected(autoFill);
    setButtonStates();
    askRate();
}

// With luck 3 the labels show 3 and 4. At the maximum the panel for the next step gives way to the
// maximum's picture.
void Widget_Equip_Bless::showLuck(int luck) {
    auto& current = find<Label>("lab_curLuck");
    current.setString(luckText(luck));
    current.setTextColor(luck < _MAX_BLESS ? GameColorDefine::Lucky : GameColorDefine::MaxLucky);
    auto& next = find<Label>("lab_nextLuck");
    next.setString(luckText(luck + 1));
    next.setTextColor(luck + 1 < _MAX_BLESS ? GameColorDefine::Lucky : GameColorDefine::MaxLucky);
    find("panel_nextLuck").setVisible(luck < _MAX_BLESS);
    find("img_maxLuck").setVisible(luck >= _MAX_BLESS);
    // Only the first showing after entering picks a target, one above the present luck; later
    // refreshes keep the player's choice.
    if (std::exchange(firstLuckShown_, false)) setTarget(luck + 1);
}

// Oil is put in whenever there is stock, whatever the switch says; the charm only when `on` holds.
// Switching off does not take out a charm that is already in; tapSlot() does that.
void Widget_Equip_Bless::applyAutoFill(bool on) {
    for (const int slot : {kOil, kCharm}) {
        if (slot == kCharm && !on) continue;
        if (!isPutIn(slot) && stockOf(slot) >= kCostSize) materials().cost[slot] = kCostSize;
    }
    LocalSettingMgr::getInstance().setIsAutoFillInSecureAndLuckyItem(on);
    for (const int slot : {kOil, kCharm}) {
        Node& cell = find(fmt::format("slot_{}", slot + 1));
        // A material that is put in but out of stock is drawn as an empty slot. With 3 in the bag
        // the label reads "3/1".
        const bool shown = stockOf(slot) > 0 && isPutIn(slot);
        auto& icon = cell.find<Sprite>("img_icon");
        const Ref<ItemInfo> held = MainPlayerModel::getInstance().getBagItemInfoWithItemID(_resID[slot]);
        icon.setPicture("ui_common_add_2.png");
        // An icon the theme lacks, as a damaged record names, leaves the empty slot's sign.
        if (shown && held) setPictureIfKnown(icon, fmt::format("itm{:04}.png", held->getIconID()));
        cell.find<Label>("lab_count").setString(shown ? fmt::format("{}/{}", stockOf(slot), kCostSize) : "");
    }
}

// The charm is not required, so running out of charms does not end blessing.
bool Widget_Equip_Bless::canBless() const {
    return weapon() && weaponLuck() < _MAX_BLESS && stockOf(kOil) >= kCostSize;
}

void Widget_Equip_Bless::setButtonStates() {
    // Tested in every mode, so that automatic blessing ends once nothing more can be blessed.
    const bool can = canBless();
    // Leaving automatic mode here lets the lines below restore the buttons and keeps onResult()
    // from starting another round.
    if (!can && blessMode_ == Mode::Automatic) blessMode_ = Mode::Single;
    if (blessMode_ == Mode::Automatic) return;
    Node& blessButton = find("btn_bless");
    blessButton.setEnabled(can);
    View_Guide::registerGuideWidget_click(blessButton, kGuide, "btn_bless");
    if (!autoOffered_) return;
    find("btn_auto").setVisible(true);
    find("btn_auto").setEnabled(can);
    find("btn_stop").setVisible(false);
    find("btn_stop").setEnabled(false);
}

// Names the same materials as the real request, so the rate fits what would be spent. A material
// that is not put in is left unset, and its negative cost is never sent.
void Widget_Equip_Bless::askRate() const {
    const auto request = CM_ReqAddLuck::create();
    if (isPutIn(kOil)) request->setOilItemNum(materials().cost[kOil]);
    if (isPutIn(kCharm)) request->setAddLuckItemNum(materials().cost[kCharm]);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_ADDLUCKPROP, request);
}

// Without stock, a tap opens the dialog for the missing item. Oil cannot be taken out, so only the
// charm toggles.
void Widget_Equip_Bless::tapSlot(int slot) {
    if (stockOf(slot) < kCostSize) return showLessResDialog(_resID[slot], {}, false);
    if (slot == kOil) return;
    materials().cost[kCharm] = -materials().cost[kCharm];
    if (!isPutIn(kCharm)) {
        // Taking the charm out also turns automatic filling off; otherwise applyAutoFill() below
        // would put it straight back.
        LocalSettingMgr::getInstance().setIsAutoFillInSecureAndLuckyItem(false);
        find<CheckBox>("check_autoFill").setSelected(false);
    }
    applyAutoFill(LocalSettingMgr::getInstance().getIsAutoFillInSecureAndLuckyItem());
    askRate();
}

void Widget_Equip_Bless::bless() {
    // Must be cleared first: entering the tab sets it, and startBlessing() refuses while it holds.
    weaponChanged_ = false;
    blessMode_ = Mode::Single;
    startBlessing(true);
}

void Widget_Equip_Bless::blessAutomatically() {
    weaponChanged_ = false;
    // The target is already reached, so the buttons and the mode stay as they are.
    if (weaponLuck() >= curSelLuckValue_) return;
    find("btn_auto").setVisible(false);
    find("btn_auto").setEnabled(false);
    find("btn_stop").setVisible(true);
    find("btn_stop").setEnabled(true);
    find("btn_bless").setEnabled(false);
    blessMode_ = Mode::Automatic;
    // If an earlier blessing still waits for its answer, no second request goes out; onResult()
    // finds the automatic mode and continues from there.
    if (!requesting_) startBlessing(false);
}

// A request already under way is not withdrawn. Its answer is still handled, but finds the mode
// Stopped and starts no further round.
void Widget_Equip_Bless::stop() {
    weaponChanged_ = false;
    blessMode_ = Mode::Stopped;
    find("btn_stop").setVisible(false);
    find("btn_stop").setEnabled(false);
    find("btn_auto").setVisible(true);
    find("btn_auto").setEnabled(true);
    find("btn_bless").setEnabled(true);
}

void Widget_Equip_Bless::startBlessing(bool blocking) {
    if (weaponChanged_ || !weapon()) return;
    // Set when the effect starts, before the request goes out, so that the burst counts as part of
    // the round too.
    requesting_ = true;
    // Only a single blessing blocks touches, until the answer or the time limit; an automatic run
    // must leave the stop button within reach.
    if (blocking) block_->setCanTouchTime(kBlockSeconds);
    // The callback reads the materials when it runs, so a charm taken out in the meantime is not
    // named in the request.
    playEffectOnce(weaponArea_->weapon(), kBurst, [] {
        const auto request = CM_ReqAddLuck::create();
        if (isPutIn(kOil)) request->setOilItemNum(materials().cost[kOil]);
        if (isPutIn(kCharm)) request->setAddLuckItemNum(materials().cost[kCharm]);
        NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_ADDLUCK, request);
    });
}

void Widget_Equip_Bless::onResult(const SM_AckAddLuck& answer) {
    // The luck comes from the worn item in the player model; the answer supplies only the result
    // code.
    const int luck = weaponLuck();
    if (blessMode_ == Mode::Single) setTarget(luck + 1);
    // With target 5, luck 4 keeps the run going; luck 5 ends it and moves the target to 6.
    if (blessMode_ == Mode::Automatic && luck >= curSelLuckValue_) {
        blessMode_ = Mode::Idle;
        setTarget(luck + 1);
    }
    // May itself end the automatic mode, when oil runs out or the luck is at its maximum, so the
    // mode is tested again only afterwards.
    refresh();
    // Cleared before the next round starts, since startBlessing() sets it again; the other way
    // round, a running request would count as finished.
    requesting_ = false;
    block_->hideMe();
    if (blessMode_ == Mode::Automatic) startBlessing(false);

    const int code = answer.getRetCode();
    // Positive codes play the success effect, 0 and -1 the failure effect; any other code plays
    // neither effect nor sound.
    const char* effect = code > 0                  ? "csb/Animation/zhufuchenggong/zhufuchenggong.csb"
                         : code == 0 || code == -1 ? "csb/Animation/zhufushibai/zhufushibai.csb"
                                                   : nullptr;
    if (effect) {
        AudioManager::getInstance().playSoundEffect(code > 0 ? "sound/CS7.mp3" : "sound/CS8.mp3");
        if (const Ref<Node> shown = createTimeline_autoRmoveSelf(effect)) {
            OpResultAni_AdjustPosition(*shown, this);
            addChild(shown, 10);
        }
    }
    HotPoints::getInstance().doAction_autoChangeModule(PanelID::BlessPanel);
}

void Widget_Equip_Bless::onRate(const SM_AckAddLuckProp& answer) {
    if (!weapon()) return;
    auto& rate = find<Label>("lab_rate");
    rate.setString(fmt::format("{}%", answer.getSuccessProp()));
    // The colour tells whether a charm is in when the answer arrives.
    rate.setTextColor(isPutIn(kCharm) ? TextColor::cl_color_4 : TextColor::cl_white);
}

void Widget_Equip_Bless::onBagItem(const Message& news) {
    const int itemID = itemIDOf(news);
    // News of other items is ignored. Passing false leaves weaponChanged_ alone, so a change in
    // stock does not break off an automatic run.
    if (itemID == _resID[kOil] || itemID == _resID[kCharm]) reloadWeapon(false);
}

// The choices are worked out each time the panel opens: with luck 3, only targets from 4 up are
// visible. They are arranged last, once it is settled which ones show.
void Widget_Equip_Bless::toggleTargets() {
    Node& panel = find("panel_targets");
    panel.setVisible(!panel.isVisible());
    if (!panel.isVisible()) return;
    const int luck = weaponLuck();
    for (int target = 1; target <= _MAX_BLESS; ++target)
        find(fmt::format("target_{}", target)).setVisible(target > luck);
    panel.arrange();
}

void Widget_Equip_Bless::chooseTarget(int target) {
    setTarget(target);
    find("panel_targets").setVisible(false);
}

void Widget_Equip_Bless::setTarget(int target) {
    // Cursed weapons need the lower limit: luck -3 asks for target -2, which becomes 1, the lowest
    // choice in the panel.
    curSelLuckValue_ = std::max(target, 1);
    find<Label>("lab_target").setString(fmt::format("{}", curSelLuckValue_));
}
