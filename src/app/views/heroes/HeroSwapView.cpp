/*
 * Keeps one panel for the called hero and two rows for others of the line-up in step with
 * HeroManager. updateDisplay() redraws from the manager after network messages and rank replies,
 * while local events and a one-second timer refresh only health, mode or revive time. heroes_ ties
 * panels to hero ids: drawing the panels fills it, and the button handlers and partial refreshes
 * read it. Whether the list is open is not stored but read from the visibility of its nodes.
 */
#include "app/views/heroes/HeroSwapView.h"
#include "app/views/common/Pictures.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/Game_UserDefault.h"
#include "app/views/common/ViewFunctions.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Heroes.h"
#include "protocol/messages/Player.h"

namespace {

constexpr HeroMode kModes[] = {HeroMode::attack, HeroMode::follow, HeroMode::guard};
constexpr const char* kTipsKey = "hero_hasSwtichTips";

Ref<HeroManager> manager() {
    return MainPlayerModel::getInstance().getHeroManager();
}

std::string modeButton(HeroMode mode) {
    return fmt::format("Button_HeroMode{}", toInt(mode));
}

}  // namespace

void HeroSwapView::onEnter() {
    onReply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_SEND_ALL_HERO_RANK_LEVEL,
            guarded([this](const Json& ranks) {
                // updateHeroPanel() looks the ranks up in this member, so it is stored before the
                // redraw.
                advanceBaseInfo_ = ranks;
                updateDisplay();
            }));
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_SEND_ALL_HERO_RANK_LEVEL);
    Node& layout = addLayout("csb/Hero/HeroSwap.csb");
    setContentSize(layout.getContentSize());
    subPanel(0).find("Button_Hero").onClick(guarded(&HeroSwapView::onCurCalledHeroButtonClicked));
    for (int index = 0; index < 3; ++index) {
        subPanel(index).find("Button_Relive").onClick(guarded([this, index] {
            onReliveButtonClicked(index);
        }));
        // Panel 0 belongs to the called hero and has its own click handler above. The two rows
        // must start hidden, because isSwapListOpen() takes a visible row for an open list.
        if (index == 0) continue;
        subPanel(index).setVisible(false);
        subPanel(index).find("Button_Hero").onClick(guarded([this, index] {
            onHeroSwapButtonClicked(index);
        }));
    }
    find("Node_NoAlternativeHero").setVisible(false);
    for (size_t index = 0; index < std::size(kModes); ++index) {
        Node& button = find(modeButton(kModes[index]));
        // The layout's places are saved before the first updateDisplay() below, which already
        // moves the current mode's button to place 0. Read any later, the original places would be
        // lost.
        modePositions_[index] = button.getPosition();
        button.onClick(guarded([this, mode = toInt(kModes[index])] { onHeroModeButtonClicked(mode); }));
    }
    find("clickSwitchTips").setVisible(false);
    updateDisplay();
    // A touch anywhere else closes the list and the selector, and goes on to what lies beneath.
    setTouchListener({.began = guarded([this](const Touch& touch) {
                          if (isVisible() && !hitTest(touch.location)) {
                              closeSwapList();
                              find("Node_HeroMode").setVisible(true);
                              updateHeroModeButton();
                          }
                          return false;
                      }),
                      .swallow = false});
    every(1.0, guarded([this](double) { updateHeroReliveCountDownTime(); }));
    using enum ServerMsgID;
    for (const ServerMsgID id : {SM_HEROCARDS_INFO, SM_HEROCARD_UPDATE}) {
        onNet(id, guarded([this] {
                  // A hidden view ignores card messages. onIntValueChanged() has no such check, so
                  // a newly selected hero can bring the view back.
                  if (isVisible()) updateDisplay();
              }));
    }
    onNet<SM_IntValueChanged>(SM_INTVALUE_CHANGED, &HeroSwapView::onIntValueChanged);
    onLocal(LocalMsgID::LM_HERO_HPMP_CHANGED, &HeroSwapView::updatePanelHP);
    onLocal(LocalMsgID::LM_HERO_MODE_CHANGED, &HeroSwapView::updateHeroModeButton);
}

Node& HeroSwapView::subPanel(int index) const {
    // The layout numbers its panels from 1, so index 0 is Panel_Hero1.
    return find(fmt::format("Panel_Hero{}", index + 1));
}

bool HeroSwapView::isSwapListOpen() const {
    // The "no alternative" node counts as an open list too. Without it, a second tap on the
    // portrait of a lone hero would open the list again instead of closing it.
    return subPanel(1).isVisible() || subPanel(2).isVisible() || find("Node_NoAlternativeHero").isVisible();
}

void HeroSwapView::onIntValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == IntValueType::INTVALUE_SELECTED_HEROID)
        updateDisplay();
}

