/*
 * Shows the levels of the magic spirit as a strip of tabs, with the selected level's privileges,
 * rewards and targets below. Two records feed it and may arrive in either order: the
 * configuration, which builds the tabs, and the change record, which carries progress and is kept
 * until the tabs exist. currLv_ is the activated level, nextLv_ the one being worked on and
 * selectedLv_ the tab in view; what a target cell or the progress area shows follows from
 * comparing these. Clicks only send requests, and the window is redrawn when a new change record
 * comes.
 */
#include "app/views/growth/magicSpirit/MagicSpiritView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/PrizeStrip.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/growth/magicSpirit/MagicSpiritRules.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "core/HTMLLabel.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Growth.h"

namespace {

using enum MAGIC_SPIRIT_FUNCID;
using MagicSpiritRules::TargetStatus;
constexpr ModuleID kModule = ModuleID::MODULE_ID_MAGIC_SPIRIT;
// Matches the cells target_1 to target_4 of the layout and the ids MagicSpiritRules::targetStatus
// accepts.
constexpr int kTargets = 4;
constexpr float kProgressGap = 10;

void send(MAGIC_SPIRIT_FUNCID function, const Json& payload = {}) {
    JsonMsg_postToGameServer(kModule, function, payload);
}

int career() {
    return static_cast<int>(MainPlayerModel::getInstance().getCareer());
}

// Writes a color for the font tags of a label, without its alpha: {255, 203, 90} becomes #ffcb5a.
std::string colorOf(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

}  // namespace

MagicSpiritView::MagicSpiritView() : Window({.underGuide = UnderGuide::Close}) {}

MagicSpiritView* MagicSpiritView::getInstance() {
    return OpenScreen<MagicSpiritView>::find();
}

// A window already open is removed first, so that two never stand over each other and getInstance
// finds the new one.
void MagicSpiritView::open() {
    if (MagicSpiritView* shown = getInstance()) shown->removeFromParent();
    UIRootView::addGeneralView(make<MagicSpiritView>());
}

void MagicSpiritView::onOpen() {
    OpenScreen<MagicSpiritView>::opened(*this);
    addLayout("csb/magicSpirit/MagicSpiritView.csb");
    find("btn_close").onClick(guarded(&View::close));
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    // The tab template and the strip must exist before the configuration is looked up below,
    // because a cached one is shown at once and clones its tabs from this template.
    tabTemplate_ = loadLayout("csb/magicSpirit/levelTab.csb");
    // An arrow moves the row by one tab as the tabs stand, so their gaps stay as set.
    strip_ =
        find("panel_levels").add<PrizeStrip>(PrizeStripOptions{.margin = 10, .spacing = StripSpacing::AsSet});

    for (int id = 1; id <= kTargets; ++id) {
        Node& cell = find(fmt::format("target_{}", id));
        cell.find("btn_goto").onClick(Sound::Click, guarded([this, id] {
                                          send(FUNC_ID_DO_GOTO, Json::object({{"id", id}}));
                                          close();
                                      }));
        // This handler uses nothing of the window but the id, so it needs no guard; the one above
        // closes the window and does.
        cell.find("btn_finish").onClick(Sound::Click, unowned([id] {
                                            send(FUNC_ID_DO_FINISH_TARG, Json::object({{"id", id}}));
                                        }));
    }
    find("btn_activate").onClick(Sound::Click, guarded([this] {
                                     // The upgrade goes first, since the reward asked for is that
                                     // of the level it activates. With currLv_ 3 and nextLv_ 4
                                     // this upgrades and then draws the prize of level 4.
                                     send(FUNC_ID_DO_UPGRADE);
                                     send(FUNC_ID_DRAW_PRIZE, Json::object({{"level", nextLv_}}));
                                 }));

    onReply(kModule, guarded(&MagicSpiritView::onRecv_JsonMsg));
    // The configuration is requested just when none is cached. The change record is asked for on
    // each opening, as progress may have moved on since.
    if (const Json config = MainPlayerModelEx::getInstance().growth().returnMagicSpiritConfigInfo();
        config.present()) {
        showConfig(config);
    } else {
        send(FUNC_ID_SEND_BASE_INFO);
    }
    send(FUNC_ID_SEND_CHG_INFO);
}

void MagicSpiritView::onClose() {
    tabTemplate_ = nullptr;
    tabs_.clear();
}

void MagicSpiritView::onRecv_JsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    if (function == FUNC_ID_SEND_BASE_INFO) return showConfig(reply);
    if (function == FUNC_ID_SEND_CHG_INFO) {
        showChange(reply);
        // The dots elsewhere depend on the same progress, so they are refreshed with each change
        // record.
        HotPoints::getInstance().forceUpdateAllHotPoint();
    }
}

