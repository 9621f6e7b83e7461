/*
 * Runs the hero window: it builds the portrait and pages, chooses a hero and passes server and
 * local messages on to the parts that show it. onOpen builds the parts, then opens the requested
 * page, and calls listen last. Handlers compare a message's hero with `heroID_`, where 0 means
 * that none is chosen. Pages go by number: 1 level, 2 equipment, 3 magic, 4 training, 5 advance.
 * Most page updates are skipped while the page is hidden, whereas the card slots' red dots are
 * refreshed whichever hero a message names.
 */
#include "app/views/heroes/Hero/HeroView.h"

#include <fmt/core.h>

#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/heroes/Hero/HeroAdvancePage.h"
#include "app/views/heroes/Hero/HeroCardArea.h"
#include "app/views/heroes/Hero/HeroCommonSkillView.h"
#include "app/views/heroes/Hero/HeroEquipPage.h"
#include "app/views/heroes/Hero/HeroLevelPage.h"
#include "app/views/heroes/Hero/HeroMagicPage.h"
#include "app/views/heroes/Hero/HeroPortrait.h"
#include "app/views/heroes/Hero/HeroTrainPage.h"
#include "app/views/heroes/Hero/HeroViewParts.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/world/roleSkill/ComboButton.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Player.h"

namespace HeroViewParts {

// The result can be null, so test it before use, as the hero's preview and result views do with
// the same manager.
Ref<HeroManager> heroes() {
    return MainPlayerModel::getInstance().getHeroManager();
}

std::string slotName(int slot) {
    return fmt::format("Node_CardSlot{}", slot);
}

// The answer comes back to the FUNC_UPDATE_MULTI_HEROS_RANK_INFO handler in HeroView::listen,
// which redraws the card slots and their red dots.
void requestAllRanks() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_RANK,
                             HERO_RANK_FUNCID::FUNC_UPDATE_MULTI_HEROS_RANK_INFO);
}

}  // namespace HeroViewParts

using namespace HeroViewParts;

HeroView::HeroView(std::optional<int> frame, std::optional<int> packed, int guideMode)
    : Window({.guides = {kRecruitGuide}, .guideViewName = "guide_HeroView"}),
      initFrameID_(frame),
      guideMode_(guideMode) {
    // `packed` is a job times kJobFactor plus a remainder, and a remainder of exactly 1 asks for
    // the guide: 2 * kJobFactor + 1 gives job 2 with the guide. An absent, zero or negative value
    // sets neither member here.
    if (packed && *packed > 0) {
        initHeroJob_ = *packed / kJobFactor;
        isNeedGuide_ = *packed - initHeroJob_ * kJobFactor == 1;
    }
    // In guide mode 1 the frame stays out of `nFrameID_`, so onOpen does not open that page itself
    // but uses `initFrameID_` to point the guide at its tab. The advance frame is the exception
    // and opens in either case.
    if (frame && guideMode != 1) nFrameID_ = static_cast<HeroFrameID>(*frame);
}

