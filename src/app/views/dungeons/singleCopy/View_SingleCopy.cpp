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

constexpr std::string_view kTapHint = "csb/Animation/dianjiyindao/dianjiyindao.csb";
constexpr std::string_view kTapHintName = "tapHint";
constexpr int kCardZ = 2;
constexpr int kBoxes = 3;
constexpr int kDialogZ = 200;
constexpr float kPropSide = 80;
constexpr std::string_view kTipsSeen = "showSingleCopyTips";
constexpr float kTipGap = 4;
constexpr std::string_view kBoxEffects[] = {
    "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangA_UI.csb",
    "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangB_UI.csb",
    "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangC_UI.csb",
};

/// A chapter's stage row: it widens to the width of its cards as it unfolds.
class StageRow : public Node {
public:
    float targetWidth = View_SingleCopy::kCardGap;
};

void playSound(std::string_view sound) {
    AudioManager::getInstance().playSoundEffect(sound);
}

void setText(Node& card, std::string_view name, std::string_view text) {
    if (auto* label = card.tryFind<Label>(name)) label->setString(std::string(text));
}

void setPicture(Node& card, std::string_view name, const std::string& picture) {
    if (auto* sprite = card.tryFind<Sprite>(name)) {
        sprite->setPicture(picture);
        sprite->useNaturalSize();
    }
}

void setShown(Node& card, std::string_view name, bool shown) {
    if (Node* node = card.tryFind<Node>(name)) node->setVisible(shown);
}

/// The heroes of the line-up.
std::vector<Ref<HeroCardInfo>> onboardHeroes() {
    std::vector<Ref<HeroCardInfo>> heroes;
    if (const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager()) {
        for (const auto& [slot, card] : manager->getOnboardHeroCardMap()) heroes.push_back(card);
    }
    return heroes;
}

int trainingLevelOf(const HeroCardInfo& hero) {
    const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager();
    const Ref<SM_HeroTrainingInfo> training =
        manager ? manager->getHeroTrainingInfoWithHeroID(hero.getHeroID()) : nullptr;
    return training ? training->getCurTrainingLevel() : 0;
}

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