// Rebuilds the tabs from the configuration. The old entries of tabs_ are dropped first, so lookups
// cannot return a tab that is no longer in the strip.
void MagicSpiritView::showConfig(const Json& config) {
    config_ = config["config"];
    currLv_ = config["currLv"].asInt();
    nextLv_ = config["nextLv"].asInt();
    tabs_.clear();
    std::vector<Ref<Node>> cells;
    for (const Json& row : config_) {
        const int level = row["level"].asInt();
        const Ref<Node> tab = tabTemplate_->clone();
        tab->setName(fmt::format("level_{}", level));
        tab->setTag(level);
        setPictureIfKnown(tab->find<Sprite>("img_tab"), fmt::format("ui_menber_icon_{:02}.png", level));
        setPictureIfKnown(tab->find<Sprite>("img_title"), fmt::format("ui_menber_word_{:02}.png", level));
        tab->find("btn_tab").onClick(Sound::Tab, guarded([this, level] {
                                         // A click on the tab in view does nothing. Otherwise the
                                         // old mark is cleared while selectedLv_ still names the
                                         // old tab; selectLevel then sets the new one.
                                         if (level == selectedLv_) return;
                                         if (Node* old = tabOf(selectedLv_))
                                             old->find("img_select").setVisible(false);
                                         selectLevel(level);
                                         showTargets();
                                     }));
        tabs_[level].node = tab;
        cells.push_back(tab);
    }
    if (const Ref<PrizeStrip> strip = strip_.lock()) strip->setCells(cells);
    // Set before the waiting change record is drawn, as showChange returns early without it.
    configShown_ = true;
    // A change record that came first is drawn now.
    if (change_.present()) showChange(change_);
}

// Brings tabs, selection and targets up to date with the server's progress. It also moves the
// selection to the next level, even if the player was looking at another tab.
void MagicSpiritView::showChange(const Json& change) {
    // Stored before the check below, so a record that arrives ahead of the configuration is not
    // lost.
    change_ = change;
    if (!configShown_) return;
    currLv_ = change["currLv"].asInt();
    nextLv_ = change["nextLv"].asInt();
    for (const Json& entry : change["levelPrizeStatus"]) {
        Node* tab = tabOf(entry["level"].asInt());
        if (!tab) continue;
        tab->find("img_hasNew_1").setVisible(entry["drawstatus"].asInt() == 1);
        // With nextLv 4, tabs 1 to 4 are in color and those from 5 on are grey.
        const bool reached = entry["level"].asInt() <= nextLv_;
        tab->find("img_tab").setGrey(!reached);
        tab->find("img_title").setGrey(!reached);
    }
    // Comes after the loop on purpose: for the next level the dot means something to finish or
    // activate, and this overrides the reward state set above.
    if (Node* next = tabOf(nextLv_))
        next->find("img_hasNew_1").setVisible(MagicSpiritRules::nextLevelReady(change));

    if (Node* old = tabOf(selectedLv_)) old->find("img_select").setVisible(false);
    // The level's details come from the configuration and do not change with progress, so they are
    // rebuilt only when the selection moves.
    if (selectedLv_ != nextLv_) selectLevel(nextLv_);
    if (Node* tab = tabOf(selectedLv_)) tab->find("img_select").setVisible(true);
    showTargets();
    if (const Ref<PrizeStrip> strip = strip_.lock()) strip->showCell(indexOf(selectedLv_));
}

void MagicSpiritView::selectLevel(int level) {
    selectedLv_ = level;
    showLevelDetail();
}

// Fills the parts that depend on the configuration alone. Targets are drawn separately by
// showTargets, because they also need the change record.
void MagicSpiritView::showLevelDetail() {
    const Json level = MagicSpiritRules::levelOf(config_, selectedLv_);
    showPrivileges(level);

    auto& powers = find<ListView>("list_powers");
    powers.removeAllItems();
    if (const std::string text = level["powerabilitydesc"].asText(); !text.empty()) {
        powers.pushBackItem(
            HTMLLabel::create(text, {powers.getContentSize().width, 0}, WordFonts::defaultMiddleSize));
    }
    powers.refreshView();

    std::vector<Prize> rewards;
    for (const Prize& prize : Prize::listFrom(level["finishprizelist"])) rewards.push_back(prize);
    PrizeCell::fill(find("node_rewards"), rewards, {.side = 72, .glows = false});

    if (Node* tab = tabOf(selectedLv_)) tab->find("img_select").setVisible(true);
    const std::string name = level["name"].asText();
    find<Label>("lab_privilegeCaption").setString(name + "特权：");
    find<Label>("lab_rewardCaption").setString(name + "奖励：");
}