void HeroView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    CommonViewBackground& frame = addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true, .hasSideTabs = true, .pathTitle = "ui_hero_title.png"},
        "csb/Hero/HeroView.csb", "view_bound"));
    View_Guide::registerGuideWidget_click(frame.closeButton(), kRecruitGuide, "btn_hero_close");

    // The members hold weak references, so later code locks and tests them. The equipment and
    // training pages are not among those added here, which is why showHero checks for them too.
    portrait_ = find("Panel_HeroAvatarInfo").add<HeroPortrait>();
    levelPage_ = find("Node_HeroLevelInfo").add<HeroLevelPage>();
    magicPage_ = find("Node_HeroMagicInfo").add<HeroMagicPage>();
    advancePage_ = find("Node_HeroAdvanceInfo").add<HeroAdvancePage>();
    HeroCardArea& cards = find("Node_HeroCardArea").add<HeroCardArea>();
    cards.setVisible(false);
    cards_ = cards;
    bindClick("Button_HeroOperate", &HeroView::onHeroOperateButtonClicked);
    bindClick("btn_recycle", &HeroView::onHeroRecycleButtonClicked);
    buildSlots();
    buildTabs();
    find("Button_PictorialHandbook").onClick(Sound::Click, guarded([this] {
                                                 onHeroPictorialHandbookClicked();
                                             }));
    find("Button_heroCommonSkill").onClick(guarded([this] { onBtnHeroCommonSkillClicked(); }));

    // Locked without a test because the level page was added a few lines above; keep that order.
    Node& quick = levelPage_.lock()->quickButton();
    View_Guide::registerGuideWidget_click(quick, kRecruitGuide, "btn_hero_upgrade_onKey");
    // Two ways lead to the hint on this button: guide mode 2, or the guide flag from `packed`
    // together with the level frame. The flag is cleared so that it counts once.
    if (guideMode_ == 2 || (isNeedGuide_ && initFrameID_ == toInt(HeroFrameID::LevelInfoFrame))) {
        isNeedGuide_ = false;
        View_Guide::bindGuideButton(quick);
    }

    chooseInitialHero();
    updateHandbookRedDot();
    // The direct call after this one fills the countdown at once, as the timer's first tick comes
    // a second later.
    every(1.0, guarded([this](double) { updateHeroReliveCountDownTime(); }));
    updateHeroReliveCountDownTime();
    if (nFrameID_ == HeroFrameID::CardInfoFrame) onHeroPictorialHandbookClicked();
    // A requested page opens through the same onTabClicked that takes the page numbers, after the
    // first hero has been chosen.
    if (nFrameID_ == HeroFrameID::BagInfoFrame) onTabClicked(2);
    // The training page opens by its frame even while its tab is hidden.
    if (nFrameID_ == HeroFrameID::TraningInfoFrame) onTabClicked(4);
    if (nFrameID_ == HeroFrameID::MagicInfoFrame) onTabClicked(3);
    // The advance tab never shows, so a guide that points at it opens the page itself.
    if (nFrameID_ == HeroFrameID::advanceFrame ||
        (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::advanceFrame)))
        onTabClicked(5);
    // From here on guide mode 1 only marks the tab and leaves the click to the player. A tab that
    // does not exist is passed over.
    if (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::MagicInfoFrame)) {
        if (const Ref<TabButton> tab = magicTab_.lock()) View_Guide::bindGuideButton(*tab);
    }
    if (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::BagInfoFrame)) {
        if (const Ref<TabButton> tab = equipTab_.lock()) View_Guide::bindGuideButton(*tab);
    }
    if (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::TraningInfoFrame)) {
        if (const Ref<TabButton> tab = trainTab_.lock()) View_Guide::bindGuideButton(*tab);
    }
    // Comes last, so the nodes and pages that the handlers look up are already in place.
    listen();
}

void HeroView::onClose() {
    doAction_schedule(false);
    View_Guide::unregisterGuideWidget(kRecruitGuide, "btn_hero_upAndPlay");
}

