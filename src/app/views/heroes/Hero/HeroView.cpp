#include "app/views/heroes/Hero/HeroView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/models/HeroCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/heroes/Hero/HeroAdvancePage.h"
#include "app/views/heroes/Hero/HeroCardArea.h"
#include "app/views/heroes/Hero/HeroCommonSkillView.h"
#include "app/views/heroes/Hero/HeroEquipPage.h"
#include "app/views/heroes/Hero/HeroLevelPage.h"
#include "app/views/heroes/Hero/HeroMagicPage.h"
#include "app/views/heroes/Hero/HeroOperateMenu.h"
#include "app/views/heroes/Hero/HeroPortrait.h"
#include "app/views/heroes/Hero/HeroRecycleDialog.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/heroes/Hero/HeroTrainPage.h"
#include "app/views/heroes/Hero/HeroUpgradePreview.h"
#include "app/views/heroes/Hero/HeroUpgradeResultView.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/world/roleSkill/ComboButton.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Player.h"

namespace {

constexpr const char* kRecruitGuide = "guide_heroRecruit";
constexpr int kJobFactor = 65536;
constexpr int kHandbookEntry = 4;
constexpr int kResultZ = 100;
constexpr int kSuccessZ = 200;
constexpr int kTopQuality = 6;
constexpr int kSlots = 3;

Ref<HeroManager> heroes() {
    return MainPlayerModel::getInstance().getHeroManager();
}

std::string slotName(int slot) {
    return fmt::format("Node_CardSlot{}", slot);
}

void requestAllRanks() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_RANK,
                             HERO_RANK_FUNCID::FUNC_UPDATE_MULTI_HEROS_RANK_INFO);
}

}  // namespace

HeroView::HeroView(std::optional<int> frame, std::optional<int> packed, int guideMode)
    : Window({.guides = {kRecruitGuide}, .guideViewName = "guide_HeroView"}),
      initFrameID_(frame),
      guideMode_(guideMode) {
    if (packed && *packed > 0) {
        initHeroJob_ = *packed / kJobFactor;
        isNeedGuide_ = *packed - initHeroJob_ * kJobFactor == 1;
    }
    if (frame && guideMode != 1) nFrameID_ = static_cast<HeroFrameID>(*frame);
}

void HeroView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    CommonViewBackground& frame = addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true, .pathTitle = "ui_hero_title.png"}, "csb/Hero/HeroView.csb", "view_bound"));
    View_Guide::registerGuideWidget_click(frame.closeButton(), kRecruitGuide, "btn_hero_close");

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

    Node& quick = levelPage_.lock()->quickButton();
    View_Guide::registerGuideWidget_click(quick, kRecruitGuide, "btn_hero_upgrade_onKey");
    if (guideMode_ == 2 || (isNeedGuide_ && initFrameID_ == toInt(HeroFrameID::LevelInfoFrame))) {
        isNeedGuide_ = false;
        View_Guide::bindGuideButton(quick);
    }

    chooseInitialHero();
    updateHandbookRedDot();
    every(1.0, guarded([this](double) { updateHeroReliveCountDownTime(); }));
    updateHeroReliveCountDownTime();
    if (nFrameID_ == HeroFrameID::CardInfoFrame) onHeroPictorialHandbookClicked();
    if (nFrameID_ == HeroFrameID::BagInfoFrame) onTabClicked(2);
    // The training page opens by its frame even while its tab is hidden.
    if (nFrameID_ == HeroFrameID::TraningInfoFrame) onTabClicked(4);
    if (nFrameID_ == HeroFrameID::MagicInfoFrame) onTabClicked(3);
    // The advance tab never shows, so a guide that points at it opens the page itself.
    if (nFrameID_ == HeroFrameID::advanceFrame ||
        (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::advanceFrame)))
        onTabClicked(5);
    if (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::MagicInfoFrame)) {
        if (const Ref<TabButton> tab = magicTab_.lock()) View_Guide::bindGuideButton(*tab);
    }
    if (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::BagInfoFrame)) {
        if (const Ref<TabButton> tab = equipTab_.lock()) View_Guide::bindGuideButton(*tab);
    }
    if (guideMode_ == 1 && initFrameID_ == toInt(HeroFrameID::TraningInfoFrame)) {
        if (const Ref<TabButton> tab = trainTab_.lock()) View_Guide::bindGuideButton(*tab);
    }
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
    onNet(SM_HEROCARDS_INFO, guarded([this] {
              updateOnboardHeroCardSlotDisplay();
              if (const Ref<HeroCardArea> cards = cards_.lock(); cards && cards->isVisible())
                  cards->refresh();
          }));
    onNet(SM_HEROCARD_UPDATE, &HeroView::onHeroCardUpdate);
    onNet<SM_HeroAbility>(SM_HERO_ABILITY, &HeroView::onHeroAbility);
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
                               if (page && notice.getHeroID() == heroID_ && heroID_ != 0) page->showHPMP();
                           }));
    onLocal<LM_HeroOnBoard>(LM_HERO_ON_BOARD, &HeroView::onHeroOnboard);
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
    onReply(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_MULTI_HEROS_RANK_INFO,
            guarded([this](const Json&) {
                updateOnboardHeroCardSlotRedDotDisplay();
                updateHeroLevelUpRedDotDisplay();
                updateOnboardHeroCardSlotDisplay();
            }));
}

