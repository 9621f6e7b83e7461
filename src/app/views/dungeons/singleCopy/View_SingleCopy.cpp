/*
 * Sets up the dungeon screen and passes the controller's calls on to its four pages. onOpen
 * registers the screen with the controller, loads the layout, builds the pages and then sends the
 * first queries; the answers come back through the overridden onRefresh, onRecv and doAction
 * methods, which hand them to the page concerned. What the pages share stays here: the tabs, the
 * stamina and key counters, the hot marks, and the static helpers that fill a card. onClose undoes
 * the registration and drops the pages, so the calls that forward to them belong between the two.
 */
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Game_UserDefault.h"
#include "app/conf/Conf.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/dungeons/singleCopy/SingleCopyAbyssTab.h"
#include "app/views/dungeons/singleCopy/SingleCopyCards.h"
#include "app/views/dungeons/singleCopy/SingleCopyChapterList.h"
#include "app/views/dungeons/singleCopy/SingleCopyStagePanel.h"
#include "app/views/dungeons/singleCopy/SingleCopyStarPanel.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Text.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "core/player/HeroManager.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/NetMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Player.h"

namespace {

/// The heroes of the line-up.
std::vector<Ref<HeroCardInfo>> onboardHeroes() {
    // Stays empty when there is no hero manager, which makes the four level getters below return
    // 0.
    std::vector<Ref<HeroCardInfo>> heroes;
    if (const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager()) {
        for (const auto& [slot, card] : manager->getOnboardHeroCardMap()) heroes.push_back(card);
    }
    return heroes;
}

// A hero without a training record, or a missing manager, counts as level 0.
int trainingLevelOf(const HeroCardInfo& hero) {
    const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager();
    const Ref<SM_HeroTrainingInfo> training =
        manager ? manager->getHeroTrainingInfoWithHeroID(hero.getHeroID()) : nullptr;
    return training ? training->getCurTrainingLevel() : 0;
}

// The unmet text goes into lockLv, and before, the needed level and after are joined in lockLv2.
// Kind 1 with level 30 reads "角色等级" and "升至30级".
struct RequirementText {
    const char* unmet;
    const char* before;
    const char* after;
};

/// By requirement kind, from 1.
constexpr RequirementText kRequirementTexts[] = {
    {"角色等级", "升至", "级"},       {"任一上阵英雄", "达到", "级"},       {"任一上阵英雄", "培养至", "级"},
    {"上阵英雄总等级", "达到", "级"}, {"上阵英雄总培养", "等级达到", "级"},
};

}  // namespace

using namespace singleCopyCard;

View_SingleCopy::~View_SingleCopy() = default;

// A frame id of 0 means the same as none, while a missing last target is stored as 0.
View_SingleCopy::View_SingleCopy(std::optional<int> frameID, bool hard, std::optional<int> lastTarget)
    : Window({.guides = {"guide_singleCopy"}, .guideViewName = "guide_SingleCopyView"}),
      willOpenFrameID_(frameID && *frameID != 0 ? frameID : std::nullopt),
      willOpenFrameModel_(hard),
      lastTargetID_(lastTarget.value_or(0)) {
    setName("View_SingleCopy");
}

Ref<View_SingleCopy> View_SingleCopy::create(std::optional<int> frameID, bool hard,
                                             std::optional<int> lastTarget) {
    return make<View_SingleCopy>(frameID, hard, lastTarget);
}

// Compares the player's measure for the record's kind with its needlv and writes both lock labels.
// A met requirement does not mean the card is open: the second label then names the other
// condition, passing the previous chapter or stage.
bool View_SingleCopy::fillRequirement(Node& card, const Json& record, bool chapter,
                                      const SingleCopy_Controller& ctrl) {
    const int kind = record["needlvtype"].asInt();
    const std::optional<int> measure = ctrl.measureOf(kind);
    // A kind without a measure asks for nothing, so the labels are cleared and it counts as met.
    if (!measure) {
        setText(card, "lockLv", "");
        setText(card, "lockLv2", "");
        return true;
    }
    const int needlv = record["needlv"].asInt();
    // Reaching the level exactly is enough.
    const bool met = *measure >= needlv;
    // Kinds count from 1 and the table from 0. A new kind that measureOf answers needs its own row
    // here, or this reads past the end.
    const RequirementText& texts = kRequirementTexts[kind - 1];
    setText(card, "lockLv", met ? "" : texts.unmet);
    setText(card, "lockLv2",
            met ? (chapter ? "需通关上章节" : "需通过上一关")
                : fmt::format("{}{}{}", texts.before, needlv, texts.after));
    return met;
}