void HeroSwapView::updateDisplay() {
    const Ref<HeroManager> heroes = manager();
    const int called = heroes ? heroes->getCurCalledHeroID() : 0;
    if (called == 0) {
        // Forgetting the ids keeps the timer and the buttons from acting on earlier heroes. Hiding
        // the rows as well means that the list is closed when the next hero is called.
        heroes_ = {};
        subPanel(1).setVisible(false);
        subPanel(2).setVisible(false);
        find("Node_NoAlternativeHero").setVisible(false);
        return setVisible(false);
    }
    setVisible(true);
    updateClickSwitchTips();
    // Read before closeSwapList() hides the very nodes it looks at. A list that was open is filled
    // afresh, and one that was closed stays closed.
    const bool wasOpen = isSwapListOpen();
    find("Node_HeroMode").setVisible(true);
    updateHeroModeButton();
    updateHeroPanel(subPanel(0), called);
    heroes_[0] = called;
    if (!wasOpen) return;
    // Hiding both rows first matters when the line-up has shrunk: only rows that still get a hero
    // are shown again.
    closeSwapList();
    int row = 1;
    for (const auto& [slot, card] : heroes->getOnboardHeroCardMap()) {
        // There are two rows, so further heroes are passed over. With hero 7 called and a line-up
        // of 5, 7, 9, row 1 gets 5 and row 2 gets 9. With 7 alone, row stays 1 and the "no
        // alternative" node appears.
        if (card->getHeroID() == called || row > 2) continue;
        subPanel(row).setVisible(true);
        updateHeroPanel(subPanel(row), card->getHeroID());
        heroes_[row++] = card->getHeroID();
    }
    find("Node_NoAlternativeHero").setVisible(row == 1);
    find("Node_HeroMode").setVisible(false);
}

// Combines the card, the rank reply and the ability record of one hero. Without a card the panel
// keeps what it showed before.
void HeroSwapView::updateHeroPanel(Node& panel, int heroID) {
    const Ref<HeroManager> heroes = manager();
    const Ref<HeroCardInfo> card = heroes ? heroes->getHeroCardInfoWithHeroID(heroID) : nullptr;
    if (!card) return;
    const Json rank = advanceBaseInfo_.findBy("HeroID", heroID);
    const int rankLv = rank["RankLv"].asInt();
    panel.find<Label>("txt_lv").setString(fmt::format("{}阶", rankLv));
    // Rank 0 is not displayed: the label and the image with it are hidden together.
    panel.find("txt_lv").setVisible(rankLv != 0);
    panel.find("img_heidi").setVisible(rankLv != 0);
    // A hero or job that the theme has no picture for keeps the layout's.
    setPictureIfKnown(panel.find<Sprite>("Sprite_HeroAvatar"),
                      fmt::format("image/textures/Hero/HeroAvatar/hero_{}.png", heroID));
    setPictureIfKnown(panel.find<Sprite>("Sprite_HeroJob"),
                      fmt::format("ui_common_hero_job_{}.png", toInt(card->getJob())));
    panel.find<Label>("Text_HeroLevel").setString(std::to_string(card->getLevel()));
    const Ref<HeroAbility> ability = heroes->getHeroAbilityWithHeroID(heroID);
    panel.find<ProgressBar>("LoadingBar_HP")
        .setPercent(ability ? percentOf(ability->getHP(), ability->getMaxHP()) : 0);
    // Seconds left to wait are the sign of a dead hero. The countdown text itself is written by
    // updateHeroReliveCountDownTime(), which applies the same test on each tick.
    const bool dead = card->getWaitReliveSec() > 0;
    panel.find("Node_WaitForReliveInfo").setVisible(dead);
    imageView_setGray(panel.find("Sprite_HeroAvatar"), dead);
}

void HeroSwapView::updateClickSwitchTips() {
    const Ref<HeroManager> heroes = manager();
    const bool seen = Game_UserDefault::get(kTipsKey).asInt() == 1;
    // The hint needs at least two heroes in the line-up, as with one there is nothing to switch
    // to.
    find("clickSwitchTips").setVisible(!seen && heroes && heroes->getOnboardHeroCardMap().size() >= 2);
}

// Leaves heroes_ and the mode buttons alone. Callers that close the list for good show
// Node_HeroMode themselves, while updateDisplay() goes on to refill the rows.
void HeroSwapView::closeSwapList() {
    find("Node_NoAlternativeHero").setVisible(false);
    subPanel(1).setVisible(false);
    subPanel(2).setVisible(false);
}

void HeroSwapView::onCurCalledHeroButtonClicked() {
    const Ref<HeroManager> heroes = manager();
    const int called = heroes ? heroes->getCurCalledHeroID() : 0;
    if (called == 0) return;
    if (isSwapListOpen()) {
        closeSwapList();
        find("Node_HeroMode").setVisible(true);
    } else {
        const auto onboard = heroes->getOnboardHeroCardMap();
        int row = 1;
        for (const auto& [slot, card] : onboard) {
            if (card->getHeroID() == called || row > 2) continue;
            subPanel(row).setVisible(true);
            updateHeroPanel(subPanel(row), card->getHeroID());
            heroes_[row++] = card->getHeroID();
        }
        find("Node_NoAlternativeHero").setVisible(row == 1);
        // The hint is marked as seen only if it was on show when the list opened, so opening the
        // list with a single hero does not use it up.
        if (find("clickSwitchTips").isVisible()) Game_UserDefault::set(kTipsKey, 1);
        find("Node_HeroMode").setVisible(false);
    }
    find("clickSwitchTips").setVisible(false);
}