void HeroView::buildSlots() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& node = find(slotName(slot));
        node.onClick(Sound::Click, guarded([this, slot] { onHeroCardSlotButtonClicked(slot); }));
        node.find<Label>("Text_Lock").setString(fmt::format("{}级解锁", HeroCardSlotOpenLevel[slot - 1]));
    }
    updateOnboardHeroCardSlotDisplay();
    updateOnboardHeroCardSlotRedDotDisplay();
    View_Guide::registerGuideWidget_click(find(slotName(2)), kRecruitGuide, "btn_hero_pos");
}

void HeroView::buildTabs() {
    Node& column = find("tab");
    float top = column.getContentSize().height - 16;
    for (const auto& [tag, title] : {std::pair{1, "等  级"}, std::pair{2, "装  备"}, std::pair{3, "技  能"},
                                     std::pair{4, "培  养"}, std::pair{5, "进  阶"}}) {
        TabButton& tab = column.add<TabButton>(TabButtonInfo{.style = 0, .title = title});
        tab.setTag(tag);
        tab.setName(fmt::format("tab_{}", tag));
        top -= tab.getContentSize().height + 4;
        tab.setPosition({2, top});
        tab.addClickEventListener(guarded([this, tag](TabButton&) { onTabClicked(tag); }), Sound::Tab);
        (tag == 1   ? levelTab_
         : tag == 2 ? equipTab_
         : tag == 3 ? magicTab_
         : tag == 4 ? trainTab_
                    : advanceTab_) = tab;
    }
    // Only a frame of the panel opens the advance page.
    advanceTab_.lock()->setVisible(false);
    trainTab_.lock()->setVisible(Model_ModuleSwitch::isOpen(Module_Switch_ID::HERO_TRAINNING));
    onTabClicked(1);
}

bool HeroView::isPageShown(int tag) const {
    return find(tag == 1   ? "Node_HeroLevelInfo"
                : tag == 2 ? "Node_HeroBagInfo"
                : tag == 3 ? "Node_HeroMagicInfo"
                : tag == 4 ? "Node_HeroTrainInfo"
                           : "Node_HeroAdvanceInfo")
        .isVisible();
}

void HeroView::requestRankInfo() {
    Json payload = Json::object();
    if (heroID_ != 0) payload.set("HeroID", heroID_);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_RANK, HERO_RANK_FUNCID::FUNC_UPDATE_HERO_RANK_INFO,
                             payload);
}

void HeroView::onRankInfo(const Json& info) {
    advanceUpdateInfo_ = info;
    updateOnboardHeroCardSlotDisplay();
    if (const Ref<HeroCardArea> cards = cards_.lock()) cards->redrawCards();
    // A record of a hero that is no longer shown draws nothing.
    const Ref<HeroAdvancePage> page = advancePage_.lock();
    if (page && info["HeroID"].asInt(heroID_) == heroID_) page->updateAdvanceInfo(info, heroID_);
}