bool View_SingleCopy::fillRequirement(Node& card, const Json& record, bool chapter,
                                      const SingleCopy_Controller& ctrl) {
    const int kind = record["needlvtype"].asInt();
    const std::optional<int> measure = ctrl.measureOf(kind);
    if (!measure) {
        setText(card, "lockLv", "");
        setText(card, "lockLv2", "");
        return true;
    }
    const int needlv = record["needlv"].asInt();
    const bool met = *measure >= needlv;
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

void View_SingleCopy::updateLockInfo(Node& card, bool locked) {
    setShown(card, "lockInfo", locked);
    setShown(card, "unlockInfo", !locked);
    setShown(card, "starInfo", !locked);
    if (Node* base = card.tryFind<Node>("baseInfo")) imageView_setGray(*base, locked);
}

int View_SingleCopy::getMyHeroLevel() const {
    int best = 0;
    for (const auto& hero : onboardHeroes()) best = std::max(best, hero->getLevel());
    return best;
}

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

int View_SingleCopy::getMyHeroTotalTrainLevel() const {
    int total = 0;
    for (const auto& hero : onboardHeroes()) total += trainingLevelOf(*hero);
    return total;
}

void View_SingleCopy::onOpen() {
    ctrl_ = &SingleCopy_Controller::getInstance();
    ctrl_->addNotifyWidget(this);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &View_SingleCopy::onIntValueChanged);
    mainTemplate_ = loadLayout("csb/singleCopy/SC_Item_MainCopy.csb");
    subTemplate_ = loadLayout("csb/singleCopy/SC_Item_SubCopy.csb");
    hardTemplate_ = loadLayout("csb/singleCopy/SC_Item_MainCopy_hard.csb");
    playSound("sound/CS6.mp3");

    addLayout("csb/singleCopy/SC_Dialog.csb");
    find("btn_close").onClick("sound/113.mp3", guarded([this] { close(); }));
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    for (const char* counter : {"panel_content/myRes/btn_res", "panel_content_hard/img_res/btn_res"})
        find(counter).onClick(Sound::Click, unowned([] { SingleCopy_Controller::postMsg_buyPhysical(); }));
    find("img_res_key/btn_res").onClick(Sound::Click, unowned([] {
                                            SingleCopy_Controller::postMsg_buyInvivation();
                                        }));
    showPhysical(MainPlayerModel::getInstance().getPhysicalPoint());
    showInvitations();
    // A removed item is no longer in the bag to be asked about, so every bag message recounts the keys.
    for (const ServerMsgID bagMessage : {NetMsgID::SM_BAGITEM_ADD, NetMsgID::SM_BAGITEM_DEL,
                                         NetMsgID::SM_ITEM_UPDATE, NetMsgID::SM_ITEM_CHANGE})
        onNet(bagMessage, guarded(&View_SingleCopy::showInvitations));
    find("tab_normal").onClick(Sound::Click, guarded([this] { chooseTab(false); }));
    find("tab_hard").onClick(Sound::Click, guarded([this] { chooseTab(true); }));
    std::string help;
    for (const Json line : conf()["singleCopy_hard"]["desc_1"]) help += line.asText() + "\n";
    find<Label>("lab_hard_desc").setString(help);
    hardList_ = &find<ListView>("panel_content_hard/panel_mainCopy/listview_copy");

    list_ = &find<ListView>("panel_content/panel_mainCopy/listview_copy");
    list_->setTouchEnabled(false);
    subCopyPanel_ = &find("panel_subCopy");
    find("panel_subCopy/btn_cancel").onClick(Sound::Click, guarded([this] { doAction_switchPanel(0); }));
    find("panel_subCopy/btn_play").onClick(Sound::Click, guarded([this] {
                                               if (!shownStage_) return;
                                               SingleCopy_Controller::postMsg_query_entryCopy(*shownStage_);
                                               close();
                                           }));
    for (const int times : {1, 10}) {
        find(fmt::format("panel_subCopy/btn_quick_{}", times))
            .onClick(Sound::Click, guarded([this, times] {
                         if (shownStage_)
                             SingleCopy_Controller::postMsg_query_entryBatchCopy(*shownStage_, times);
                     }));
    }
    for (int i = 1; i <= kBoxes; ++i) {
        Node& area = find(fmt::format("star_group/touch_star_{}", i));
        area.find("m_box").setLocalZOrder(2);
        area.onClick(Sound::Click, guarded([this, i] { doAction_HitBox(ctrl_->curMainCopyID(), i); }));
    }
    if (Game_UserDefault::get(kTipsSeen, 0).asInt() == 0) {
        Node& area = find("star_group/touch_star_3");
        const Ref<Node> tip = loadLayout("csb/singleCopy/SC_Tips.csb");
        Node& root = tip->find("node_root");
        root.removeFromParent();
        root.setPosition({area.getContentSize().width + kTipGap, area.getContentSize().height / 2});
        area.addChild(Ref<Node>(&root), 10);
        Game_UserDefault::set(kTipsSeen, 1);
    }
    doAction_switchPanel(0);
    chooseTab(willOpenFrameModel_);

    ctrl_->postMsg_query_baseInfo();
    SingleCopy_Controller::postMsg_query_AllMainHardCopyInfos();
    ctrl_->postMsg_query_lastMainCopyID();
}

void View_SingleCopy::onClose() {
    animation_.cancel();
    if (!ctrl_) return;
    // A newer screen that took the controller over keeps it.
    const bool registered = ctrl_->isNotifyWidget(this);
    ctrl_->removeNotifyWidget(this);
    if (registered && SingleCopy_Controller::instance() == ctrl_.get())
        SingleCopy_Controller::releaseInstance();
    ctrl_ = nullptr;
    mainTemplate_ = nullptr;
    subTemplate_ = nullptr;
    hardTemplate_ = nullptr;
}

void View_SingleCopy::showPhysical(int value) {
    const std::string text = fmt::format("{}/{}", value, SingleCopy_Controller::kMaxPhysical);
    setText(find("panel_content/myRes"), "res_count", text);
    setText(find("panel_content_hard/img_res"), "res_count", text);
}

void View_SingleCopy::showInvitations() {
    const int owned =
        MainPlayerModel::getInstance().getBagItemTotalCnt(SingleCopy_Controller::kInvitationItem);
    setText(find("img_res_key"), "res_count", std::to_string(owned));
}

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
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_PHYSICALPOINT) return;
    showPhysical(static_cast<int>(change.getValue()));
    if (ctrl_->allChgInfo_hard().present()) onRefresh_mainCopy_hardInfo(ctrl_->allChgInfo_hard());
}

Node* View_SingleCopy::chapterCard(int chapter) const {
    return list_ ? list_->getItem(2 * chapter - 2) : nullptr;
}

Node* View_SingleCopy::stageRow(int chapter) const {
    return list_ ? list_->getItem(2 * chapter - 1) : nullptr;
}