void HeroView::listen() {
    using enum ServerMsgID;
    using enum LocalMsgID;
    onNet<SM_HeroQueryRecycle>(SM_HERO_QUERY_RECYCLE, &HeroView::onRecvQueryRecycleHero);
    onNet(SM_HERO_ACK_UPGRADE, guarded([this](const Ref<Message>& message) {
              if (const auto result = message.as<SM_HeroAckUpgrade>()) onHeroUpgradeACK(result);
          }));
    // The slots are redrawn in any case, the card area only while it is visible.
    onNet(SM_HEROCARDS_INFO, guarded([this] {
              updateOnboardHeroCardSlotDisplay();
              if (const Ref<HeroCardArea> cards = cards_.lock(); cards && cards->isVisible())
                  cards->refresh();
          }));
    onNet(SM_HEROCARD_UPDATE, &HeroView::onHeroCardUpdate);
    onNet<SM_HeroAbility>(SM_HERO_ABILITY, &HeroView::onHeroAbility);
    // The three messages share one type and differ only in ID, so one handler takes them all and
    // redraws the portrait of the shown hero.
    for (const ServerMsgID id : {SM_HERO_EQUIP_LIST, SM_HERO_EQUIP_ADD, SM_HERO_EQUIP_DEL}) {
        onNet<SM_HeroEquipList>(
            id, guarded([this](const SM_HeroEquipList& message) { onHeroOfShownHero(message.getHeroID()); }));
    }
    for (const ServerMsgID id : {SM_HERO_ITEM_UPDATE, SM_HERO_ITEM_CHANGE}) {
        onNet<SM_HeroItemChange>(id, guarded([this](const SM_HeroItemChange& message) {
                                     onHeroOfShownHero(message.getHeroID());
                                 }));
    }
    for (const ServerMsgID id : {SM_BAGITEM_ADD, SM_BAGITEM_DEL, SM_ITEM_UPDATE, SM_ITEM_CHANGE})
        onNet(id, &HeroView::onBagChanged);
    onNet<SM_IntValueChanged>(SM_INTVALUE_CHANGED, &HeroView::onIntValueChanged);
    onLocal<LM_HeroNotice>(LM_HERO_HPMP_CHANGED, guarded([this](const LM_HeroNotice& notice) {
                               const Ref<HeroLevelPage> page = levelPage_.lock();
                               // The test for 0 keeps a notice with hero ID 0 from matching while
                               // no hero is chosen.
                               if (page && notice.getHeroID() == heroID_ && heroID_ != 0) page->showHPMP();
                           }));
    onLocal<LM_HeroOnBoard>(LM_HERO_ON_BOARD, &HeroView::onHeroOnboard);
    // The slots' red dots come before the early return because the skill may belong to a hero
    // other than the shown one. The tab's dot then follows for the shown hero, and the list itself
    // only if page 3 is open.
    onNet<SM_HeroMagicAdd>(SM_HERO_MAGICADD, guarded([this](const SM_HeroMagicAdd& added) {
                               updateOnboardHeroCardSlotRedDotDisplay();
                               if (!find("panel_HeroDetailInfo").isVisible() || added.getHeroID() != heroID_)
                                   return;
                               updateMagicRedDotDisplay();
                               if (const Ref<HeroMagicPage> magic = magicPage_.lock();
                                   magic && isPageShown(3))
                                   magic->updateHeroMagicInfo(heroID_);
                           }));
    onNet<SM_HeroMagicStatus>(
        SM_HERO_MAGICSTATUS, guarded([this](const SM_HeroMagicStatus& status) {
            if (!find("panel_HeroDetailInfo").isVisible() || status.getHeroID() != heroID_ || !isPageShown(3))
                return;
            ComboButton::setHeroComboMagicAutoUse();
            if (const Ref<HeroMagicPage> magic = magicPage_.lock())
                magic->onHeroMagicStatusChanged(heroID_, status.getMagicID());
        }));
    onLocal(LM_HERO_REST, &HeroView::onHeroRest);
    onNet(SM_HERO_UPDATE_TRAININGINFO, &HeroView::onHeroTrainingInfo);
    // The god skills load in two steps: the configuration's arrival triggers the request for their
    // state, and that answer goes to onTrainConfigState. With a cached configuration HeroTrainPage
    // starts at the second step.
    onReply(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_BASE_CONFIG, guarded([](const Json&) {
                JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_CHGINFO);
            }));
    onReply(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_CHGINFO, &HeroView::onTrainConfigState);
    onReply(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_QUERY, &HeroView::showHeroTrainPreview);
    onReply(ModuleID::MODULE_ID_HERO_SUPER_SKILL, MODULE_FUN_HERO_COMMON_SKILL::FUNC_SEND_CHG_INFO,
            guarded([this](const Json& change) {
                if (const Ref<HeroCommonSkillView> panel = commonSkills_.lock(); panel && panel->isVisible())
                    panel->updateSkillData(change);
            }));
    for (const LocalMsgID id : {LM_HERO_BAG_ITEM_ADD, LM_HERO_BAG_ITEM_DEL})
        onLocal(id, &HeroView::updateEquipRedDotDisplay);
    onLocal(LM_HERO_CARD_ADD_ABILITY_CHANGED, guarded([this] {
                if (const Ref<HeroCardArea> cards = cards_.lock()) cards->showBonus();
            }));
    onReply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_HERO_RANK_INFO,
            &HeroView::onRankInfo);
    onReply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPGRADE_HERO_RANK_LEVEL,
            &HeroView::onAdvanced);
    // Ranks of several heroes arrive together, so all card slots are refreshed and not just the
    // shown hero's data.
    onReply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_MULTI_HEROS_RANK_INFO,
            guarded([this](const Json&) {
                updateOnboardHeroCardSlotRedDotDisplay();
                updateHeroLevelUpRedDotDisplay();
                updateOnboardHeroCardSlotDisplay();
            }));
}