void HeroView::onAdvanced(const Json& result) {
    requestAllRanks();
    addOverScreen(*this, HeroUpgradeResultView::ofAdvance(result), kResultZ);
    updateOnboardHeroCardSlotDisplay();
    updateHeroLevelUpRedDotDisplay();
    updateMagicRedDotDisplay();
}

void HeroView::onTabClicked(int tag) {
    for (const Weak<TabButton>& each : {levelTab_, equipTab_, magicTab_, trainTab_, advanceTab_}) {
        if (const Ref<TabButton> tab = each.lock()) {
            tab->setSelected(tab->getTag() == tag);
            tab->setTouchEnabled(tab->getTag() != tag);
        }
    }
    const Ref<HeroMagicPage> magic = magicPage_.lock();
    if (magic) magic->removeSkillDetailInfo();
    find("Node_HeroLevelInfo").setVisible(tag == 1);
    find("Node_HeroBagInfo").setVisible(tag == 2);
    find("Node_HeroMagicInfo").setVisible(tag == 3);
    find("Node_HeroTrainInfo").setVisible(tag == 4);
    find("Node_HeroAdvanceInfo").setVisible(tag == 5);
    if (tag == 2) {
        openEquipPage();
    } else if (tag == 4) {
        const Ref<HeroTrainPage> page = trainPage();
        page->updateHeroTrainInfo();
        page->refreshHeroTrainPoint();
        page->refreshHeroTrainGodSkill();
    } else if (tag == 5) {
        if (const Ref<HeroAdvancePage> page = advancePage_.lock()) page->clear();
        requestRankInfo();
    } else if (tag == 1) {
        if (const Ref<HeroLevelPage> page = levelPage_.lock()) page->updateHeroLevelInfo(heroID_);
    } else if (magic) {
        magic->updateHeroMagicInfo(heroID_);
    }
}

void HeroView::openEquipPage() {
    Ref<HeroEquipPage> page = equipPage_.lock();
    if (!page) {
        page = find("Node_HeroBagInfo").add<HeroEquipPage>();
        equipPage_ = page;
        updateEquipRedDotDisplay();
    }
    page->showFor(heroID_);
    doAction_schedule(true);
}

void HeroView::doAction_schedule(bool on) {
    bagTips_.cancel();
    if (!on) return;
    updateHeroBagTipsInfo();
    bagTips_ = every(2.0, guarded([this](double) { updateHeroBagTipsInfo(); }));
}

void HeroView::updateHeroBagTipsInfo() {
    const Ref<HeroEquipPage> page = equipPage_.lock();
    const Ref<TabButton> tab = equipTab_.lock();
    if (page && tab && tab->isVisible() && find("panel_HeroDetailInfo").isVisible())
        page->updateHeroBagTipsInfo();
}

Ref<HeroTrainPage> HeroView::trainPage() {
    Ref<HeroTrainPage> page = trainPage_.lock();
    if (page) return page;
    page = find("Node_HeroTrainInfo").add<HeroTrainPage>();
    page->setHero(heroID_);
    if (isNeedGuide_) {
        isNeedGuide_ = false;
        page->askForGuide();
    }
    trainPage_ = page;
    return page;
}

void HeroView::updateTrainInfoRedDotDisplay() {
    const Ref<TabButton> tab = trainTab_.lock();
    if (!tab) return;
    tab->setRedPointVisible(!View_Guide::isGuide() && find("panel_HeroDetailInfo").isVisible() &&
                            tab->isVisible() && heroID_ != 0 &&
                            HeroRedDots::checkSingleHeroCanTrain(heroID_));
}

void HeroView::onHeroTrainingInfo() {
    if (!find("panel_HeroDetailInfo").isVisible()) return;
    updateTrainInfoRedDotDisplay();
    const Ref<HeroTrainPage> page = trainPage_.lock();
    if (!page) return;
    if (isPageShown(4)) page->onHeroTrainingInfo();
    if (heroID_ == 0 || !page->takeSuccess()) return;
    AudioManager::getInstance().playSoundEffect("sound/CS7.mp3");
    if (const Ref<Node> success =
            createTimeline_autoRmoveSelf("csb/Animation/peiyangchengong/peiyangchengong.csb")) {
        Node& content = find("panel_content");
        content.addChild(success, kSuccessZ).setPosition(content.getContentSize().center());
    }
}