Node* View_SingleCopy::stageCard(int chapter, int copyid) const {
    Node* row = stageRow(chapter);
    return row ? row->getChildByTag(copyid) : nullptr;
}

void View_SingleCopy::createItem_mainCopy_baseinfo() {
    if (!list_) return;
    list_->removeAllItems();
    unfolding_ = nullptr;
    for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
        Node& card = list_->pushBackItem(mainTemplate_->clone());
        card.setName(fmt::format("chapter_{}", k));
        card.setTag(2 * k);
        setShown(card, "link", false);
        updateIndexInfo(card, k);
        setText(card, "txtStar", "");
        setShown(card, "img_hasNew_1", false);
        updateLockInfo(card, !fillRequirement(card, conf, true, *ctrl_));
        card.onClick(guarded([this, chapter = k] {
            if (Node* tapped = chapterCard(chapter)) doAction_HitMainCopyPanel(*tapped);
        }));

        const Ref<StageRow> row = make<StageRow>();
        row->setName(fmt::format("stages_{}", k));
        row->setContentSize({1, kRowHeight});
        row->setClippingEnabled(true);
        row->setTag(2 * k + 1);
        list_->pushBackItem(row);
    }
    list_->refreshView();
    createItem_mainCopyHard();
    SingleCopy_Controller::postMsg_hotPoint();
    if (allStarInfo_.present()) onRecv_allcopyStarInfo(allStarInfo_);
}

void View_SingleCopy::doAction_HitMainCopyPanel(Node& card) {
    if (!SingleCopy_Controller::hasConfiguration()) return;
    open_mainCopy(static_cast<int>(card.getTag()), true);
}

void View_SingleCopy::open_mainCopy(int tag, bool animate) {
    const int k = std::abs(tag) / 2;
    if (ctrl_->getStaticMainCopyInfo(k).absent()) return;
    ctrl_->postMsg_query_mainCopyInfo(k);
    if (!animate) return;

    Node* tapped = nullptr;
    for (const Ref<Node>& item : list_->getItems()) {
        if (std::abs(item->getTag()) == std::abs(tag)) {
            tapped = item.get();
        } else {
            item->setTag(std::abs(item->getTag()));
        }
    }
    if (!tapped) return;
    if (tag > 0) {
        unfolding_ = stageRow(k);
        if (unfolding_->getChildrenCount() == 0) createItem_SubCopy(*unfolding_);
        unfolding_->setVisible(true);
        playSound("sound/112.mp3");
    } else {
        unfolding_ = nullptr;
        playSound("sound/113.mp3");
    }
    tapped->setTag(-tag);
    list_->setTouchEnabled(false);
    animation_.cancel();
    animation_ = everyFrame(guarded(&View_SingleCopy::updateAni_mainCopy_openOrClose));
}

void View_SingleCopy::updateAni_mainCopy_openOrClose(double dt) {
    const float step = static_cast<float>(kUnfoldSpeed * dt);
    if (unfolding_) {
        const float target = static_cast<StageRow*>(unfolding_)->targetWidth;
        const Size size = unfolding_->getContentSize();
        const float width = size.width + step;
        if (width >= target - 1) {
            unfolding_->setContentSize({target, size.height});
            const int index = list_->getIndex(*unfolding_);
            list_->refreshView();
            if (index > 0) {
                const Node& card = *list_->getItem(index - 1);
                const Node& first = *list_->getItem(0);
                Node& inner = list_->getInnerContainer();
                inner.setPositionX(first.getPosition().x - card.getPosition().x);
                list_->setInnerContainerPosition(inner.getPosition());
            }
            if (unfolding_->getTag() == 3) {
                if (Node* first = unfolding_->getChildByTag(
                        ctrl_->getStaticMainCopyInfo(1)["copyinfos"][0]["copyid"].asInt())) {
                    View_Guide::registerGuideWidget_click(*first, "guide_singleCopy", "btn_singleCopy1");
                }
            }
            unfolding_ = nullptr;
        } else {
            unfolding_->setContentSize({width, size.height});
        }
    }
    bool folding = false;
    for (int i = 1; i < list_->getItemCount(); i += 2) {
        Node& row = *list_->getItem(i);
        if (&row == unfolding_ || !row.isVisible()) continue;
        if (unfolding_ == nullptr && row.getContentSize().width > kFoldedWidth &&
            list_->getItem(i - 1)->getTag() < 0)
            continue;
        const Size size = row.getContentSize();
        const float width = size.width - step;
        if (width <= kFoldedWidth) {
            row.setContentSize({kFoldedWidth, size.height});
            row.setVisible(false);
        } else {
            row.setContentSize({width, size.height});
            folding = true;
        }
    }
    list_->refreshView();
    if (!unfolding_ && !folding) {
        animation_.cancel();
        list_->setTouchEnabled(true);
    }
}

