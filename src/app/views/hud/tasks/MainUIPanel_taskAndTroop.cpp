/*
 * Drives a strip of tabs with a page for each, and an information tab that several running
 * features share. setStatus decides which of the three alternative tabs stands beside the team's,
 * and updateCommonInfo keeps the set of active kinds and shows one page from it. Escort messages
 * pass through onEscortInfo, which uses isInitDRBC_ to bring the panel forward for the first
 * update of an escort only. Folding is separate from all this: TaskAction drifts the container two
 * levels above this view and keeps its position in slideOffset_.
 */
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/Format.h"
#include "app/SharedRecords.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/TimedEventCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/hud/tasks/EscortPage.h"
#include "app/views/stage/HudYield.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/text/RichText.h"

namespace {

constexpr double kSlideSeconds = 0.3;
// Lets TaskAction find and stop a slide that is still running.
constexpr int kSlideActionTag = 1;
constexpr int kDefaultWaveCount = 10;
constexpr double kTeamDotSeconds = 2;

void closeQuickHelp() {
    Features::getInstance().run("TaskListView.switchTab", false);
}

void showOnlyChild(const Node& parent, int tag) {
    // Children are compared by tag, not by position, so a tag that no child carries hides them
    // all.
    for (const Ref<Node>& child : parent.getChildren()) child->setVisible(child->getTag() == tag);
}

Json escortChangeInfo() {
    return MainPlayerModelEx::getInstance().timedEvents().getPlayerDartCartChangeInfo();
}

}  // namespace

void MainUIPanel_taskAndTroop::onEnter() {
    onKiv(LocalMsgID::LM_HELPER_SWITCH_DXDB_TASK, &MainUIPanel_taskAndTroop::followActivity);
    onKiv(LocalMsgID::LM_HELPER_SWITCH_DRBC_INFO, &MainUIPanel_taskAndTroop::onEscortInfo);
    rootView_ = addLayout("csb/mainUIView/MainUIPanel_taskAndTroopl.csb").find("panel");
    tabs_ = find("tab");
    contexts_ = find("context");
    escort_ = find("panel_escort").add<EscortPage>();

    find("img_open_bg").onClick(guarded([this] { TaskAction(false, true); }));
    find("img_close_bg").onClick(guarded([this] { TaskAction(true, true); }));
    // The fold stands beside the panel that it folds, and goes with it.
    HudYield::tie(find("img_close_bg"), *rootView_);
    for (const Ref<Node>& tab : tabs_->getChildren()) {
        tab->onClick(Sound::Click,
                     guarded([this, tag = tab->getTag()] { selectTab(static_cast<Tab>(tag)); }));
    }
    addPage(Tab::Team, "Dlg_SNS_Team");
    // The team tab's dot asks nothing of the server: the team-dungeon button's test does that.
    every(kTeamDotSeconds, guarded([this](double) {
              find("tab_team/img_hasNew_1")
                  .setVisible(Features::getInstance().test("Model_SNS_Team.hasNew_JoinGroupCopyTeam(false)"));
          }));
    addPage(Tab::Tasks, "TaskListView");
    addPage(Tab::Activity, "Activity_Helper");
    // Picks the starting tab from the cached activity record instead of waiting for the next
    // message.
    followActivity();
}

void MainUIPanel_taskAndTroop::addPage(Tab tab, std::string_view viewName) {
    const Ref<Node> view = Features::getInstance().createView(viewName);
    // Without the view, the page keeps whatever the layout put there.
    if (!view) return;
    // Relies on the layout having a child of `context` whose tag is the tab's number.
    Node& page = *contexts_->getChildByTag(toInt(tab));
    page.removeAllChildren();
    page.addChild(view);
}

void MainUIPanel_taskAndTroop::selectTab(Tab tab) {
    for (const Ref<Node>& each : tabs_->getChildren()) {
        const bool selected = each->getTag() == toInt(tab);
        each->find("seled").setVisible(selected);
        each->find("unsel").setVisible(!selected);
    }
    showOnlyChild(*contexts_, toInt(tab));
}

void MainUIPanel_taskAndTroop::setStatus(Tab status) {
    // Team is not in this list, so its tab keeps its visibility whatever the status is.
    for (const Tab tab : {Tab::Tasks, Tab::Activity, Tab::Info}) {
        tabs_->getChildByTag(toInt(tab))->setVisible(tab == status);
    }
    selectTab(status);
    if (status != Tab::Tasks) closeQuickHelp();
}

void MainUIPanel_taskAndTroop::followActivity() {
    const Json activity = g_gameConfCache()["dxdb"];
    // A missing record or a status of 0 leads to the task tab.
    setStatus(activity.present() && activity["status"] != 0 ? Tab::Activity : Tab::Tasks);
}

void MainUIPanel_taskAndTroop::TaskAction(bool hide, bool animated) {
    // A slide under way stops where it is. slideOffset_ still holds that position, so an animated
    // slide the other way starts from there and does not jump.
    stopActionByTag(kSlideActionTag);
    find(hide ? "img_close_bg" : "img_open_bg").setVisible(false);
    // Hiding ends one container width to the left, so a width of 300 gives -300; showing ends at
    // 0.
    const double end = hide ? -getParent()->getParent()->getContentSize().width : 0;
    // Shared by both ways of moving: run at once without animation, or as the last step of the
    // sequence. The opposite button appears only here, when the panel has arrived.
    const Callback<> arrive = guarded([this, hide, end] {
        slideTo(end);
        rootView_->setVisible(!hide);
        find(hide ? "img_open_bg" : "img_close_bg").setVisible(true);
    });
    if (animated) {
        // Sliding in needs the panel visible from the start, whereas sliding out hides it only on
        // arrival.
        if (!hide) rootView_->setVisible(true);
        runAction(act::sequence({act::progress(kSlideSeconds, slideOffset_, end,
                                               guarded(&MainUIPanel_taskAndTroop::slideTo)),
                                 act::call(arrive)}),
                  kSlideActionTag);
    } else {
        arrive();
    }
    closeQuickHelp();
}

