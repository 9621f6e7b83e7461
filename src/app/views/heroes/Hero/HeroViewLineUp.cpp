/*
 * Runs the left column: the line-up slots, the handbook button and the god-skills button, and
 * decides which of them is marked as chosen. The slots are redrawn from the hero manager's line-up
 * map, and that redraw also fills slotHeroes_, which the taps, frames and red dots then read. So
 * after a change of the line-up the slot display has to be updated before anything else here. The
 * detail panel, the card area and the god skills take turns in the same space, so each opening
 * hides the others.
 */
#include "app/views/heroes/Hero/HeroView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/heroes/Hero/HeroCardArea.h"
#include "app/views/heroes/Hero/HeroCommonSkillView.h"
#include "app/views/heroes/Hero/HeroPortrait.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/heroes/Hero/HeroViewParts.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

using namespace HeroViewParts;

void HeroView::buildSlots() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& node = find(slotName(slot));
        node.onClick(Sound::Click, guarded([this, slot] { onHeroCardSlotButtonClicked(slot); }));
        node.find<Label>("Text_Lock").setString(fmt::format("{}级解锁", HeroCardSlotOpenLevel[slot - 1]));
    }
    updateOnboardHeroCardSlotDisplay();
    updateOnboardHeroCardSlotRedDotDisplay();
    Node& mark = find("Node_OnboardHeroCards").addChild(loadLayout(kButtonMark));
    mark.setName("img_btnSelAni");
    mark.setVisible(false);
    buttonMark_ = mark;
    View_Guide::registerGuideWidget_click(find(slotName(2)), kRecruitGuide, "btn_hero_pos");
}

// Draws each slot from the line-up map, whose keys are slot numbers as text: the card under "2"
// belongs to slot 2 and its hero goes to slotHeroes_[1]. Without a manager the map is empty, so
// every slot is drawn empty and its entry becomes 0.
void HeroView::updateOnboardHeroCardSlotDisplay() {
    const Ref<HeroManager> manager = heroes();
    const auto onboard =
        manager ? manager->getOnboardHeroCardMap() : std::map<std::string, Ref<HeroCardInfo>>{};
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& node = find(slotName(slot));
        const auto found = onboard.find(std::to_string(slot));
        const Ref<HeroCardInfo> card = found == onboard.end() ? nullptr : found->second;
        slotHeroes_[slot - 1] = card ? card->getHeroID() : 0;
        // An empty slot reads as locked and takes no tap, whatever the level.
        node.setTouchEnabled(card != nullptr);
        node.find("Text_Lock").setVisible(!card);
        node.find<Label>("Text_Lock").setString("未解锁");
        imageView_setGray(node.find("img_jobBg"), !card);
        node.find("Sprite_HeroAvatar").setVisible(card != nullptr);
        node.find("Sprite_HeroJob").setVisible(card != nullptr);
        // The frame also needs a shown hero, so it stays off the chosen slot while the god skills
        // are open.
        node.find("img_selFrame").setVisible(card && slot == curChooseHeroOnboardIndex_ && heroID_ != 0);
        Label& rank = node.find<Label>("Text_RankLv");
        Label& level = node.find<Label>("Text_HeroLevel");
        rank.setVisible(card && card->getRankLv() != 0);
        // Level 1 is not written; the label appears from level 2.
        level.setVisible(card && card->getLevel() > 1);
        // An empty slot keeps its old pictures and numbers, which are hidden above.
        if (!card) continue;
        // A hero or job that the theme has no picture for keeps the layout's.
        setPictureIfKnown(node.find<Sprite>("Sprite_HeroAvatar"),
                          fmt::format("image/textures/Hero/HeroAvatar/hero_{}.png", card->getHeroID()));
        setPictureIfKnown(node.find<Sprite>("Sprite_HeroJob"),
                          fmt::format("ui_common_hero_job_{}.png", toInt(card->getJob())));
        rank.setString(fmt::format("{}阶", card->getRankLv()));
        level.setString(fmt::format("{}级", card->getLevel()));
    }
}