void View_SingleCopy::createItem_SubCopy(Node& row) {
    if (row.getChildrenCount() > 0) return;
    const int chapter = static_cast<int>((row.getTag() - 1) / 2);
    const Json stages = ctrl_->getStaticMainCopyInfo(chapter)["copyinfos"];
    float x = kCardGap;
    bool first = true;
    for (const Json stage : stages) {
        const int copyid = stage["copyid"].asInt();
        const Ref<Node> card = subTemplate_->clone();
        card->setName(fmt::format("stage_{}", copyid));
        card->setAnchorPoint({0, 0});
        card->setPosition({x, 0});
        row.addChild(card, kCardZ, copyid);
        x += card->getContentSize().width + kCardGap;
        if (first) setShown(*card, "link", false);
        first = false;
        setPicture(*card, "img_fg", fmt::format("ui_single_subcopy_bg_{}.png", copyid));
        setPicture(*card, "img_title", fmt::format("ui_single_subcopy_name_{}.png", copyid));
        updateLockInfo(*card, !fillRequirement(*card, stage, false, *ctrl_));
        card->onClick(guarded([this, copyid] {
            if (Node* hint = find("panel_content/panel_mainCopy")
                                 .seek(fmt::format("stage_{}/{}", copyid, kTapHintName)))
                hint->removeFromParent();
            playSound("sound/112.mp3");
            doAction_HitSubCopyPanel(copyid);
        }));
        onRefresh_subCopy_info_inMainCopy(chapter, copyid);
    }
    static_cast<StageRow&>(row).targetWidth = stages.empty() ? kCardGap : x - kCardGap;
    list_->refreshView();
}

void View_SingleCopy::onRefresh_subCopy_info_inMainCopy(int chapter, int copyid) {
    const Json conf = ctrl_->getStaticSubCopyInfo(chapter, copyid);
    Node* card = stageCard(chapter, copyid);
    if (conf.absent() || !ctrl_->hasUserMainCopy(chapter) || !card) return;
    if (!ctrl_->isRequirementMet(conf, true)) return;
    const Json progress = ctrl_->getUserSubCopyInfo(chapter, copyid);
    if (progress.absent()) return;
    onRefresh_subCopy(*card, conf, progress);
    showTimesLeft(*card, progress);
    updateLockInfo(*card, ctrl_->isLockSubCopy(chapter, copyid));
}

void View_SingleCopy::showTimesLeft(Node& card, const Json& progress) {
    auto* label = card.tryFind<Label>("unlockInfo/info");
    if (!label) return;
    const int left = progress["maxtimes"].asInt() - progress["curtimes"].asInt();
    Label_setColorString(*label,
                         {{"", TextColor::cl_white},
                          {std::to_string(left), left > 0 ? TextColor::cl_more_copy : TextColor::cl_red}});
}

void View_SingleCopy::onRefresh_subCopy(Node& card, const Json& conf, const Json& progress) {
    if (conf.absent() || progress.absent()) return;
    for (int i = 1; i <= 3; ++i) {
        auto* star = card.tryFind<Sprite>(fmt::format("img_star_{}", i));
        if (!star) continue;
        star->setVisible(i <= conf["maxstar"].asInt());
        star->setPicture(i <= progress["starcount"].asInt() ? "ui_common_star.png"
                                                            : "ui_common_star_gray.png");
    }
}

void View_SingleCopy::doAction_HitSubCopyPanel(int copyid) {
    if (ctrl_->isLockSubCopyBySubCopyID(copyid)) return;
    doAction_switchPanel(1);
    onRefresh_subCopy_info(copyid, true);
}

