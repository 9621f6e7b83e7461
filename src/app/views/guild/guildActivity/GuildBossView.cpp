/*
 * Shows the guild's bosses as one page per stage, built from the configuration and filled by
 * server answers. The change answer names the current stage, runs its countdown and picks the boss
 * panel or the reward panel, then requests that panel's data. The boss answer fills drops, health
 * and ranking for one stage, and is requested again whenever a page is turned. Stages and closed
 * boxes are remembered as pointers into the page views' nodes, so those maps are cleared whenever
 * the pages are. The configuration may arrive last, in which case the stored change is applied
 * again.
 */
#include "app/views/guild/guildActivity/GuildBossView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr ModuleID kBoss = ModuleID::MODULE_ID_GUILD_BOSS;
// The `status` of a change for which the boxes are shown instead of the boss.
constexpr int kOver = 2;
constexpr float kDropSide = 48, kAwardSide = 44, kBoxSide = 72;
constexpr float kBoxColumnGap = 194, kBoxFirstColumn = 97;
constexpr const char* kFresh = "boss已刷新，请尽快讨伐";
// Indexed by rank - 1, so it is only read for ranks 1 to 3.
constexpr Color kRankColors[] = {GameColorDefine::GuildBoss_1, GameColorDefine::GuildBoss_2,
                                 GameColorDefine::GuildBoss_3};

GuildCache& guild() {
    return MainPlayerModelEx::getInstance().guild();
}

bool known(int item) {
    return LocalDataManager::getInstance().lookupItemInfo(item) != nullptr;
}

// Expects ranks from 1. The first three get a badge and their own name colour; the others get a
// number and keep the layout's colour.
void showRank(Node& row, int rank, const std::string& name, float badgeSize) {
    auto& label = row.find<Label>("lab_name");
    label.setString(name);
    auto& badge = row.find<Sprite>("img_rank");
    auto& number = row.find<Label>("lab_rank");
    badge.setVisible(rank <= 3);
    number.setVisible(rank > 3);
    if (rank <= 3) {
        badge.setPicture(fmt::format("ui_common_ranking_number_{}.png", rank));
        badge.setContentSize({badgeSize, badgeSize});
        label.setTextColor(kRankColors[rank - 1]);
    } else {
        number.setString(std::to_string(rank));
    }
}

}  // namespace

// The current stage gets no look, because onChange and tick write its text and a look would
// overwrite the countdown. For the others 0 means killed, more means fresh, and a negative health
// means that the boss has not appeared.
std::optional<GuildBossView::StageLook> GuildBossView::stageLookOf(bool current, int hp) {
    if (current) return std::nullopt;
    if (hp == 0) return StageLook{"BOSS已击杀", false};
    if (hp > 0) return StageLook{kFresh, true};
    return StageLook{"BOSS尚未刷新", false};
}