// Relies on slotHeroes_ being current. During a guide, or without a manager, all dots are cleared.
void HeroView::updateOnboardHeroCardSlotRedDotDisplay() {
    const bool hidden = View_Guide::isGuide() || !heroes();
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& dot = find(slotName(slot)).find("img_hasNew");
        if (hidden || slotHeroes_[slot - 1] == 0) {
            dot.setVisible(false);
            continue;
        }
        bool stop = false;
        const bool shown = HeroRedDots::slotDot(slotHeroes_[slot - 1], stop);
        // A stop ends the whole pass: if it comes at slot 2, the dots of slots 2 and 3 keep their
        // former state.
        if (stop) return;
        dot.setVisible(shown);
    }
}

void HeroView::updateHandbookRedDot() {
    find("Button_PictorialHandbook")
        .find("img_hasNew")
        .setVisible(!View_Guide::isGuide() && HeroRedDots::isHaveHeroCanRecruit());
}

// Picks the slot that the screen opens with. A requested job counts only if its slot holds a hero;
// there is no fallback to another slot.
void HeroView::chooseInitialHero() {
    const Ref<HeroManager> manager = heroes();
    const int called = manager ? manager->getCurCalledHeroID() : 0;
    int chosen = 0;
    if (initHeroJob_ != 0) {
        if (initHeroJob_ >= 1 && initHeroJob_ <= kSlots && slotHeroes_[initHeroJob_ - 1] != 0)
            chosen = initHeroJob_;
    } else {
        // Slot 2 is preferred, then 3, then 1. With heroes in slots 1 and 3 and none called, slot
        // 3 is taken and slot 1 is passed over because chosen is already set. If a hero is called,
        // only the slot that holds it matches, and none is chosen if it is not in the line-up.
        for (const int slot : {2, 3, 1}) {
            const int hero = slotHeroes_[slot - 1];
            if (chosen == 0 && hero != 0 && (called == 0 || hero == called)) chosen = slot;
        }
    }
    if (chosen != 0) setFirstTab(chosen);
    showHero(chosen != 0 ? slotHeroes_[chosen - 1] : 0);
}

// Marks one entry of the column: 1 to 3 are the slots, kHandbookEntry the handbook, and 0 takes
// the frame off every slot. With 0 the field keeps the last choice, so a later line-up notice can
// still be matched against it.
void HeroView::setFirstTab(int index) {
    if (index > 0) curChooseHeroOnboardIndex_ = index;
    for (int slot = 1; slot <= kSlots; ++slot)
        find(slotName(slot)).find("img_selFrame").setVisible(slot == index && slotHeroes_[slot - 1] != 0);
    if (const Ref<HeroCardArea> cards = cards_.lock()) cards->setChosenSlot(curChooseHeroOnboardIndex_);
    const Ref<Node> mark = buttonMark_.lock();
    // Only a slot ends the looping mark. For 0 and the handbook it is left alone, since their
    // callers show it beside their own button.
    if (mark && index >= 1 && index <= kSlots) {
        mark->setVisible(false);
        mark->timeline().stop();
    }
}

// The mark stands beside the button, its middle 20 points left of the button's edge and level with its
// middle, so that it points at the button from the column's margin.
void HeroView::showButtonMark(const Node& button) {
    const Ref<Node> mark = buttonMark_.lock();
    if (!mark) return;
    const Rect at = button.getBoundingBox();
    const Vec2 middle{at.left() - kButtonMarkGap, at.center().y};
    // Moves the mark by the distance between the two centres, so its anchor does not matter: with
    // its centre at (100, 50) and the target at (80, 60), the position changes by (-20, 10).
    mark->setPosition(mark->getPosition() + middle - mark->getBoundingBox().center());
    mark->setVisible(true);
    // A mark that is already looping is moved without starting its animation again.
    if (!mark->timeline().isPlaying()) mark->timeline().play("animation0", true);
}

void HeroView::onHeroCardSlotButtonClicked(int slot) {
    const int hero = slotHeroes_[slot - 1];
    if (hero == 0) return;
    setFirstTab(slot);
    // A tap on the hero already in view keeps the open page. The visibility test lets the same tap
    // bring the panel back after the cards have covered it.
    if (hero == heroID_ && find("panel_HeroDetailInfo").isVisible()) return;
    // Another hero starts on the level page.
    showHero(hero);
    onTabClicked(1);
}