void View_SingleCopy::onRefresh_subCopy_info(int copyid, bool force) {
    if (!force && shownStage_ != copyid) return;
    const auto stage = ctrl_->getCopyInfoBySubCopyID(copyid);
    if (!stage || stage->progress.absent()) return;
    const bool newStage = shownStage_ != copyid;
    Node& panel = subCopyPanel_->find("panel");

    Node& info = panel.find("info");
    if (info.getChildrenCount() == 0) {
        Node& card = info.addChild(subTemplate_->clone(), 0, 1);
        card.setName("stageCard");
        setShown(card, "link", false);
        setShown(card, "lockInfo", false);
    }
    Node& card = *info.getChildByTag(1);
    if (newStage) {
        setPicture(card, "img_fg", fmt::format("ui_single_subcopy_bg_{}.png", copyid));
        setPicture(card, "img_title", fmt::format("ui_single_subcopy_name_{}.png", copyid));
    }
    showTimesLeft(card, stage->progress);
    onRefresh_subCopy(card, stage->conf, stage->progress);

    const int vip = MainPlayerModelEx::getInstance().vip().getFreeVIPCurLv();
    const int needvip = stage->progress["needvip"].asInt();
    if (newStage) {
        Node& copy = panel.find("info_copy");
        const std::string desp = stage->conf["stardesp"].asText();
        const std::vector<std::string> conditions =
            desp.empty() ? std::vector<std::string>{} : stringSplit(desp, "|");
        for (int i = 1; i <= 3; ++i) {
            Node& marker = copy.find(fmt::format("star_{}", i));
            const bool shown = i <= static_cast<int>(conditions.size());
            marker.setVisible(shown);
            marker.removeAllChildren();
            if (!shown) continue;
            const Ref<HTMLLabel> label = HTMLLabel::create(conditions[i - 1], {}, WordFonts::singleCopySize);
            label->setAnchorPoint({0, 0.5F});
            label->setPosition({marker.getContentSize().width + 8, marker.getContentSize().height / 2});
            marker.addChild(label);
        }
        std::vector<Prize> prizes;
        for (const Json award : stage->conf["awards"]) prizes.push_back(Prize::from(award));
        CommonRewardShowView::refresh_propListViewEx(copy.find("panel_reward"), prizes);

        Node& batch = panel.find("info_batch");
        setText(batch, "lab_physical", std::to_string(stage->conf["physical"].asInt()));
        setText(batch, "lab_vip", fmt::format("VIP {}", needvip));
        setShown(batch, "lab_vip", vip < needvip);
        setShown(batch, "lab_vipEx", vip < needvip);
    }
    const bool cleared = stage->progress["starcount"].asInt() > 0;
    auto& once = panel.find<Button>("info_batch/btn_quick_1");
    auto& tenTimes = panel.find<Button>("info_batch/btn_quick_10");
    once.setEnabled(cleared);
    once.setBright(cleared);
    tenTimes.setEnabled(cleared && vip >= needvip);
    tenTimes.setBright(cleared && vip >= needvip);
    shownStage_ = copyid;
}

void View_SingleCopy::drawStarPanel(int chapter) {
    Node* group = find("panel_content/panel_mainCopy").tryFind<Node>("star_group");
    const Json conf = ctrl_->getStaticMainCopyInfo(chapter);
    const Json progress = ctrl_->getUserMainCopyInfo(chapter);
    if (!group || conf.absent() || progress.absent()) return;
    int total = 0;
    for (const Json stage : conf["copyinfos"]) total += stage["maxstar"].asInt();
    const int stars = progress["starcount"].asInt();
    if (Node* label = group->find("ani_star").getChildByTag(1)) {
        if (auto* text = dynamic_cast<Label*>(label)) text->setString(fmt::format("{}/{}", stars, total));
    }
    auto& bar = group->find<ProgressBar>("star_bar");
    const float width = bar.getContentSize().width;
    const float left = bar.getPosition().x - width * bar.getAnchorPoint().x;
    // A chapter without stars has nothing to fill.
    const float share =
        total > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(total), 0.F, 1.F) : 0;
    const float percent = std::floor(100 * share);
    bar.setPercent(percent);
    bar.find("img_target").setPositionX(percent * width / 100);
    for (int i = 1; i <= kBoxes; ++i) {
        Node& area = group->find(fmt::format("touch_star_{}", i));
        const Json box = conf["awards"].findBy("idx", i);
        const Json flag = progress["btnflags"].findBy("idx", i);
        area.setVisible(box.present() && flag.present());
        group->find(fmt::format("lab_{}", i)).setVisible(box.present() && flag.present());
        if (box.absent() || flag.absent()) continue;
        const float x = left + (total > 0 ? width * static_cast<float>(box["starcount"].asInt()) /
                                                static_cast<float>(total)
                                          : 0);
        auto& label = group->find<Label>(fmt::format("lab_{}", i));
        label.setString(std::to_string(box["starcount"].asInt()));
        label.setPositionX(x);
        area.setPositionX(x - area.getContentSize().width * (0.5F - area.getAnchorPoint().x));
        const int state = flag["flag"].asInt();
        auto& picture = area.find<Sprite>("m_box");
        // A state the theme has no box for keeps the layout's picture.
        setPictureIfKnown(picture,
                          fmt::format("ui_single_case0{}_{}.png", i, state + 1 <= 1 ? 2 : state + 1));
        if (Node* effect = area.getChildByName("effect_boxBg")) {
            if (state == 1) {
                effect->removeFromParent();
            } else {
                effect->setVisible(false);
            }
        }
        picture.setVisible(state != 1);
        if (state != 1) continue;
        if (const Ref<Node> effect = createTimeline_repeatePlay(kBoxEffects[i - 1])) {
            effect->setName("effect_boxBg");
            effect->setPosition(picture.getPosition());
            area.addChild(effect, 2);
        }
    }
}