void MainUIPanel_taskAndTroop::slideTo(double offset) {
    slideOffset_ = offset;
    // A drift leaves the container to its layout, which keeps it at the top when the window is resized.
    getParent()->getParent()->setDrift({offset, 0});
}

void MainUIPanel_taskAndTroop::updateCommonInfo(InfoKind kind, const Json& data, bool bringForward) {
    if (kind != InfoKind::None && bringForward) setStatus(Tab::Info);
    // The kind on show can differ from `kind`: while ServerText is active, an Escort update fills
    // the escort page but ServerText stays in front and is what gets announced below.
    const InfoKind shown = kind == InfoKind::None ? closeInfo() : openInfo(kind, data);
    // The automatic effect needs both the escort page in front and the flag in the cached record,
    // so another kind in front turns it off.
    escort_->setAutomatic(shown == InfoKind::Escort && escortChangeInfo()["bIsAutoBiaoChe"].asBool());
    postKivMsg(LocalMsgID::LM_SHOW_TASKTAB_INFO, Json::object({{"showTab", shown}}));
}

auto MainUIPanel_taskAndTroop::openInfo(InfoKind kind, const Json& data) -> InfoKind {
    // A newcomer waits for its next update, even if it is lower than the kind on show.
    const InfoKind shown = showInfoType_.empty() ? kind : *showInfoType_.begin();
    // Inserted after the choice above. With only Escort active, a first ServerText update is
    // stored here while Escort stays on show; the next update of either kind then picks
    // ServerText. Inserting a kind again changes nothing.
    showInfoType_.insert(kind);
    showInfoPage(shown);
    // The page of `kind` is filled even when another is in front, so that its content is there
    // once closeInfo uncovers it.
    if (kind == InfoKind::ServerText) find<RichText>("txt_serverInfo").setString(data["msg"].asText());
    if (kind == InfoKind::Defence) showDefenceFight(data);
    if (kind == InfoKind::Escort) escort_->update(data);
    postKivMsg(LocalMsgID::LM_SHOW_TASK_LIST, Json::object());
    return shown;
}

auto MainUIPanel_taskAndTroop::closeInfo() -> InfoKind {
    // The set is ordered by InfoKind, so its first element is the lowest active kind. With
    // {Defence, Escort} this removes Defence and leaves Escort to be shown.
    if (!showInfoType_.empty()) showInfoType_.erase(showInfoType_.begin());
    if (showInfoType_.empty()) {
        setStatus(Tab::Tasks);
        return InfoKind::None;
    }
    showInfoPage(*showInfoType_.begin());
    return *showInfoType_.begin();
}

void MainUIPanel_taskAndTroop::showInfoPage(InfoKind kind) {
    showOnlyChild(find("panel_commonInfo"), toInt(kind));
}

void MainUIPanel_taskAndTroop::showDefenceFight(const Json& fight) {
    const Node& page = find("panel_defence");
    // Wave 3 without a total in the message reads "3/10".
    page.find<Label>("txt_1_num")
        .setString(fmt::format("{}/{}", fight["CurrWaveID"].asInt(),
                               fight["TotalWavesNum"].asInt(kDefaultWaveCount)));
    page.find<Label>("txt_2_num").setNumber(fight["KillNum"].asInt64());
    page.find<Label>("txt_3_num").setString(Integer_convertBilion(fight["KilAllMonsterGetExp"].asInt64()));
    page.find<Label>("txt_5_num").setString(Integer_convertBilion(fight["TotalExp"].asInt64()));
    // A value of zero or less starts nothing and leaves the label as it is, including a countdown
    // that may still be running in it.
    if (const int seconds = fight["NextWaveSeconds"].asInt(); seconds > 0) {
        CountdownLabel::start(page.find<Label>("txt_4_num"), seconds,
                              {.format = [](int64_t left) { return std::to_string(left); }, .suffix = "秒"});
    }
}

void MainUIPanel_taskAndTroop::onEscortInfo(const Json& message) {
    if (message.empty()) return;
    // A switch of 1 ends the escort. Any other value counts as an update, and is passed on only
    // while the cached change record exists.
    if (message["switch"] == 1) {
        isInitDRBC_ = false;
        escort_->end();
        updateCommonInfo(InfoKind::None);
    } else if (escortChangeInfo().present()) {
        // The last argument is true just for the first update of an escort, so later ones refresh
        // the page without pulling the player away from another tab.
        updateCommonInfo(InfoKind::Escort, message["info"], !isInitDRBC_);
        isInitDRBC_ = true;
    }
}

void MainUIPanel_taskAndTroop::onAutoYabiaoChg(const Json& change) {
    // Before the first update the change is dropped; updateCommonInfo then reads the flag from the
    // cached record.
    if (isInitDRBC_) escort_->setAutomatic(change["bIsAutoBiaoChe"].asBool());
}