void View_SingleCopy::updateIndexInfo(Node& card, int chapter) {
    setPicture(card, "img_title", fmt::format("ui_single_maincopy_name_{}.png", chapter));
    setText(card, "m_num", fmt::format("第{}章", chapter));
}

// Swaps the two info nodes and greys the base, leaving touch alone; updateLockInfoEx is the one
// that also disables the card.
void View_SingleCopy::updateLockInfo(Node& card, bool locked) {
    setShown(card, "lockInfo", locked);
    setShown(card, "unlockInfo", !locked);
    // A chapter's star stands with its total or not at all: the first opening of a session is sent none.
    const auto* total = card.tryFind<Label>("txtStar");
    setShown(card, "starInfo", !locked && (!total || !total->getString().empty()));
    if (Node* base = card.tryFind<Node>("baseInfo")) imageView_setGray(*base, locked);
}

// The highest single level, not the sum: heroes at 30 and 45 give 45 here and 75 from
// getMyHeroTotalLevel.
int View_SingleCopy::getMyHeroLevel() const {
    int best = 0;
    for (const auto& hero : onboardHeroes()) best = std::max(best, hero->getLevel());
    return best;
}

// Starts from 0, so a line-up with no training at all gives 0.
int View_SingleCopy::getMyHeroTrainLevel() const {
    int best = 0;
    for (const auto& hero : onboardHeroes()) best = std::max(best, trainingLevelOf(*hero));
    return best;
}

int View_SingleCopy::getMyHeroTotalLevel() const {
    int total = 0;
    for (const auto& hero : onboardHeroes()) total += hero->getLevel();
    return total;
}

// Adds up training levels, to which untrained heroes contribute nothing.
int View_SingleCopy::getMyHeroTotalTrainLevel() const {
    int total = 0;
    for (const auto& hero : onboardHeroes()) total += trainingLevelOf(*hero);
    return total;
}

void View_SingleCopy::onOpen() {
    // Comes before everything else because the pages reach the controller through controller(),
    // which dereferences this pointer without a check.
    ctrl_ = &SingleCopy_Controller::getInstance();
    ctrl_->addNotifyWidget(this);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &View_SingleCopy::onIntValueChanged);
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");

    // The layout has to be in place before the first find below, and before the pages are built,
    // since the star panel looks up its nodes in its constructor.
    addLayout("csb/singleCopy/SC_Dialog.csb");
    find("btn_close").onClick("sound/113.mp3", guarded([this] { close(); }));
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    for (const char* counter : {"panel_content/myRes/btn_res", "panel_content_hard/img_res/btn_res"})
        find(counter).onClick(Sound::Click, unowned([] { SingleCopy_Controller::postMsg_buyPhysical(); }));
    find("img_res_key/btn_res").onClick(Sound::Click, unowned([] {
                                            SingleCopy_Controller::postMsg_buyInvivation();
                                        }));
    // Both counters are filled once by hand here; after that, the network handlers keep them up to
    // date.
    showPhysical(MainPlayerModel::getInstance().getPhysicalPoint());
    showInvitations();
    // A removed item is no longer in the bag to be asked about, so every bag message recounts the keys.
    for (const ServerMsgID bagMessage : {NetMsgID::SM_BAGITEM_ADD, NetMsgID::SM_BAGITEM_DEL,
                                         NetMsgID::SM_ITEM_UPDATE, NetMsgID::SM_ITEM_CHANGE})
        onNet(bagMessage, guarded(&View_SingleCopy::showInvitations));
    find("tab_normal").onClick(Sound::Click, guarded([this] { chooseTab(false); }));
    find("tab_hard").onClick(Sound::Click, guarded([this] { chooseTab(true); }));
    // The tables give a long text's lines joined.
    find<Label>("lab_hard_desc").setString(conf()["singleCopy_hard"]["desc_1"].asText());

    // Built before the queries at the end of this method, since the answers are drawn through
    // these pages.
    chapters_ = make<SingleCopyChapterList>(*this);
    stagePanel_ = make<SingleCopyStagePanel>(*this);
    starPanel_ = make<SingleCopyStarPanel>(*this);
    abyss_ = make<SingleCopyAbyssTab>(*this);
    // Starts on the chapter row with the stage panel hidden, then on the tab the caller asked for.
    doAction_switchPanel(0);
    chooseTab(willOpenFrameModel_);

    ctrl_->postMsg_query_baseInfo();
    SingleCopy_Controller::postMsg_query_AllMainHardCopyInfos();
    ctrl_->postMsg_query_lastMainCopyID();
}