void View_SingleCopy::doAction_HitBox(int chapter, int box) {
    const Json progress = ctrl_->getUserMainCopyInfo(chapter);
    const Json flag = progress["btnflags"].findBy("idx", box);
    const Json award = ctrl_->getStaticMainCopyInfo(chapter)["awards"].findBy("idx", box);
    if (flag.absent() || award.absent() || flag["flag"].asInt() == 2) return;
    RewardShowAction action{.name = "领  取", .enabled = flag["flag"].asInt() == 1};
    action.callBackAction =
        unowned([chapter, box] { SingleCopy_Controller::postMsg_query_openBox(chapter, box); });
    action.propsList = Prize::listFrom(award["items"]);
    UIRootView::addCommonRewardView(make<CommonRewardShowView>(std::move(action)));
}

void View_SingleCopy::onRefresh_mainCopy_info(int chapter) {
    if (!ctrl_->hasUserMainCopy(chapter)) return;
    drawStarPanel(chapter);
    ctrl_->doWalk_action(
        chapter, guarded([this, chapter](const Json&, const Json& stage, const Json&, const Json& progress) {
            Node* card = stageCard(chapter, stage["copyid"].asInt());
            if (card && progress.present() && ctrl_->isRequirementMet(stage, true))
                onRefresh_subCopy(*card, stage, progress);
        }));
}

Node* View_SingleCopy::hardCard(int chapter) const {
    return hardList_ ? hardList_->getItem(chapter - 1) : nullptr;
}

void View_SingleCopy::updateLockInfoEx(Node& card, bool locked) {
    setShown(card, "lockInfo", locked);
    setShown(card, "unlockInfo", !locked);
    if (Node* base = card.tryFind<Node>("baseInfo")) imageView_setGray(*base, locked);
    card.setEnabled(!locked);
    if (auto* open = card.tryFind<Button>("unlockInfo/btn_open")) open->setEnabled(!locked);
}

void View_SingleCopy::createItem_mainCopyHard() {
    hardList_->removeAllItems();
    for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
        Node& card = hardList_->pushBackItem(hardTemplate_->clone());
        card.setName(fmt::format("abyss_{}", k));
        card.setTag(k);
        updateIndexInfo(card, k);
        setText(card, "lockInfo/lockInfo", fmt::format("通关第{}章节全部关卡解锁", conf["idx"].asInt()));
        setShown(card, "img_hasNew_1", false);
        if (Node* open = card.tryFind<Node>("unlockInfo/btn_open")) {
            open->setTag(k);
            open->onClick(guarded([this, chapter = k] {
                if (ctrl_->isLockMainCopyHard(chapter)) return;
                playSound(Sound::Click);
                open_subHardCopyDialogEx(chapter);
            }));
        }
        updateLockInfoEx(card, ctrl_->isLockMainCopyHard(k));
        card.setEnabled(false);
        if (auto* open = card.tryFind<Button>("unlockInfo/btn_open")) open->setEnabled(false);
    }
    hardList_->refreshView();
}

void View_SingleCopy::onRefresh_mainCopy_hardInfo(const Json& list) {
    if (!SingleCopy_Controller::hasConfiguration()) return;
    const int stamina = MainPlayerModel::getInstance().getPhysicalPoint();
    for (const Json entry : list) {
        Node* card = hardCard(entry["idx"].asInt());
        if (!card || card->getTag() != entry["idx"].asInt()) continue;
        const int cost = ctrl_->getStaticMainCopyInfo(entry["idx"].asInt())["pitphysical"].asInt();
        const int left = entry["pitmaxtimes"].asInt() - entry["pitcurtimes"].asInt();
        if (auto* power = card->tryFind<Label>("lab_needPower"))
            Label_setColorString(*power, {{"", TextColor::cl_white},
                                          {std::to_string(cost),
                                           cost <= stamina ? TextColor::cl_more_copy : TextColor::cl_red}});
        if (auto* count = card->tryFind<Label>("lab_cnt"))
            Label_setColorString(
                *count, {{"", TextColor::cl_white},
                         {std::to_string(left), left > 0 ? TextColor::cl_more_copy : TextColor::cl_red}});
    }
}