void GuildBossView::onEnter() {
    addLayout("csb/FriendRelated/GuildBossView.csb");
    find("Panel_11").setVisible(false);
    find("panel_headerIndo").setVisible(false);
    // Both panels wait for the first change answer, which shows exactly one of them.
    find("panel_boss").setVisible(false);
    find("panel_reward").setVisible(false);
    auto& stages = find<PageView>("pv_stage");
    stages.onPageTurned(guarded([this](int page) {
        showArrows();
        // Pages count from 0 and stages from 1, so turning to page 2 asks for stage 3.
        JsonMsg_postToGameServer(kBoss, GUILDBOSS_FUNCID::FUN_MON_INFO, Json::object({{"idx", page + 1}}));
    }));
    bindClick("btn_left", guarded([this] {
                  auto& pages = find<PageView>("pv_stage");
                  pages.scrollToPage(pages.getCurrentPageIndex() - 1);
              }));
    bindClick("btn_right", guarded([this] {
                  auto& pages = find<PageView>("pv_stage");
                  pages.scrollToPage(pages.getCurrentPageIndex() + 1);
              }));
    bindClick("btn_viewAll", &GuildBossView::openLeaderboard);
    bindClick("btn_go", &GuildBossView::go);
    bindClick("btn_reward", [] {
        // The guild window may be gone by the time of the click, hence the test.
        if (GuildView* window = GuildView::getInstance()) window->showGuildStorageView();
    });
    auto& boxes = find<PageView>("pv_box");
    boxes.onPageTurned(guarded([this](int) { showBoxButtons(); }));
    bindClick("btn_prev", guarded([this] {
                  auto& pages = find<PageView>("pv_box");
                  pages.scrollToPage(pages.getCurrentPageIndex() - 1);
              }));
    bindClick("btn_next", guarded([this] {
                  auto& pages = find<PageView>("pv_box");
                  pages.scrollToPage(pages.getCurrentPageIndex() + 1);
              }));

    config_ = guild().getGuildBossConfigInfo();
    // Without a cached configuration the page starts empty, and takeConfig draws the stages when
    // the answer comes.
    if (config_.absent()) JsonMsg_postToGameServer(kBoss, GUILDBOSS_FUNCID::FUN_BASE_INFO);
    drawStages();
    JsonMsg_postToGameServer(kBoss, GUILDBOSS_FUNCID::FUN_CHG_INFO);
    showBoxButtons();
    onReply(kBoss, GUILDBOSS_FUNCID::FUN_BASE_INFO, &GuildBossView::takeConfig);
    onReply(kBoss, GUILDBOSS_FUNCID::FUN_CHG_INFO, &GuildBossView::onChange);
    onReply(kBoss, GUILDBOSS_FUNCID::FUN_MON_INFO, &GuildBossView::onBoss);
    onReply(kBoss, GUILDBOSS_FUNCID::FUN_GET_BOX_INFO, &GuildBossView::onBoxes);
    onReply(kBoss, GUILDBOSS_FUNCID::FUN_UPDATE_BOX, &GuildBossView::onBoxOpened);
}

void GuildBossView::onExit() {
    // Stops the countdown, which would otherwise go on ticking for a page that has left the
    // screen.
    timer_.cancel();
    View::onExit();
}

// A configuration that comes after the page has entered draws the stages, and the last change again.
void GuildBossView::takeConfig() {
    // Once a configuration is held, later answers are ignored and the stages are not drawn again.
    if (config_.present()) return;
    config_ = guild().getGuildBossConfigInfo();
    if (config_.absent()) return;
    drawStages();
    // That change found no pages or stage texts when it first came, so its effects are repeated
    // now that they exist.
    if (lastChange_.present()) onChange(lastChange_);
}

void GuildBossView::drawStages() {
    if (config_.absent()) return;
    auto& pages = find<PageView>("pv_stage");
    pages.removeAllItems();
    // The entries point to nodes of the pages just removed, so both have to go together.
    stages_.clear();
    for (const Json stage : config_["monlist"]) {
        const int idx = stage["idx"].asInt();
        Node& page = pages.addPage();
        const Ref<Node> shown = loadLayout("csb/guildBoss/singleBoss.csb")->find("panel").clone();
        shown->setName(fmt::format("stage_{}", idx));
        shown->setAnchorPoint(Anchor::BottomLeft);
        shown->setPosition({0, 0});
        shown->find<Label>("lab_name").setString(stage["name"].asText());
        shown->find<Label>("lab_stage").setString("第" + Integer_convertCN(idx) + "关");
        // A boss that the theme lacks shows no picture rather than a missing one.
        showPictureIfKnown(
            shown->find<Sprite>("img_boss"),
            fmt::format("image/textures/guild/ui_guild_boss_ditu_{}.png", stage["feature"].asInt()));
        // The page owns these nodes; the map only remembers where to write a stage's state without
        // searching for it.
        stages_[idx] = {&shown->find("lab_state"), &shown->find("img_stateBg"), &shown->find("img_killed")};
        shown->find("img_killed").setVisible(false);
        page.addChild(shown);
    }
    boxItems_.clear();
    // Keyed by the item's own `idx`, which is what a box names in its `itemidx`.
    for (const Json item : config_["boxitems"]) boxItems_[item["idx"].asInt()] = item;
}

// A stage without a page is passed over, which happens when a change arrives before the
// configuration.
void GuildBossView::setStateText(int stage, const std::string& text, Color color, bool backing) {
    const auto found = stages_.find(stage);
    if (found == stages_.end()) return;
    auto* label = dynamic_cast<Label*>(found->second.state);
    label->setString(text);
    label->setTextColor(color);
    found->second.backing->setVisible(backing);
}