void HeroView::onTrainConfigState(const Json& state) {
    const Ref<HeroTrainPage> page = trainPage_.lock();
    if (!page) return;
    page->updateTrainGodSkillData(MainPlayerModelEx::getInstance().heroes().getHeroTrainConfigInfo(), state);
    page->refreshHeroTrainPoint();
}

void HeroView::showHeroTrainPreview(const Json& reply) {
    const Json first = reply["info1"], second = reply["info2"];
    if (second.absent() || heroID_ == 0) return;
    if (first["HeroID"].asInt() != heroID_ && second["HeroID"].asInt() != heroID_) return;
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroCardInfo> card =
        manager ? manager->getHeroCardInfoWithHeroID(first["HeroID"].asInt()) : nullptr;
    if (!card || !second.has("HeroTrainingLv")) return;
    if (card->getQuality() < kTopQuality) {
        addOverScreen(*this, make<HeroUpgradePreview>(reply), kResultZ);
    } else {
        showHeroTrainPreview2(reply);
    }
}

bool HeroView::showHeroTrainPreview2(const Json& reply) {
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability =
        manager ? manager->getHeroAbilityWithHeroID(reply["info1"]["HeroID"].asInt()) : nullptr;
    if (!ability) return false;
    Ref<Node> panel = trainPreview_.lock();
    if (!panel) {
        Node& content = find("panel_content");
        Node& made = content.addLayout("csb/Hero/HeroTrainPreview.csb", kResultZ);
        // The shade covers the whole screen, and a tap on it or on the body hides the preview.
        Node& shade = made.find("img_bg");
        shade.setContentSize(getContentSize());
        shade.setPosition(content.convertToNodeSpace({0, 0}));
        for (const char* part : {"img_bg", "Panel_Body"}) {
            made.find(part).onClick(guarded([this] {
                if (const Ref<Node> shown = trainPreview_.lock()) shown->setVisible(false);
            }));
        }
        trainPreview_ = made;
        panel = made;
    }
    panel->setVisible(true);
    panel->find<Label>("Text_TrainLevel")
        .setString(fmt::format("{}级", reply["info2"]["HeroTrainingLv"].asInt()));
    HeroUpgradePreview::setHeroAbility(panel->find("Panel_Ability"), reply, ability->getJob());
    return true;
}

void HeroView::updateEquipRedDotDisplay() {
    const Ref<TabButton> tab = equipTab_.lock();
    if (!tab) return;
    if (View_Guide::isGuide()) return tab->setRedPointVisible(false);
    const bool shown = find("panel_HeroDetailInfo").isVisible() && tab->isVisible() && heroID_ != 0 &&
                       HeroRedDots::checkSingleHeroCanEquip(heroID_);
    tab->setRedPointVisible(shown);
    if (const Ref<HeroEquipPage> page = equipPage_.lock()) page->showOneKeyRedDot(shown);
}

void HeroView::updateMagicRedDotDisplay() {
    const Ref<TabButton> tab = magicTab_.lock();
    const Ref<HeroMagicPage> magic = magicPage_.lock();
    if (tab && magic) tab->setRedPointVisible(magic->hasRedDot(heroID_));
}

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
        node.find("img_selFrame").setVisible(card && slot == curChooseHeroOnboardIndex_ && heroID_ != 0);
        Label& rank = node.find<Label>("Text_RankLv");
        Label& level = node.find<Label>("Text_HeroLevel");
        rank.setVisible(card && card->getRankLv() != 0);
        level.setVisible(card && card->getLevel() > 1);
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
        if (stop) return;
        dot.setVisible(shown);
    }
}

void HeroView::updateHeroLevelUpRedDotDisplay() {
    const Ref<TabButton> tab = levelTab_.lock();
    if (!tab) return;
    const bool onSlot = std::ranges::find(slotHeroes_, heroID_) != slotHeroes_.end();
    tab->setRedPointVisible(find("panel_HeroDetailInfo").isVisible() && heroID_ != 0 && onSlot &&
                            HeroRedDots::canLevelUp(heroID_));
}

