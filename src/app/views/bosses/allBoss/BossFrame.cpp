/*
 * Builds a window whose sub tabs come from server data, and drives its page switching and token
 * counter. onOpen registers the handlers before start and the token request go out; a base
 * configuration reply asks for the change info, whose reply rebuilds the rows through
 * updateTabList. A main tab click, a sub tab click and a rebuilt list can all lead to
 * onSubTabClick, which sets curTabId_ and lets updateContentUi make or show the page. The subclass
 * supplies the configuration and the pages. kind_ is a reference, so the object it names must
 * outlive the frame.
 */
#include "app/views/bosses/allBoss/BossFrame.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Player.h"

namespace {

constexpr int kSubTabStyle = 4;

std::string rowName(int n) {
    return fmt::format("list_tabs_{}", n);
}

}  // namespace

// Under a forced guide the frame still sends its first requests, whose replies fill the model's caches, and
// then closes.
BossFrame::BossFrame(const BossFrameKind& kind, int tabId)
    : Window({.underGuide = UnderGuide::Stay}), kind_(kind), curTabId_(tabId) {}

BossPage* BossFrame::page(int tabId) const {
    const auto found = pages_.find(tabId);
    return found == pages_.end() ? nullptr : found->second.get();
}

int BossFrame::mainTabOf(const Json& entry) const {
    return entry["type"].asInt() == 2 ? 2 : 1;
}

void BossFrame::onOpen() {
    // The reply itself is not read, since config() takes the configuration from the player model;
    // it is the signal to ask for the flags.
    onReply(kind_.compose, MODULE_FUN_ID::FUNC_BASE_CONFIG,
            guarded([this] { JsonMsg_postToGameServer(kind_.compose, MODULE_FUN_ID::FUNC_CHGINFO); }));
    onReply(kind_.compose, MODULE_FUN_ID::FUNC_CHGINFO, guarded([this](const Json& flags) {
                updateTabList(flags);
                afterTabList();
            }));
    onReply(ModuleID::MODULE_ID_UI, kind_.tokenInfo, &BossFrame::onTokenInfo);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &BossFrame::onIntValueChanged);
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              if (request["panelID"].toInt() == toInt(kind_.closedBy)) close();
          }));

    addLayout(kind_.layout);
    find("node_money").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    // tryFind allows for a layout with one row. The rows stay hidden until mainTabClick shows the
    // one under the chosen main tab.
    for (int n = 1; n <= 2; ++n) {
        if (Node* row = tryFind(rowName(n))) row->setVisible(false);
        find(fmt::format("tab_main_{}", n)).onClick({}, guarded([this, n] { mainTabClick(n, true); }));
    }
    find<Label>("lab_token").setString("");
    find<Label>("lab_token_time").setString("");
    showCountdown();
    // Nothing is remembered yet, so this sets the look of the main tabs and leaves curTabId_ as
    // the constructor got it.
    mainTabClick(1, false);
    start();
    every(1, guarded([this](double) { tick(); }));
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, kind_.tokenInfo);
    if (View_Guide::isGuide()) close();
}

// Searches by the name that updateTabList gave the button, so before the first list it ends in
// null.
TabButton* BossFrame::tabButton(int tabId) const {
    for (int n = 1; n <= kind_.rows; ++n) {
        if (auto* button = find(rowName(n)).tryFind<TabButton>(fmt::format("tab_{}", tabId))) return button;
    }
    return nullptr;
}

void BossFrame::updateTabList(const Json& flags) {
    for (int n = 1; n <= kind_.rows; ++n) find<ListView>(rowName(n)).removeAllItems();
    const Json entries = config()["PanelList"];
    if (config().absent()) return;
    std::map<int, bool> dots;
    for (const Json entry : entries) {
        const int id = entry["id"].asInt();
        const int row = kind_.rows == 1 ? 1 : mainTabOf(entry);
        auto& tab = find<ListView>(rowName(row))
                        .pushBackItem(make<TabButton>(
                            TabButtonInfo{.style = kSubTabStyle, .title = entry["desp"].asText()}));
        tab.setName(fmt::format("tab_{}", id));
        tab.addClickEventListener(guarded([this, id](TabButton& clicked) {
                                      if (config().present() && isTabCanClick(clicked, id)) onSubTabClick(id);
                                  }),
                                  Sound::Tab);
        // The first entry listed under a main tab becomes its remembered one. On a later rebuild
        // the value is no longer 0, so the player's choice stays.
        if (remembered_[row] == 0) remembered_[row] = id;
        panelConfig_[id] = entry;
        bool flagged = false;
        for (const Json flag : flags) {
            if (flag["id"].asInt() == id && flag["flag"].asInt() == 1) flagged = true;
        }
        tab.setRedPointVisible(flagged);
        dots[row] = dots[row] || flagged;
    }
    // One flagged sub tab is enough to mark its main tab. A row without entries reads as false,
    // which clears an earlier mark.
    for (int n = 1; n <= kind_.rows; ++n)
        find(fmt::format("tab_main_{}/img_hasNew_1", n)).setVisible(dots[n]);
    for (int n = 1; n <= kind_.rows; ++n) find<ListView>(rowName(n)).refreshView();
    // The buttons are new and none is selected, so the current tab is chosen again, which also
    // gives its page the focus anew.
    onSubTabClick(curTabId_);
}