// Can run without a completed onOpen: a missing chapter list or controller is skipped.
void View_SingleCopy::onClose() {
    // Halted first, while the controller and the other pages still exist.
    if (chapters_) chapters_->stop();
    if (!ctrl_) return;
    // A newer screen that took the controller over keeps it.
    const bool registered = ctrl_->isNotifyWidget(this);
    // isNotifyWidget has to be asked before this call, as afterwards this screen is no longer
    // registered.
    ctrl_->removeNotifyWidget(this);
    // The instance is released only if this screen was still the registered one and the current
    // instance is the one held here. Without the second test a newer controller could be released
    // by an older screen.
    if (registered && SingleCopy_Controller::instance() == ctrl_.get())
        SingleCopy_Controller::releaseInstance();
    // With the references cleared, isAnimating answers false and shownStage answers none after
    // closing.
    ctrl_ = nullptr;
    chapters_ = nullptr;
    stagePanel_ = nullptr;
    starPanel_ = nullptr;
    abyss_ = nullptr;
}

// The normal and the hard tab have a counter each. Both are written, so switching tabs needs no
// redraw.
void View_SingleCopy::showPhysical(int value) {
    const std::string text = fmt::format("{}/{}", value, SingleCopy_Controller::kMaxPhysical);
    setText(find("panel_content/myRes"), "res_count", text);
    setText(find("panel_content_hard/img_res"), "res_count", text);
}

// Recounts the whole bag instead of adjusting the shown number, so it can be called after any bag
// message.
void View_SingleCopy::showInvitations() {
    const int owned =
        MainPlayerModel::getInstance().getBagItemTotalCnt(SingleCopy_Controller::kInvitationItem);
    setText(find("img_res_key"), "res_count", std::to_string(owned));
}

// The chosen tab stops taking touches, so tapping it again does nothing, and it is raised to 100
// over the other's 50 so that it lies on top where they overlap.
void View_SingleCopy::chooseTab(bool hard) {
    for (const auto& [name, chosen] : {std::pair{"tab_normal", !hard}, std::pair{"tab_hard", hard}}) {
        Node& tab = find(name);
        tab.setTouchEnabled(!chosen);
        tab.setLocalZOrder(chosen ? 100 : 50);
        setShown(tab, "seled", chosen);
        setShown(tab, "unsel", !chosen);
    }
    find("panel_content").setVisible(!hard);
    find("panel_content_hard").setVisible(hard);
}

void View_SingleCopy::onIntValueChanged(const SM_IntValueChanged& change) {
    // The message may concern another object or another value; just this player's stamina goes
    // further.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_PHYSICALPOINT) return;
    showPhysical(static_cast<int>(change.getValue()));
    // The abyss page is drawn again from the list the controller already holds. Before the first
    // such list there is nothing to draw.
    if (ctrl_->allChgInfo_hard().present()) onRefresh_mainCopy_hardInfo(ctrl_->allChgInfo_hard());
}

// Tests the page first, so it may be asked before onOpen or after onClose.
bool View_SingleCopy::isAnimating() const {
    return chapters_ && chapters_->isAnimating();
}

std::optional<int> View_SingleCopy::shownStage() const {
    return stagePanel_ ? stagePanel_->shownStage() : std::nullopt;
}

// The cards come before the hot point request because its reply, in doAction_showHotPoint, sets
// marks on cards that must already exist.
void View_SingleCopy::createItem_mainCopy_baseinfo() {
    chapters_->createCards();
    abyss_->createCards();
    SingleCopy_Controller::postMsg_hotPoint();
}

void View_SingleCopy::open_mainCopy(int tag, bool animate) {
    chapters_->open(tag, animate);
}

void View_SingleCopy::onRefresh_subCopy_info_inMainCopy(int chapter, int copyid) {
    chapters_->refreshStage(chapter, copyid);
}

// A locked stage is ignored and the chapter row stays. For an open one the panel is brought up and
// then forced to this stage, since an unforced refresh would redraw the stage it showed before.
void View_SingleCopy::doAction_HitSubCopyPanel(int copyid) {
    if (ctrl_->isLockSubCopyBySubCopyID(copyid)) return;
    doAction_switchPanel(1);
    stagePanel_->refresh(copyid, true);
}

void View_SingleCopy::onRefresh_subCopy_info(int copyid, bool force) {
    stagePanel_->refresh(copyid, force);
}