void HeroView::updateHandbookRedDot() {
    find("Button_PictorialHandbook")
        .find("img_hasNew")
        .setVisible(!View_Guide::isGuide() && HeroRedDots::isHaveHeroCanRecruit());
}

void HeroView::chooseInitialHero() {
    const Ref<HeroManager> manager = heroes();
    const int called = manager ? manager->getCurCalledHeroID() : 0;
    int chosen = 0;
    if (initHeroJob_ != 0) {
        if (initHeroJob_ >= 1 && initHeroJob_ <= kSlots && slotHeroes_[initHeroJob_ - 1] != 0)
            chosen = initHeroJob_;
    } else {
        for (const int slot : {2, 3, 1}) {
            const int hero = slotHeroes_[slot - 1];
            if (chosen == 0 && hero != 0 && (called == 0 || hero == called)) chosen = slot;
        }
    }
    if (chosen != 0) setFirstTab(chosen);
    showHero(chosen != 0 ? slotHeroes_[chosen - 1] : 0);
}

void HeroView::setFirstTab(int index) {
    if (index > 0) curChooseHeroOnboardIndex_ = index;
    for (int slot = 1; slot <= kSlots; ++slot)
        find(slotName(slot)).find("img_selFrame").setVisible(slot == index && slotHeroes_[slot - 1] != 0);
    if (const Ref<HeroCardArea> cards = cards_.lock()) cards->setChosenSlot(curChooseHeroOnboardIndex_);
}

void HeroView::showDetailPanel(bool shown) {
    find("panel_HeroDetailInfo").setVisible(shown);
    if (shown) {
        hideCommonSkills();
        find("tab").setVisible(true);
    }
    if (const Ref<HeroCardArea> cards = cards_.lock(); cards && shown) cards->setVisible(false);
}