// Opens the card chooser for a slot; the operate menu calls it with the slot picked there.
void HeroView::showSlotHero(int slot) {
    const Ref<HeroCardArea> cards = cards_.lock();
    if (!cards) return;
    hideCommonSkills();
    showCardArea();
    cards->showChooser(slot);
}

// The card area takes the detail panel's place, and the detail tabs, which turn that panel's pages, go with
// it.
void HeroView::showCardArea() {
    find("panel_HeroDetailInfo").setVisible(false);
    find("tab").setVisible(false);
}

void HeroView::onHeroPictorialHandbookClicked() {
    const Ref<HeroCardArea> cards = cards_.lock();
    if (!cards) return;
    hideCommonSkills();
    // With the handbook already open, a tap goes to the card tab and neither rebuilds the handbook
    // nor asks for the list again.
    if (cards->isHandbookShown()) {
        find("tab").setVisible(false);
        return cards->setCardTab(true);
    }
    showButtonMark(find("Button_PictorialHandbook"));
    setFirstTab(kHandbookEntry);
    showCardArea();
    cards->showHandbook();
    // The handbook is drawn first from what is at hand; the card list is requested afterwards.
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_HEROCARDLIST);
}

void HeroView::onBtnHeroCommonSkillClicked() {
    AudioManager::getInstance().playSoundEffect("sound/104.mp3");
    Ref<HeroCommonSkillView> panel = commonSkills_.lock();
    // A second tap on the open panel only makes the sound.
    if (panel && panel->isVisible()) return;
    showHero(0);
    find("panel_HeroDetailInfo").setVisible(false);
    find("tab").setVisible(false);
    if (const Ref<HeroCardArea> cards = cards_.lock()) cards->setVisible(false);
    // Takes the frame off the slots, which no longer have a hero on display.
    setFirstTab(0);
    showButtonMark(find("Button_heroCommonSkill"));
    // Built on the first opening. Leaving the panel only hides it, so later openings find the same
    // one.
    if (!panel) {
        panel = find("Node_HeroCommonSkill").add<HeroCommonSkillView>();
        panel->setTag(0);
        commonSkills_ = panel;
    }
    panel->setViewFocus();
    panel->setVisible(true);
}

void HeroView::hideCommonSkills() {
    if (const Ref<HeroCommonSkillView> panel = commonSkills_.lock()) panel->setVisible(false);
}

// The slots come first, because the dots and setFirstTab read the new slotHeroes_.
void HeroView::onHeroOnboard(const LM_HeroOnBoard& notice) {
    updateOnboardHeroCardSlotDisplay();
    updateOnboardHeroCardSlotRedDotDisplay();
    requestAllRanks();
    // A hero placed in another slot changes the column but not the hero on display.
    if (notice.getReadyIdx() != curChooseHeroOnboardIndex_) return;
    // The page that shows follows the new hero, so that nothing keeps the former one.
    showHero(notice.getHeroID());
    setFirstTab(curChooseHeroOnboardIndex_);
}

void HeroView::onHeroRest() {
    updateOnboardHeroCardSlotDisplay();
    updateOnboardHeroCardSlotRedDotDisplay();
    requestAllRanks();
    // The panel is emptied after any hero leaves the line-up, without checking whether it was the
    // shown one.
    if (find("panel_HeroDetailInfo").isVisible()) showHero(0);
}

void HeroView::onHeroCardUpdate() {
    if (const Ref<HeroCardArea> cards = cards_.lock()) {
        cards->showHandbookTexts();
        cards->refresh();
    }
    updateOnboardHeroCardSlotDisplay();
    updateHandbookRedDot();
    // The portrait is redrawn only while it can be seen and has a hero.
    if (heroID_ != 0 && find("panel_HeroDetailInfo").isVisible()) {
        if (const Ref<HeroPortrait> portrait = portrait_.lock()) portrait->updateHeroAvatarInfo(heroID_);
    }
}