void View_SingleCopy::onRefresh_mainCopy_info(int chapter) {
    // Without the player's record for the chapter there are no stars to show, on the bar or on the
    // chapter's card.
    if (!ctrl_->hasUserMainCopy(chapter)) return;
    starPanel_->draw(chapter);
    chapters_->refreshStars(chapter);
}

// Unlike updateLockInfo it leaves starInfo alone and turns off both the card and its open button,
// so a locked card cannot be tapped.
void View_SingleCopy::updateLockInfoEx(Node& card, bool locked) {
    setShown(card, "lockInfo", locked);
    setShown(card, "unlockInfo", !locked);
    if (Node* base = card.tryFind<Node>("baseInfo")) imageView_setGray(*base, locked);
    card.setEnabled(!locked);
    if (auto* open = card.tryFind<Button>("unlockInfo/btn_open")) open->setEnabled(!locked);
}

void View_SingleCopy::onRefresh_mainCopy_hardInfo(const Json& list) {
    abyss_->refresh(list);
}

void View_SingleCopy::setTipsInfo(std::string text) {
    showTip(std::move(text));
}

// Confirming posts a local message that opens the shop with itemID as its frame, and
// isCloseOtherDlg false asks for the other dialogs to stay open.
void View_SingleCopy::setGotoShopViewDialog(std::string text, int itemID) {
    MessageBoxView::showMessageBoxView(
        {.text = std::move(text), .buttonsInfo = cancelAndConfirm(unowned([itemID] {
                                      postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                                                 Json::object({{"isCloseOtherDlg", false},
                                                               {"panelID", PanelID::ShopPanel},
                                                               {"frameID", itemID}}));
                                  }))});
}

void View_SingleCopy::buyPhysicalDialog(std::string text) {
    MessageBoxView::showMessageBoxView(
        {.text = std::move(text),
         .buttonsInfo = cancelAndConfirm(unowned([] { SingleCopy_Controller::postMsg_buyPhysical(); }))});
}

void View_SingleCopy::open_subHardCopyDialogEx(int chapter) {
    abyss_->openChapterDialog(chapter);
}

void View_SingleCopy::open_subHardCopyDialog(int copyid) {
    abyss_->openStageDialog(copyid);
}

void View_SingleCopy::onRecv_allcopyStarInfo(const Json& list) {
    chapters_->showStarCounts(list);
}

// Goes over the configured chapters, not the reply, so that chapters missing from the list have
// their mark cleared. With hotinfo1 holding 2 and 5, those two cards and the normal tab are marked
// and the other normal cards are not.
void View_SingleCopy::doAction_showHotPoint(const Json& reply) {
    if (!SingleCopy_Controller::hasConfiguration()) return;
    for (const auto& [key, tab, hard] :
         {std::tuple{"hotinfo1", "tab_normal", false}, {"hotinfo2", "tab_hard", true}}) {
        const Json hotList = reply[key];
        bool any = false;
        // If the list is not an array, the cards keep their marks and just the tab's is switched
        // off.
        if (hotList.isArray()) {
            for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
                bool hot = false;
                for (const Json chapter : hotList) hot = hot || chapter.asInt() == k;
                // Counted before the card is looked up, so a hot chapter marks its tab even when
                // it has no card.
                any = any || hot;
                if (Node* card = hard ? abyss_->card(k) : chapters_->chapterCard(k))
                    setShown(*card, "img_hasNew_1", hot);
            }
        }
        setShown(find(tab), "img_hasNew_1", any);
    }
}

// Shows contents under a button whose name and state come from the caller. An item without a num
// counts as one, and no callback is set for the button.
void View_SingleCopy::doAction_showBoxItems(const Json& items, const Json& button) {
    RewardShowAction action{.name = button["name"].asText(), .enabled = button["enabled"].asBool()};
    for (const Json item : items)
        action.propsList.push_back(Prize{.id = item["idx"].asInt(), .num = item["num"].asInt64(1)});
    UIRootView::addCommonRewardView(make<CommonRewardShowView>(std::move(action)));
}

void View_SingleCopy::doAction_autoOpen(int chapter, std::optional<int> copyid) {
    chapters_->autoOpen(chapter, copyid);
}

void View_SingleCopy::doAction_autoOpenHard(int chapter, bool openDialog) {
    abyss_->autoOpen(chapter, openDialog);
}

// Panel 0 is the chapter row and 1 the stage panel; any other number would hide both.
void View_SingleCopy::doAction_switchPanel(int panel) {
    find("panel_content/panel_mainCopy").setVisible(panel == 0);
    find("panel_subCopy").setVisible(panel == 1);
}