// Showing the details hides the common skills and the card area, which would otherwise share the
// window with them. Hiding the details brings neither back; that is left to the caller.
void HeroView::showDetailPanel(bool shown) {
    find("panel_HeroDetailInfo").setVisible(shown);
    if (shown) {
        hideCommonSkills();
        find("tab").setVisible(true);
    }
    if (const Ref<HeroCardArea> cards = cards_.lock(); cards && shown) cards->setVisible(false);
}

void HeroView::showHero(int heroID) {
    // Must run while `heroID_` still holds the former hero. Showing the same hero again keeps its
    // rank record and only redraws.
    if (heroID != heroID_) {
        // The rank record of the former hero goes, and the page asks for the new one's.
        advanceUpdateInfo_ = Json();
        if (const Ref<HeroAdvancePage> page = advancePage_.lock()) page->clear();
    }
    // Kept in a variable because the next line overwrites the ID it compares with. The rank
    // request follows that line, so it goes out with the new hero already set.
    const bool another = heroID != heroID_;
    heroID_ = heroID;
    if (another && isPageShown(5)) requestRankInfo();
    showDetailPanel(true);
    if (const Ref<HeroPortrait> portrait = portrait_.lock()) portrait->updateHeroAvatarInfo(heroID);
    if (const Ref<HeroLevelPage> page = levelPage_.lock()) page->updateHeroLevelInfo(heroID);
    // A hidden magic page is not told of the new hero here, while the equipment and training pages
    // get the ID even when hidden.
    if (const Ref<HeroMagicPage> magic = magicPage_.lock(); magic && isPageShown(3))
        magic->updateHeroMagicInfo(heroID);
    if (const Ref<HeroEquipPage> equip = equipPage_.lock()) equip->setHero(heroID);
    if (const Ref<HeroTrainPage> train = trainPage_.lock()) {
        train->setHero(heroID);
        // Only the drawing depends on the page being open; `setHero` above has already run, so a
        // later redraw uses the right hero.
        if (isPageShown(4)) {
            train->updateHeroTrainInfo();
            train->refreshHeroTrainPoint();
        }
    }
    updateHeroLevelUpRedDotDisplay();
    updateMagicRedDotDisplay();
    updateEquipRedDotDisplay();
    updateTrainInfoRedDotDisplay();
}