void View_SingleCopy::setTipsInfo(std::string text) {
    showTip(std::move(text));
}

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
    const Json conf = ctrl_->getStaticMainCopyInfo(chapter);
    const Json progress = ctrl_->getUserMainCopyHardInfo(chapter);
    if (conf.absent() || progress.absent()) return;
    if (progress["pitmaxtimes"].asInt() <= progress["pitcurtimes"].asInt())
        return setTipsInfo("今日进入次数不足，请选择其他关卡。");
    showHardDialog(
        {.title = conf["name"].asText(),
         .conf = conf,
         .physical = conf["pitphysical"].asInt(),
         .enter = unowned([chapter] { SingleCopy_Controller::postMsg_query_entryHardCopyEx(chapter); })});
}

void View_SingleCopy::open_subHardCopyDialog(int copyid) {
    const auto stage = ctrl_->getCopyInfoBySubCopyID(copyid);
    if (!stage || stage->progress.absent()) return;
    if (stage->progress["starcount"].asInt() <= 0) return setTipsInfo("需要通关一次才能开启深渊模式！");
    if (stage->progress["maxtimes"].asInt() <= stage->progress["curtimes"].asInt())
        return setTipsInfo("今日进入次数不足，请选择其他关卡。");
    showHardDialog(
        {.conf = stage->conf,
         .physical = stage->conf["physical"].asInt(),
         .enter = unowned([copyid] { SingleCopy_Controller::postMsg_query_entryHardCopy(copyid); })});
}

void View_SingleCopy::showHardDialog(const HardEntry& entry) {
    const Ref<Node> dialog = loadLayout("csb/singleCopy/SC_HardModelDialog.csb");
    dialog->setName("hardDialog");
    dialog->setContentSize(Director::getInstance().getVisibleSize());
    addChild(dialog, kDialogZ);
    Node* raw = dialog.get();
    const auto closeDialog = [raw] { raw->removeFromParent(); };
    dialog->onClick("sound/113.mp3", unowned(closeDialog));
    dialog->find("btn_close").onClick("sound/113.mp3", unowned(closeDialog));
    dialog->find("panel_content").setTouchEnabled(true);
    if (!entry.title.empty()) setText(*dialog, "title", entry.title);

    const int itemID = entry.conf["pititemid"].asInt();
    const int needed = entry.conf["pitneednum"].asInt();
    const bool shortOfKeys = MainPlayerModel::getInstance().getBagItemTotalCnt(itemID) < needed;
    const bool shortOfStamina = entry.physical > MainPlayerModel::getInstance().getPhysicalPoint();

    auto& props = dialog->find<ListView>("list_props");
    props.removeAllItems();
    for (const Json award : entry.conf["pitawards"]) {
        const int id = award["id"].asInt();
        if (!LocalDataManager::getInstance().lookupItemInfo(id)) continue;
        const Ref<Node> holder = make<Node>();
        holder->setContentSize({kPropSide, kPropSide});
        holder->setTag(id);
        PrizeCell::showIn(*holder, Prize{.id = id}, {.side = kPropSide});
        props.pushBackItem(holder);
    }
    props.refreshView();

    Node& icon = dialog->find("panel_cost/icon_res1");
    icon.removeAllChildren();
    const Ref<ItemInfo> key = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (key) {
        const int picture_id = key->getIconID() != 0 ? key->getIconID() : key->getPicID();
        auto& picture = icon.add<Sprite>(fmt::format("ui_itm{:04}.png", picture_id));
        picture.setContentSize(icon.getContentSize());
        picture.setPosition(icon.getContentSize().center());
    }
    auto& cost = dialog->find<Label>("panel_cost/count_res1");
    cost.setString(fmt::format("X {}", needed));
    cost.setColor(shortOfKeys ? TextColor::cl_red : TextColor::cl_white);

    auto& desc = dialog->find<Label>("lab_desc");
    desc.setString("");
    if (Node* old = desc.getParent()->getChildByName("richLab_desc")) old->removeFromParent();
    const Ref<HTMLLabel> rich = HTMLLabel::create(entry.conf["pitdesp"].asText(),
                                                  {desc.getContentSize().width, 0}, desc.getFontSize());
    rich->setName("richLab_desc");
    rich->setAnchorPoint(desc.getAnchorPoint());
    rich->setPosition(desc.getPosition());
    desc.getParent()->addChild(rich);

    const std::string keyName = key ? key->getName() : "深渊邀请函";
    auto& enter = dialog->find("btn_goto");
    enter.onClick(Sound::Click,
                  guarded([this, raw, shortOfKeys, shortOfStamina, keyName, itemID, go = entry.enter] {
                      raw->removeFromParent();
                      if (shortOfKeys)
                          return setGotoShopViewDialog(
                              fmt::format("\"{}\"数量不足, 是否前往商城购买", keyName), itemID);
                      if (shortOfStamina) return buyPhysicalDialog("体力不足, 是否购买");
                      go();
                      close();
                  }));
}