void BossFrame::onSubTabClick(int tabId) {
    // A click reaches here through its test; a new list and the open check come straight.
    curTabId_ = tabId;
    if (config().absent()) return;
    for (const Json entry : config()["PanelList"]) {
        const int id = entry["id"].asInt();
        TabButton* tab = tabButton(id);
        if (!tab) continue;
        const bool chosen = id == tabId;
        tab->setSelected(chosen);
        // The chosen tab takes no touches, so clicking it again does not start another switch.
        tab->setTouchEnabled(!chosen);
        if (chosen) remembered_[kind_.rows == 1 ? 1 : mainTabOf(entry)] = id;
    }
    updateContentUi();
}

void BossFrame::mainTabClick(int n, bool reselect) {
    // Set before the reselect below, because updateContentUi asks tokensShown(), which in
    // AllBossView depends on curMainTab_.
    curMainTab_ = n;
    for (int other = 1; other <= 2; ++other) {
        Node& tab = find(fmt::format("tab_main_{}", other));
        const bool chosen = other == n;
        tab.find("img_sel").setVisible(chosen);
        tab.find("img_unsel").setVisible(!chosen);
        tab.setTouchEnabled(!chosen);
        tab.setLocalZOrder(chosen ? 2 : 1);
        if (Node* row = tryFind(rowName(other))) row->setVisible(chosen);
    }
    // With nothing remembered for the main tab, the page in view stays.
    if (reselect && remembered_[n] != 0) onSubTabClick(remembered_[n]);
    afterMainTabClick(n, reselect);
}

void BossFrame::updateContentUi() {
    // A null from makePage is not stored, so the next call asks for the page again; meanwhile
    // current is null and the loop at the end hides the other pages.
    if (!pages_.contains(curTabId_)) {
        if (Ref<BossPage> made = makePage(curTabId_)) {
            made->setName(fmt::format("page_{}", curTabId_));
            find("panel_content").addChild(made);
            pages_[curTabId_] = made;
        }
    }
    showTokens(tokensShown());
    BossPage* current = page(curTabId_);
    if (current) current->setViewFocus(focus());
    for (const auto& [id, shown] : pages_) shown->setVisible(shown.get() == current);
}

void BossFrame::showTokens(bool shown) {
    find("node_token").setVisible(shown);
}

void BossFrame::onTokenInfo(const Json& info) {
    recoverLeft_ = info["FuMoLingRecoverTime"].asInt64();
    maxTokens_ = info["MaxFuMoLing"].asInt64();
    recoverSeconds_ = info["RecoverFuMoLingSec"].asInt64();
    showCount(tokenCount());
    showCountdown();
}

void BossFrame::onIntValueChanged(const SM_IntValueChanged& change) {
    // Changes to other objects or other values arrive here too; just the player's own tokens may
    // alter the counter.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID() || change.getType() != kind_.tokenType)
        return;
    showCount(change.getValue());
}

void BossFrame::showCount(int64_t count) {
    auto& label = find<Label>("lab_token");
    label.setString(fmt::format("{}/{}", count, maxTokens_));
    label.setColor(TextColor::cl_green);
    // Recovery matters below the cap alone: 3/5 shows the countdown, 5/5 hides it.
    find("lab_token_time").setVisible(count < maxTokens_);
}

void BossFrame::tick() {
    // Runs down locally between token infos: 2, 1, 0, then again from recoverSeconds_. The next
    // token info replaces the value.
    if (--recoverLeft_ < 0) recoverLeft_ = recoverSeconds_;
    showCountdown();
}

void BossFrame::showCountdown() {
    Label_setColorString(find<Label>("lab_token_time"),
                         {{"(", TextColor::cl_little_yellow},
                          {Time_sencondToDDHHMMSS(recoverLeft_), TextColor::cl_red},
                          {"后回复)", TextColor::cl_little_yellow}});
}