void MagicSpiritView::showPrivileges(const Json& level) {
    auto& list = find<ListView>("list_privilege");
    list.removeAllItems();
    // The texts are keyed by the career's number written as a string. A career without an entry
    // leaves the list empty.
    const Json texts = level["abilitydesc"][std::to_string(career())];
    if (texts.isArray()) {
        constexpr float font = WordFonts::defaultMiddleSize;
        const float least = list.getContentSize().width / 3;
        // Two texts at a time share a column, the first above the second, so the list scrolls
        // sideways in pairs.
        for (int at = 0; at < texts.size(); at += 2) {
            const Ref<Node> upper = HTMLLabel::create(texts[at].asText(), {0, 0}, font);
            const Ref<Node> lower = HTMLLabel::create(texts[at + 1].asText(), {0, 0}, font);
            // The wider text sets the column, plus room of four font sizes, but never less than a
            // third of the list. Texts 90 and 130 wide at size 20 give 130 + 80 = 210, above the
            // 200 of a list 600 wide.
            const float width =
                std::max({upper->getContentSize().width, lower->getContentSize().width}) + 4 * font;
            const auto column = make<Node>();
            column->setContentSize({std::max(width, least), list.getContentSize().height});
            upper->setName("lab_upper");
            lower->setName("lab_lower");
            upper->setAnchorPoint({0, 0.5f});
            lower->setAnchorPoint({0, 0.5f});
            upper->setPosition({0, column->getContentSize().height * 0.75f});
            lower->setPosition({0, column->getContentSize().height * 0.25f});
            column->addChild(upper);
            column->addChild(lower);
            // Counts columns from 1: the pair starting at index 4 is privilege_3.
            column->setName(fmt::format("privilege_{}", at / 2 + 1));
            list.pushBackItem(column);
        }
    }
    list.refreshView();
}

// Fills the target cells and counts how many are done. All cells are hidden first, since a level
// may use fewer than the one shown before.
void MagicSpiritView::showTargets() {
    // A locked level shows its privileges and reward, but the targets are those of the next level.
    const int shownLevel = std::min(selectedLv_, nextLv_);
    const Json level = MagicSpiritRules::levelOf(config_, shownLevel);
    for (int id = 1; id <= kTargets; ++id) find(fmt::format("target_{}", id)).setVisible(false);

    int total = 0, done = 0;
    for (const Json& target : level["targlist"]) {
        const int id = target["id"].asInt();
        if (id < 1 || id > kTargets) continue;
        // Targets of other careers share the cell, so only those shown fill it.
        if (target["job"].present() && target["job"].asInt() != career()) continue;
        Node& cell = find(fmt::format("target_{}", id));
        cell.setVisible(true);
        ++total;
        showTarget(cell, target, shownLevel);
        // In an activated level every shown target counts as done without asking the change
        // record, whose entries belong to the next level. For that next level, a target that is
        // met but not yet finished does not count.
        const bool activated = shownLevel <= currLv_;
        const bool finished = shownLevel == currLv_ + 1 && change_.present() &&
                              MagicSpiritRules::targetStatus(change_, id) == TargetStatus::Finished;
        done += activated || finished ? 1 : 0;
    }
    // A total of at least 1 keeps the percentage from dividing by zero; a level with no target for
    // this career reads 0/1.
    showProgress(shownLevel, done, std::max(total, 1));
    find<Label>("lab_taskCaption").setString(level["name"].asText() + "任务：");
}