void HeroView::onHeroAbility(const SM_HeroAbility& message) {
    // Runs for each hero's message, since a slot's red dot may change for a hero that is not
    // shown. Everything after the next line concerns the shown hero alone.
    updateOnboardHeroCardSlotRedDotDisplay();
    if (!find("panel_HeroDetailInfo").isVisible() || message.getHeroID() != heroID_) return;
    if (const Ref<HeroPortrait> portrait = portrait_.lock()) portrait->updateHeroAvatarInfo(heroID_);
    if (const Ref<HeroLevelPage> page = levelPage_.lock(); page && isPageShown(1))
        page->updateHeroLevelInfo(heroID_);
    if (const Ref<HeroMagicPage> magic = magicPage_.lock(); magic && isPageShown(3))
        magic->setHeroAbility(heroID_);
    updateHeroLevelUpRedDotDisplay();
    updateMagicRedDotDisplay();
}

// Shared by the equipment and item messages. The test for 0 rejects a message with hero ID 0 while
// no hero is chosen, which the comparison alone would let through.
void HeroView::onHeroOfShownHero(int heroID) {
    if (!find("panel_HeroDetailInfo").isVisible() || heroID != heroID_ || heroID_ == 0) return;
    if (const Ref<HeroPortrait> portrait = portrait_.lock()) portrait->updateHeroAvatarInfo(heroID_);
}

void HeroView::onIntValueChanged(const SM_IntValueChanged& change) {
    // Changes of other objects' values are dropped here; what follows concerns the player's own.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    updateOnboardHeroCardSlotRedDotDisplay();
    // Only the portrait depends on the type of value. The costs, pages and red dots below are
    // refreshed for every change of the player's values.
    if (change.getType() == IntValueType::INTVALUE_SELECTED_HEROID && heroID_ != 0) {
        if (const Ref<HeroPortrait> portrait = portrait_.lock())
            portrait->updateHeroReliveCountDownTime(true);
    }
    const Ref<HeroLevelPage> page = levelPage_.lock();
    if (page && heroID_ != 0 && find("panel_HeroDetailInfo").isVisible()) page->showCost();
    const Ref<HeroAdvancePage> advance = advancePage_.lock();
    // After a change of hero the record can still be the empty Json set by showHero, until the
    // rank reply arrives.
    if (advance && isPageShown(5)) advance->updateAdvanceInfo(advanceUpdateInfo_, heroID_);
    if (const Ref<HeroTrainPage> train = trainPage_.lock(); train && isPageShown(4)) {
        train->updateHeroTrainInfo();
        train->refreshHeroTrainPoint();
        // Unlike the two calls before it, this one sends a request, so each change of the player's
        // values while page 4 is open costs a message to the server.
        train->refreshHeroTrainGodSkill();
    }
    updateTrainInfoRedDotDisplay();
    updateHeroLevelUpRedDotDisplay();
    updateEquipRedDotDisplay();
}

// The slots and the handbook do not depend on the detail panel, so they are refreshed before the
// early return. The equipment dot is not refreshed here; listen ties it to the notices of the hero
// bag.
void HeroView::onBagChanged() {
    updateOnboardHeroCardSlotRedDotDisplay();
    updateHandbookRedDot();
    if (!find("panel_HeroDetailInfo").isVisible()) return;
    updateHeroLevelUpRedDotDisplay();
    updateMagicRedDotDisplay();
    if (const Ref<HeroMagicPage> magic = magicPage_.lock(); magic && isPageShown(3))
        magic->updateHeroMagicInfo(heroID_);
    if (const Ref<HeroTrainPage> train = trainPage_.lock(); train && isPageShown(4))
        train->updateHeroTrainInfo();
    updateTrainInfoRedDotDisplay();
}

// Called each second by the timer from onOpen. It does nothing until a hero is chosen, and tells
// the portrait whether the detail panel is visible.
void HeroView::updateHeroReliveCountDownTime() {
    const Ref<HeroPortrait> portrait = portrait_.lock();
    if (portrait && heroID_ != 0)
        portrait->updateHeroReliveCountDownTime(find("panel_HeroDetailInfo").isVisible());
}
