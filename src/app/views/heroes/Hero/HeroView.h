#pragma once

#include <array>
#include <optional>

#include "app/views/stage/Window.h"
#include "protocol/FrameID.h"

class HeroAdvancePage;
class HeroCardArea;
class HeroCommonSkillView;
class HeroEquipPage;
class HeroLevelPage;
class HeroMagicPage;
class HeroPortrait;
class HeroTrainPage;
class LM_HeroOnBoard;
class SM_HeroAbility;
class SM_HeroAckUpgrade;
class SM_HeroQueryRecycle;
class SM_IntValueChanged;
class TabButton;

/// The hero screen: the three slots of the line-up and the handbook at the left; at the right the shown hero,
/// with its portrait side and the level page, or the cards. A thin owner of the pages, which keeps the
/// choice: the shown hero, the chosen entry of the left column and the page. Beside this file's opening,
/// listening and shown hero, its parts stand in files of their own: HeroViewLineUp (slots, handbook and god
/// skills), HeroViewTabs (the tabs, the level and skills pages), HeroViewEquipment, HeroViewTraining,
/// HeroViewAdvance and HeroViewOperations.
class HeroView : public Window {
public:
    /// `packed` is job × 65536 + guide flag: the job's slot is chosen, and a remainder of 1 asks for a hint.
    HeroView(std::optional<int> frame = {}, std::optional<int> packed = {}, int guideMode = 0);

    /// The shown hero, 0 for none.
    int shownHero() const { return heroID_; }
    int chosenEntry() const { return curChooseHeroOnboardIndex_; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    void listen();
    void buildSlots();
    void buildTabs();
    /// Shows one page of the detail panel: 1 level, 2 equipment, 3 skills, 4 training, 5 advance.
    void onTabClicked(int tag);
    /// The equipment page, built on its first opening.
    void openEquipPage();
    /// Every two seconds, while the detail panel shows a hero: the marks of the hero bag.
    void doAction_schedule(bool on);
    void updateHeroBagTipsInfo();
    void updateEquipRedDotDisplay();
    void updateTrainInfoRedDotDisplay();
    /// Builds the training page on its first drawing.
    Ref<HeroTrainPage> trainPage();
    void onHeroTrainingInfo();
    void onTrainConfigState(const Json& state);
    void showHeroTrainPreview(const Json& reply);
    /// The preview of a hero of the highest quality, built once into the content area; false without the
    /// hero's ability record.
    bool showHeroTrainPreview2(const Json& reply);
    bool isPageShown(int tag) const;
    void updateMagicRedDotDisplay();
    void requestRankInfo();
    void onRankInfo(const Json& info);
    void onAdvanced(const Json& result);
    void chooseInitialHero();
    void setFirstTab(int index);
    /// The looping mark beside the handbook or god-skills button, whichever is chosen.
    void showButtonMark(const Node& button);
    /// Shows the detail panel with this hero on its level page; 0 for none.
    void showHero(int heroID);
    void showDetailPanel(bool shown);
    void updateOnboardHeroCardSlotDisplay();
    void updateOnboardHeroCardSlotRedDotDisplay();
    void updateHeroLevelUpRedDotDisplay();
    void updateHandbookRedDot();
    void updateHeroReliveCountDownTime();

    void onHeroCardSlotButtonClicked(int slot);
    void onHeroPictorialHandbookClicked();
    /// The god skills take the place of the detail panel, and no hero is shown.
    void onBtnHeroCommonSkillClicked();
    void hideCommonSkills();
    void showSlotHero(int slot);
    void showCardArea();
    void onHeroOperateButtonClicked();
    void onHeroRecycleButtonClicked() const;
    void onRecvQueryRecycleHero(const SM_HeroQueryRecycle& reply);
    void onHeroUpgradeACK(const Ref<SM_HeroAckUpgrade>& result);
    void onHeroAbility(const SM_HeroAbility& message);
    void onHeroOnboard(const LM_HeroOnBoard& notice);
    void onHeroRest();
    void onHeroCardUpdate();
    void onIntValueChanged(const SM_IntValueChanged& change);
    void onBagChanged();
    void onHeroOfShownHero(int heroID);

    std::optional<int> initFrameID_;
    HeroFrameID nFrameID_ = HeroFrameID::LevelInfoFrame;
    int guideMode_ = 0;
    int initHeroJob_ = 0;
    bool isNeedGuide_ = false;
    int curChooseHeroOnboardIndex_ = 1;
    int heroID_ = 0;
    std::array<int, 3> slotHeroes_{};
    Weak<Node> buttonMark_;
    Weak<HeroPortrait> portrait_;
    Weak<HeroLevelPage> levelPage_;
    Weak<HeroEquipPage> equipPage_;
    Weak<HeroTrainPage> trainPage_;
    Weak<Node> trainPreview_;
    Weak<HeroCommonSkillView> commonSkills_;
    Handle bagTips_;
    Weak<HeroMagicPage> magicPage_;
    Weak<HeroAdvancePage> advancePage_;
    /// The last rank record, of the hero that it names.
    Json advanceUpdateInfo_;
    Weak<HeroCardArea> cards_;
    Weak<TabButton> levelTab_;
    Weak<TabButton> equipTab_;
    Weak<TabButton> trainTab_;
    Weak<TabButton> magicTab_;
    Weak<TabButton> advanceTab_;
    Weak<Node> operateMenu_;
};