// Draws one target in one of three states: done in an activated level, live progress in the next
// one, or locked. The cell is reused for other levels, so each part is reset before the state is
// applied.
void MagicSpiritView::showTarget(Node& cell, const Json& target, int shownLevel) {
    const int id = target["id"].asInt();
    const int64_t goal = target["maxvalue"].asInt64();
    Node& descSlot = cell.find("node_desc");
    descSlot.removeAllChildren();
    Ref<Label> desc;
    if (target["html"].present()) {
        desc = HTMLLabel::create(target["desp"].asText(), {descSlot.getContentSize().width, 0},
                                 WordFonts::littleBigSize);
    } else {
        desc = make<Label>(target["desp"].asText(), WordFonts::littleBigSize);
        desc->setTextAreaSize({descSlot.getContentSize().width, 0});
    }
    desc->setName("lab_desc");
    desc->setAnchorPoint({0, 0.5f});
    desc->setPosition({0, descSlot.getContentSize().height / 2});
    descSlot.addChild(desc);
    auto& progress = cell.find<Label>("lab_progress");
    progress.setAnchorPoint({0, 0.5f});
    const Vec2 slotAt = descSlot.getPosition();
    // The count follows the description's text, so the description has to be laid out first. A
    // slot at x 40 with text ending at 120 puts the count at 40 + 120 + 10 = 170.
    progress.setPosition({slotAt.x + desc->getTextBox().right() + kProgressGap,
                          slotAt.y + descSlot.getContentSize().height / 2});

    auto& go = cell.find<Button>("btn_goto");
    Node& finish = cell.find("btn_finish");
    Node& doneMark = cell.find("img_done");
    go.setVisible(false);
    // The locked state below disables this button, so it is enabled again for the others.
    go.setEnabled(true);
    finish.setVisible(false);
    doneMark.setVisible(false);

    const std::string goalText = game_convertCount(goal);
    const auto full = fmt::format("({}/{})", goalText, goalText);
    if (shownLevel <= currLv_) {
        progress.setString(full);
        progress.setTextColor(GameColorDefine::Green);
        doneMark.setVisible(true);
    } else if (shownLevel == currLv_ + 1 && change_.present()) {
        // The entry is taken by position, id - 1, as in MagicSpiritRules::targetStatus.
        const int64_t value = change_["targDetail"][id - 1]["curvalue"].asInt64();
        progress.setString(fmt::format("({}/{})", game_convertCount(value), goalText));
        switch (MagicSpiritRules::targetStatus(change_, id)) {
            case TargetStatus::NotMet:
                progress.setTextColor(GameColorDefine::Red);
                go.setVisible(true);
                break;
            case TargetStatus::Met:
                progress.setTextColor(GameColorDefine::Green);
                finish.setVisible(true);
                break;
            case TargetStatus::Finished:
                // Shows goal over goal in place of the current value written above, so a finished
                // target reads as full whatever value the record carries.
                progress.setString(full);
                progress.setTextColor(GameColorDefine::Green);
                doneMark.setVisible(true);
                break;
        }
    } else {
        // Also reached for the next level while no change record has come; the way to the target
        // stays disabled until one does.
        progress.setString(fmt::format("(0/{})", goalText));
        progress.setTextColor(GameColorDefine::Red);
        go.setVisible(true);
        go.setEnabled(false);
    }

    // The last item of the list stays in the slot.
    Node& slot = cell.find("node_item");
    slot.removeAllChildren();
    for (const Prize& prize : Prize::listFrom(target["prizelist"])) {
        PrizeCell::showIn(slot, prize, {.side = 56, .glows = false});
    }
}

// Shows one of three things: the progress bar, the activate button when all targets are done, or
// the activated mark. The tests run in order, and the later ones override the earlier.
void MagicSpiritView::showProgress(int shownLevel, int done, int total) {
    Node& panel = find("panel_progress");
    Node& activate = find("btn_activate");
    Node& activated = find("img_activated");
    panel.setVisible(done < total);
    activate.setVisible(done == total);
    activated.setVisible(false);
    if (shownLevel <= currLv_) {
        panel.setVisible(false);
        activate.setVisible(false);
        activated.setVisible(true);
    }
    // The selected level is still locked and the targets belong to a lower one, so neither its
    // button nor its mark may appear under this tab; an unfinished bar stays.
    if (shownLevel < selectedLv_) {
        activate.setVisible(false);
        activated.setVisible(false);
    }
    find<ProgressBar>("bar_progress")
        .setPercent(100.f * static_cast<float>(done) / static_cast<float>(total));
    find<Label>("lab_count").setString(fmt::format("{}/{}", done, total));
    const std::string name = MagicSpiritRules::levelOf(config_, shownLevel)["name"].asText();
    // The text is markup, so the level's name is escaped to keep its characters from being read as
    // tags.
    find<Label>("lab_tip").setString(fmt::format(
        "<font color='{}'>完成以上所有任务可激活 </font><font color='{}'>{}！</font>",
        colorOf(GameColorDefine::Color_1), colorOf(GameColorDefine::White), Markup::escape(name)));
}

// Gives null both for a level without a tab and for a tab whose node is gone, so callers test the
// result before use.
Node* MagicSpiritView::tabOf(int level) const {
    const auto found = tabs_.find(level);
    if (found == tabs_.end()) return nullptr;
    return found->second.node.lock().get();
}

// Counts in the order of tabs_, while the strip holds its cells in the configuration's order; the
// index fits the strip as long as both orders agree. It is -1 for a level without a tab.
int MagicSpiritView::indexOf(int level) const {
    int index = 0;
    for (const auto& [tabLevel, tab] : tabs_) {
        if (tabLevel == level) return index;
        ++index;
    }
    return -1;
}