void HeroView::showHero(int heroID) {
    if (heroID != heroID_) {
        // The rank record of the former hero goes, and the page asks for the new one's.
        advanceUpdateInfo_ = Json();
        if (const Ref<HeroAdvancePage> page = advancePage_.lock()) page->clear();
    }
    const bool another = heroID != heroID_;
    heroID_ = heroID;
    if (another && isPageShown(5)) requestRankInfo();
    showDetailPanel(true);
    if (const Ref<HeroPortrait> portrait = portrait_.lock()) portrait->updateHeroAvatarInfo(heroID);
    if (const Ref<HeroLevelPage> page = levelPage_.lock()) page->updateHeroLevelInfo(heroID);
    if (const Ref<HeroMagicPage> magic = magicPage_.lock(); magic && isPageShown(3))
        magic->updateHeroMagicInfo(heroID);
    if (const Ref<HeroEquipPage> equip = equipPage_.lock()) equip->setHero(heroID);
    if (const Ref<HeroTrainPage> train = trainPage_.lock()) {
        train->setHero(heroID);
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

void HeroView::onHeroCardSlotButtonClicked(int slot) {
    const int hero = slotHeroes_[slot - 1];
    if (hero == 0) return;
    setFirstTab(slot);
    if (hero == heroID_ && find("panel_HeroDetailInfo").isVisible()) return;
    // Another hero starts on the level page.
    showHero(hero);
    onTabClicked(1);
}

void HeroView::onBtnHeroCommonSkillClicked() {
    AudioManager::getInstance().playSoundEffect("sound/104.mp3");
    Ref<HeroCommonSkillView> panel = commonSkills_.lock();
    if (panel && panel->isVisible()) return;
    showHero(0);
    find("panel_HeroDetailInfo").setVisible(false);
    find("tab").setVisible(false);
    if (const Ref<HeroCardArea> cards = cards_.lock()) cards->setVisible(false);
    setFirstTab(0);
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

void HeroView::onHeroPictorialHandbookClicked() {
    const Ref<HeroCardArea> cards = cards_.lock();
    if (!cards) return;
    hideCommonSkills();
    if (cards->isHandbookShown()) return cards->setCardTab(true);
    setFirstTab(kHandbookEntry);
    find("panel_HeroDetailInfo").setVisible(false);
    cards->showHandbook();
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_HEROCARDLIST);
}

void HeroView::showSlotHero(int slot) {
    const Ref<HeroCardArea> cards = cards_.lock();
    if (!cards) return;
    hideCommonSkills();
    find("panel_HeroDetailInfo").setVisible(false);
    cards->showChooser(slot);
}

void HeroView::onHeroOperateButtonClicked() {
    if (const Ref<Node> open = operateMenu_.lock()) return open->removeFromParent();
    if (heroID_ == 0) return;
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    const auto menu = make<HeroOperateMenu>(heroID_, find("Button_HeroOperate"),
                                            guarded([this](int slot) { showSlotHero(slot); }));
    addOverScreen(*this, menu);
    operateMenu_ = *menu;
}

void HeroView::onHeroRecycleButtonClicked() const {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    if (heroID_ == 0) return;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_RECYCLE_HERO,
                             Json::object({{"heroid", heroID_}}));
}

void HeroView::onRecvQueryRecycleHero(const SM_HeroQueryRecycle& reply) {
    HeroRecycleDialog::showRecycleView(*this, reply.getHeroID(), reply.getRecycleInfo());
}

void HeroView::onHeroUpgradeACK(const Ref<SM_HeroAckUpgrade>& result) {
    addOverScreen(*this, HeroUpgradeResultView::ofUpgrade(*result), kResultZ);
}

void HeroView::onHeroAbility(const SM_HeroAbility& message) {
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

void HeroView::onHeroOfShownHero(int heroID) {
    if (!find("panel_HeroDetailInfo").isVisible() || heroID != heroID_ || heroID_ == 0) return;
    if (const Ref<HeroPortrait> portrait = portrait_.lock()) portrait->updateHeroAvatarInfo(heroID_);
}

void HeroView::onHeroOnboard(const LM_HeroOnBoard& notice) {
    updateOnboardHeroCardSlotDisplay();
    updateOnboardHeroCardSlotRedDotDisplay();
    requestAllRanks();
    if (notice.getReadyIdx() != curChooseHeroOnboardIndex_) return;
    // The page that shows follows the new hero, so that nothing keeps the former one.
    showHero(notice.getHeroID());
    setFirstTab(curChooseHeroOnboardIndex_);
}

void HeroView::onHeroRest() {
    updateOnboardHeroCardSlotDisplay();
    updateOnboardHeroCardSlotRedDotDisplay();
    requestAllRanks();
    if (find("panel_HeroDetailInfo").isVisible()) showHero(0);
}

void HeroView::onHeroCardUpdate() {
    if (const Ref<HeroCardArea> cards = cards_.lock()) {
        cards->showHandbookTexts();
        cards->refresh();
    }
    updateOnboardHeroCardSlotDisplay();
    updateHandbookRedDot();
    if (heroID_ != 0 && find("panel_HeroDetailInfo").isVisible()) {
        if (const Ref<HeroPortrait> portrait = portrait_.lock()) portrait->updateHeroAvatarInfo(heroID_);
    }
}

void HeroView::onIntValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    updateOnboardHeroCardSlotRedDotDisplay();
    if (change.getType() == IntValueType::INTVALUE_SELECTED_HEROID && heroID_ != 0) {
        if (const Ref<HeroPortrait> portrait = portrait_.lock())
            portrait->updateHeroReliveCountDownTime(true);
    }
    const Ref<HeroLevelPage> page = levelPage_.lock();
    if (page && heroID_ != 0 && find("panel_HeroDetailInfo").isVisible()) page->showCost();
    const Ref<HeroAdvancePage> advance = advancePage_.lock();
    if (advance && isPageShown(5)) advance->updateAdvanceInfo(advanceUpdateInfo_, heroID_);
    if (const Ref<HeroTrainPage> train = trainPage_.lock(); train && isPageShown(4)) {
        train->updateHeroTrainInfo();
        train->refreshHeroTrainPoint();
        train->refreshHeroTrainGodSkill();
    }
    updateTrainInfoRedDotDisplay();
    updateHeroLevelUpRedDotDisplay();
    updateEquipRedDotDisplay();
}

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

void HeroView::updateHeroReliveCountDownTime() {
    const Ref<HeroPortrait> portrait = portrait_.lock();
    if (portrait && heroID_ != 0)
        portrait->updateHeroReliveCountDownTime(find("panel_HeroDetailInfo").isVisible());
}