void HeroSwapView::onHeroSwapButtonClicked(int row) {
    const Ref<HeroManager> heroes = manager();
    const Ref<HeroCardInfo> card =
        heroes && heroes_[row] != 0 ? heroes->getHeroCardInfoWithHeroID(heroes_[row]) : nullptr;
    // The card is looked up again at the tap, so a hero that has died since the row was drawn is
    // not called.
    if (!card || card->getWaitReliveSec() > 0) return;
    const auto request = CM_HeroRecall::create();
    request->setHeroID(card->getHeroID());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_RECALL, request);
    // Only the rows go here. The portrait in panel 0 still shows the former hero until
    // updateDisplay() runs with the new called id.
    subPanel(1).setVisible(false);
    subPanel(2).setVisible(false);
}

void HeroSwapView::onReliveButtonClicked(int index) const {
    // Serves the called hero (index 0) as well as the rows; an id of 0 means that the panel has no
    // hero to revive.
    if (heroes_[index] == 0) return;
    const auto request = CM_HeroRelive::create();
    request->setHeroID(heroes_[index]);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_RELIVE, request);
}

// Folds the selector to a single button, the current mode's, at the first place. Without a called
// hero the mode is taken as relax, which is not in kModes, so all three buttons disappear.
void HeroSwapView::updateHeroModeButton() {
    const Ref<HeroManager> heroes = manager();
    const HeroMode current =
        heroes && heroes->getCurCalledHeroID() != 0 ? heroes->getCurCalledHeroMode() : HeroMode::relax;
    for (const HeroMode mode : kModes) {
        Node& button = find(modeButton(mode));
        button.setVisible(mode == current);
        if (mode == current) button.setPosition(modePositions_[0]);
    }
}

// The same buttons open the selector and choose from it, and the number visible tells which is
// meant. With follow current, it alone is visible, and a tap adds attack at place 1 and guard at
// place 2. A tap on guard then finds three visible, sends the request and folds the selector.
void HeroSwapView::onHeroModeButtonClicked(int mode) {
    int shown = 0;
    for (const HeroMode each : kModes) shown += find(modeButton(each)).isVisible() ? 1 : 0;
    if (shown > 1) {
        const Ref<HeroManager> heroes = manager();
        const int called = heroes ? heroes->getCurCalledHeroID() : 0;
        if (const Ref<HeroAbility> ability =
                called != 0 ? heroes->getHeroAbilityWithHeroID(called) : nullptr) {
            const auto request = CM_HeroChangeMode::create();
            request->setHeroID(called);
            request->setHeroRecogID(ability->getHeroRecogID());
            request->setHeroMode(static_cast<HeroMode>(mode));
            NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_CHANGE_MODE, request);
        }
        // Folds to the mode that the manager holds now, not to the one tapped. A change of mode is
        // drawn when LM_HERO_MODE_CHANGED arrives.
        return updateHeroModeButton();
    }
    // Place 0 is held by the button already visible, so the others are dealt out from place 1.
    size_t place = 1;
    for (const HeroMode each : kModes) {
        Node& button = find(modeButton(each));
        if (button.isVisible()) continue;
        button.setVisible(true);
        button.setPosition(modePositions_[place++]);
    }
}

// Nothing is counted here: each tick reads the seconds from the card. At 0 the overlay goes and
// the portrait regains its colour without waiting for a message.
void HeroSwapView::updateHeroReliveCountDownTime() {
    const Ref<HeroManager> heroes = manager();
    for (int index = 0; index < 3 && heroes; ++index) {
        Node& panel = subPanel(index);
        const Ref<HeroCardInfo> card =
            heroes_[index] != 0 ? heroes->getHeroCardInfoWithHeroID(heroes_[index]) : nullptr;
        if (!panel.isVisible() || !card) continue;
        const int wait = card->getWaitReliveSec();
        panel.find("Node_WaitForReliveInfo").setVisible(wait > 0);
        imageView_setGray(panel.find("Sprite_HeroAvatar"), wait > 0);
        if (wait > 0) panel.find<Label>("Text_ReliveCountDownTime").setString(Time_sencondToHHMMSS(wait));
    }
}

void HeroSwapView::updatePanelHP() {
    const Ref<HeroManager> heroes = manager();
    for (int index = 0; index < 3 && heroes; ++index) {
        const Ref<HeroAbility> ability =
            heroes_[index] != 0 ? heroes->getHeroAbilityWithHeroID(heroes_[index]) : nullptr;
        // A panel without an ability record keeps its last health here, whereas updateHeroPanel()
        // empties the bar.
        if (!subPanel(index).isVisible() || !ability) continue;
        subPanel(index)
            .find<ProgressBar>("LoadingBar_HP")
            .setPercent(percentOf(ability->getHP(), ability->getMaxHP()));
    }
}