void View_SingleCopy::onRecv_allcopyStarInfo(const Json& list) {
    allStarInfo_ = list;
    for (const Json entry : list) {
        Node* card = chapterCard(entry["idx"].asInt());
        auto* label = card ? card->tryFind<Label>("txtStar") : nullptr;
        if (!label) continue;
        const int current = entry["curstarnum"].asInt();
        const int total = entry["totalstarnum"].asInt();
        label->setString(fmt::format("{}/{}", current, total));
        label->setColor(current < total ? TextColor::cl_red : TextColor::cl_green);
    }
}

void View_SingleCopy::doAction_showHotPoint(const Json& reply) {
    if (!SingleCopy_Controller::hasConfiguration()) return;
    for (const auto& [key, tab, hard] :
         {std::tuple{"hotinfo1", "tab_normal", false}, {"hotinfo2", "tab_hard", true}}) {
        const Json hotList = reply[key];
        bool any = false;
        if (hotList.isArray()) {
            for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
                bool hot = false;
                for (const Json chapter : hotList) hot = hot || chapter.asInt() == k;
                any = any || hot;
                if (Node* card = hard ? hardCard(k) : chapterCard(k)) setShown(*card, "img_hasNew_1", hot);
            }
        }
        setShown(find(tab), "img_hasNew_1", any);
    }
}

void View_SingleCopy::doAction_showBoxItems(const Json& items, const Json& button) {
    RewardShowAction action{.name = button["name"].asText(), .enabled = button["enabled"].asBool()};
    for (const Json item : items)
        action.propsList.push_back(Prize{.id = item["idx"].asInt(), .num = item["num"].asInt64(1)});
    UIRootView::addCommonRewardView(make<CommonRewardShowView>(std::move(action)));
}

void View_SingleCopy::doAction_autoOpen(int chapter, std::optional<int> copyid) {
    for (const auto& [k, conf] : SingleCopy_Controller::configurations()) {
        if (Node* card = chapterCard(k)) updateLockInfo(*card, ctrl_->isLockMainCopy(k));
        if (Node* row = stageRow(k)) {
            for (const Ref<Node>& stage : row->getChildren())
                updateLockInfo(*stage, ctrl_->isLockSubCopy(k, static_cast<int>(stage->getTag())));
        }
    }
    open_mainCopy(2 * chapter, !firstOpenDone_);
    if (copyid) {
        if (Node* card = stageCard(chapter, *copyid)) {
            if (Node* old = card->getChildByName(kTapHintName)) old->removeFromParent();
            if (const Ref<Node> hint = createTimeline_repeatePlay(kTapHint)) {
                hint->setName(std::string(kTapHintName));
                hint->setScale(0.75F);
                hint->setPosition(card->getContentSize().center());
                card->addChild(hint, 10);
            }
        }
    }
    firstOpenDone_ = true;
}

void View_SingleCopy::doAction_autoOpenHard(int chapter, bool openDialog) {
    if (chapter == 0) chapter = ctrl_->lastOpenStage() - 1;
    for (const Ref<Node>& card : hardList_->getItems())
        updateLockInfoEx(*card, ctrl_->isLockMainCopyHard(static_cast<int>(card->getTag())));
    if (openDialog && chapter > 0) open_subHardCopyDialogEx(chapter);
    Node* card = hardList_->getItemCount() > 0 ? hardList_->getItem(0) : nullptr;
    Node* target = chapter > 0 ? hardCard(chapter) : nullptr;
    if (!card || !target || target->getTag() != chapter) return;
    const float margin = hardList_->getItemsMargin();
    const float width = hardList_->getContentSize().width;
    const float d = (card->getContentSize().width + margin) * static_cast<float>(chapter - 1);
    if (d + target->getContentSize().width > width)
        hardList_->setInnerContainerPosition({width - target->getContentSize().width - margin - d, 0});
}

void View_SingleCopy::doAction_switchPanel(int panel) {
    find("panel_content/panel_mainCopy").setVisible(panel == 0);
    subCopyPanel_->setVisible(panel == 1);
}