void GuildBossView::onChange(const Json& change) {
    // Only a table counts as a change; anything else leaves the page and the stored change as they
    // were.
    if (!change.isTable()) return;
    lastChange_ = change;
    current_ = change["curmon"].asInt(1);
    countdown_ = change["waitmonsec"].asInt64();
    // A change can arrive while the last countdown still runs; without this two timers would count
    // the same number down.
    timer_.cancel();
    // A waiting time means that the boss is still to come and starts the one-second timer. Zero
    // means that it is already up, and no timer is needed.
    if (countdown_ != 0) {
        setStateText(current_, Time_sencondToMMSS(countdown_) + "后刷新",
                     GameColorDefine::GuildBossTimeRefresh, false);
        timer_ = every(1, guarded([this](double) { tick(); }));
    } else {
        setStateText(current_, kFresh, GameColorDefine::GuildBossDesc, true);
    }
    find<PageView>("pv_stage").setCurrentPageIndex(current_ - 1);
    find<Label>("lab_times")
        .setString(
            fmt::format("{}/{}", change["lefttimes"].asInt(), change["maxtimes"].asInt(kDefaultMaxTimes)));
    // Each state asks just for the data of the panel that it shows: the boxes once the boss is
    // over, otherwise the current boss.
    const bool over = change["status"].asInt() == kOver;
    find("panel_boss").setVisible(!over);
    find("panel_reward").setVisible(over);
    if (over)
        JsonMsg_postToGameServer(kBoss, GUILDBOSS_FUNCID::FUN_GET_BOX_INFO);
    else
        JsonMsg_postToGameServer(kBoss, GUILDBOSS_FUNCID::FUN_MON_INFO, Json::object({{"idx", current_}}));
    // A refusal keeps the button's look.
    if (change["canenter"].isBool()) find("btn_go").setTouchEnabled(change["canenter"].asBool());
    showArrows();
    // An empty chief or guild name keeps what the label already shows.
    if (const std::string chief = guild().getChiefName(); !chief.empty())
        find<Label>("lab_chief").setString(chief);
    if (const std::string name = MainPlayerModel::getInstance().getGuildName(); !name.empty())
        find<Label>("lab_guild").setString(name);
}

// The colour stays the count-down's once the boss is up.
void GuildBossView::tick() {
    // Counts down before showing: from 3 the ticks show 2 and 1, and the third ends the countdown.
    if (--countdown_ > 0) {
        setStateText(current_, Time_sencondToMMSS(countdown_) + "后刷新",
                     GameColorDefine::GuildBossTimeRefresh, false);
        return;
    }
    timer_.cancel();
    setStateText(current_, "boss已刷新，请尽快前往讨伐", GameColorDefine::GuildBossTimeRefresh, true);
    // The button is turned on here without waiting for another change from the server.
    find("btn_go").setTouchEnabled(true);
}

// The answer may concern any stage that was paged to, so its `idx` selects the matching
// configuration. The ranking and awards are kept for the full leaderboard, which therefore belongs
// to the stage answered last.
void GuildBossView::onBoss(const Json& info) {
    const int idx = info["idx"].asInt();
    const Json stage = config_["monlist"].findBy("idx", idx);
    ranking_ = info["sortinfo"];
    awards_ = stage["awards"];
    auto& drops = find<ListView>("list_drop");
    drops.removeAllItems();
    for (const Json drop : stage["dropshowlist"]) {
        const int item = drop["id"].asInt();
        // Drops that the local item data does not hold are left out, so no empty slot stands in
        // the list.
        if (!known(item)) continue;
        const Ref<Node> slot = make<Node>();
        slot->setContentSize({kDropSide, kDropSide});
        slot->setTag(item);
        PrizeCell::showIn(*slot, {.id = item}, {.side = kDropSide});
        drops.pushBackItem(slot);
    }
    const int hp = info["hp"].asInt();
    // A negative health stands for a boss that has not appeared and is drawn as full; the bar is
    // capped at 100.
    find<ProgressBar>("bar_hp").setPercent(hp < 0 ? 100.0F : static_cast<float>(std::min(hp, 100)));
    find<Label>("lab_hp").setString(fmt::format("{}%", hp < 0 ? 100 : hp));
    if (const auto found = stages_.find(idx); found != stages_.end()) {
        const bool current = idx == current_;
        if (const std::optional<StageLook> look = stageLookOf(current, hp))
            setStateText(idx, look->text, look->fresh ? GameColorDefine::GuildBossDesc : GameColorDefine::Red,
                         look->fresh);
        // A negative health says nothing about a kill, so the mark keeps its state.
        if (hp >= 0) found->second.killed->setVisible(hp == 0);
    }
    showRanking();
}

void GuildBossView::showRanking() {
    auto& list = find<ListView>("list_rank");
    list.removeAllItems();
    int rank = 0;
    for (const Json entry : ranking_) {
        const Ref<Node> row = loadLayout("csb/guildBoss/RankGrid.csb");
        // The rank is the entry's position in the server's list; the entries themselves are not
        // sorted here.
        showRank(row->find("rank"), ++rank, entry["name"].asText(), 28);
        list.pushBackItem(row);
    }
    const bool any = rank > 0;
    // The full leaderboard can be opened only when there is at least one entry to show.
    find("btn_viewAll").setTouchEnabled(any);
    list.setVisible(any);
    find("lab_noRank").setVisible(!any);
}

// Builds the board from the ranking and awards as they stand at the click; later answers do not
// change a board that is already open.
void GuildBossView::openLeaderboard() {
    const Ref<View> board = make<View>();
    board->addLayout("csb/guildBoss/leadBoard.csb");
    // The callback is held by a button inside the board, so a strong reference would be a cycle
    // that keeps the board alive. The weak one also covers a board that is already gone.
    board->find("panel/btn_close").onClick(Sound::Close, unowned([node = Weak<View>(board)] {
                                               if (const Ref<View> shown = node.lock()) shown->close();
                                           }));
    auto& list = board->find<ListView>("list_lead");
    int rank = 0;
    for (const Json entry : ranking_) {
        const Ref<Node> row = loadLayout("csb/guildBoss/singleLead.csb");
        ++rank;
        showRank(*row, rank, entry["name"].asText(), 32);
        if (rank > 3) row->find<Label>("lab_rank").setFontSize(WordFonts::superMaxLargeSize);
        row->find<Label>("lab_score").setString(std::to_string(entry["score"].asInt64()));
        row->find<Label>("lab_percent")
            .setString(fmt::format("({}%)", static_cast<double>(entry["percent"].asInt64()) / 100));
        row->find("img_stripe").setVisible(rank % 2 == 1);
        // Takes the first award of that rank. A rank without one, or with an item that is not
        // known locally, keeps an empty award place.
        const Json award = awards_[rank - 1][0];
        if (award.present() && known(award["id"].asInt()))
            PrizeCell::showIn(row->find("node_award"), Prize::from(award),
                              {.side = kAwardSide, .compare = false});
        list.pushBackItem(row);
    }
    UIRootView::addGeneralView(board);
}

void GuildBossView::showArrows() {
    auto& pages = find<PageView>("pv_stage");
    const int page = pages.getCurrentPageIndex();
    const auto count = static_cast<int>(pages.getItems().size());
    find("btn_left").setVisible(page > 0);
    // The last page hides the right arrow; with no pages at all both arrows are hidden.
    find("btn_right").setVisible(page + 1 < count);
}

void GuildBossView::onBoxes(const Json& boxes) {
    auto& pages = find<PageView>("pv_box");
    pages.removeAllItems();
    // The old slots went with their pages, so pointers to them must not stay behind.
    closedBoxes_.clear();
    const int count = boxes.isArray() ? boxes.size() : 0;
    // Rounds up, so that a partly filled last page is counted.
    boxPages_ = (count + kBoxesPerPage - 1) / kBoxesPerPage;
    const Size size = pages.getContentSize();
    for (int i = 0; i < count; ++i) {
        // A page is added at its first box, so the last page is always the one that the current
        // box belongs to.
        if (i % kBoxesPerPage == 0) pages.addPage().setTouchEnabled(false);
        Node& page = *pages.getItems().back();
        const Json box = boxes[i];
        const int idx = box["idx"].asInt();
        const int inPage = i % kBoxesPerPage;
        const Ref<Node> slot = make<Node>();
        slot->setName(fmt::format("box_{}", idx));
        slot->setContentSize({kBoxSide, kBoxSide + 24});
        slot->setAnchorPoint(Anchor::Center);
        // Four columns stand at 97, 291, 485 and 679, in two rows at three quarters and one
        // quarter of the height. The sixth box of a page, `inPage` 5, is in the second column of
        // the lower row.
        slot->setPosition({kBoxFirstColumn + kBoxColumnGap * static_cast<float>(inPage % 4),
                           size.height * (inPage < 4 ? 0.75F : 0.25F)});
        page.addChild(slot);
        openBox(*slot, idx, box["itemidx"].asInt(), box["rolename"].asText());
    }
    showBoxButtons();
}

// A box whose contents are unknown stays closed.
void GuildBossView::openBox(Node& slot, int idx, int itemIdx, const std::string& opener) {
    // The tag keeps the item index, since onBoxOpened reads it from here and takes only the opener
    // from the update. The slot is reused, so its old content is cleared first.
    slot.setTag(itemIdx);
    slot.removeAllChildren();
    const Json item = boxItems_.contains(itemIdx) ? boxItems_[itemIdx] : Json();
    if (opener.empty() || item.absent() || !known(item["id"].asInt())) {
        Sprite& chest = slot.add<Sprite>("ui_guild_guild_baoxiang.png");
        chest.setPosition(slot.getContentSize().center());
        // Only a box that nobody has opened takes clicks and is remembered as closed. The click
        // merely sends the request; the chest changes when the update comes back.
        if (opener.empty()) {
            chest.onClick(Sound::Click, unowned([idx] {
                              JsonMsg_postToGameServer(kBoss, GUILDBOSS_FUNCID::FUN_OPEN_BOX,
                                                       Json::object({{"idx", idx}}));
                          }));
            closedBoxes_[idx] = &slot;
        }
        return;
    }
    closedBoxes_.erase(idx);
    Node& frame = slot.add<Node>();
    frame.setContentSize({kBoxSide, kBoxSide});
    // Hangs the prize from the slot's top edge, which leaves the 24 points below it for the
    // opener's name.
    frame.setAnchorPoint(Anchor::Top);
    frame.setPosition({kBoxSide / 2, slot.getContentSize().height});
    PrizeCell::showIn(frame, Prize::from(item), {.side = kBoxSide, .compare = false});
    Label& name = slot.add<Label>(opener, WordFonts::defaultMiddleSize);
    name.setAnchorPoint(Anchor::Bottom);
    name.setPosition({kBoxSide / 2, 0});
}

void GuildBossView::onBoxOpened(const Json& update) {
    const int idx = update["idx"].asInt();
    const auto found = closedBoxes_.find(idx);
    // An update for a box that is not listed as closed is ignored, as is a repeated one after the
    // prize has been shown.
    if (found == closedBoxes_.end()) return;
    // Hands over the slot itself and not the map entry, because openBox may erase that entry while
    // it still draws into the slot.
    openBox(*found->second, idx, static_cast<int>(found->second->getTag()), update["rolename"].asText());
}

void GuildBossView::showBoxButtons() {
    auto& pages = find<PageView>("pv_box");
    const int page = pages.getCurrentPageIndex();
    // Without box pages or without a configuration both buttons stay hidden, whatever page the
    // view reports.
    const bool shown = boxPages_ > 0 && config_.present();
    find("btn_prev").setVisible(shown && page > 0);
    find("btn_next").setVisible(shown && page + 1 < boxPages_);
}

// Closes its own guild window, not whatever window stands in the guild's place.
void GuildBossView::go() {
    // The request to enter goes out first and the window closes without waiting for an answer.
    JsonMsg_postToGameServer(kBoss, GUILDBOSS_FUNCID::FUN_ENTER_COPY);
    if (GuildView* window = GuildView::getInstance()) window->close();
}
