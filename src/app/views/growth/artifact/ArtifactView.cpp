/*
 * Draws the window from two records kept in ArtifactCache: base rows with conditions, power, skill
 * and abilities, and change rows with the state flags. Opening draws what the cache already holds
 * and then asks the server; a reply is used as a signal, and its handler reads the cache again
 * instead of the reply's contents. The base record builds the list, the change record greys and
 * marks its rows and picks one, and that pick fills the detail side. curSelectedIdx_ ties the
 * list, the detail side and the activation together.
 */
#include "app/views/growth/artifact/ArtifactView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/conf/Conf.h"
#include "app/models/ArtifactCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/SkillInfoPopup.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/forging/runes/RuneAbilities.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Growth.h"

namespace {

using enum Artifact_FUNC_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ARTIFACT;
constexpr const char* kGuide = "guide_artifact";
// updateListInnerContainerPos turns a number of rows into a scroll distance with this and does not
// measure the row template, so a change to the row's layout has to be matched here.
constexpr float kRowHeight = 170;
// Values of a change row's "flag". Any other value counts as waiting in showArtifactChangeInfo.
constexpr int kFlagReady = 1, kFlagActive = 2;

constexpr AbilityWording kWording{.separator = "", .rangeSeparator = "~", .loneMinimum = true};

ArtifactCache& artifacts() {
    return MainPlayerModelEx::getInstance().artifacts();
}

void send(Artifact_FUNC_ID function, const Json& payload = {}) {
    JsonMsg_postToGameServer(kModule, function, payload);
}

/// The rows of a table by number, in ascending order.
std::vector<std::pair<int, Json>> byNumber(const Json& table, std::string_view key) {
    std::vector<std::pair<int, Json>> rows;
    for (const Json& row : table) rows.emplace_back(row[key].asInt(), row);
    // The projection compares the numbers alone, so Json needs no ordering. The sort is not
    // stable: rows that share a number may come out in either order.
    std::ranges::sort(rows, {}, &std::pair<int, Json>::first);
    return rows;
}

}  // namespace

ArtifactView::ArtifactView() : Window({.guides = {kGuide}, .guideViewName = kGuide}) {}

void ArtifactView::onOpen() {
    onReply(kModule, guarded(&ArtifactView::onRecvJsonMsg));
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/artifact/ArtifactView.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    Node& close = find("btn_close");
    close.onClick(Sound::Close, guarded(&View::close));
    View_Guide::registerGuideWidget_click(close, kGuide, "ArtifactView_btn_close");
    // Both templates are cloned while the cached records are drawn at the end of this method, so
    // they have to be loaded before that.
    itemTemplate_ = loadLayout("csb/artifact/artifactItem.csb");
    abilityTemplate_ = loadLayout("csb/artifact/abilityRow.csb");

    find<ListView>("list_item").onScroll(guarded([this](ScrollEvent) { refreshMoreFlag(); }));
    Node& activateButton = find("btn_jh");
    activateButton.onClick(Sound::Click, guarded(&ArtifactView::activate));
    View_Guide::registerGuideWidget_click(activateButton, kGuide, "ArtifactView_btn_active");
    find("btn_help").onClick(Sound::Click, [] {
        RuleInfoView::showRuleInfoView(helpText("equip.artifact"));
    });

    // The base record comes first because the change record marks rows that have to exist by then.
    // A cached base record is not requested again, while the change record is requested at each
    // opening, even after its cached copy has been drawn.
    if (artifacts().getArtifactBaseInfo().present()) {
        showArtifactBaseInfoView();
    } else {
        send(FUNC_ID_BASE_INFO);
    }
    if (artifacts().getArtifactChangeInfo().present()) showArtifactChangeInfo();
    send(FUNC_ID_CHG_INFO);
}

// Withdraws the two guide widgets under the same names that onOpen registered; a further
// registration there needs its counterpart here.
void ArtifactView::onClose() {
    View_Guide::unregisterGuideWidget(kGuide, "ArtifactView_btn_close");
    View_Guide::unregisterGuideWidget(kGuide, "ArtifactView_btn_active");
    itemTemplate_ = nullptr;
    abilityTemplate_ = nullptr;
}

// An activation's own reply has no branch here: the window changes when one of these two records
// arrives.
void ArtifactView::onRecvJsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    if (function == FUNC_ID_BASE_INFO) return showArtifactBaseInfoView();
    if (function == FUNC_ID_CHG_INFO) showArtifactChangeInfo();
}

void ArtifactView::showArtifactBaseInfoView() {
    auto& list = find<ListView>("list_item");
    list.removeAllItems();
    for (const auto& [idx, config] : byNumber(artifacts().getArtifactBaseInfo(), "Idx")) {
        const Ref<Node> row = itemTemplate_->clone();
        row->setName(fmt::format("artifact_{}", idx));
        // rowOf searches by this tag, so it has to be the artifact's idx and not the row's place
        // in the list.
        row->setTag(idx);
        setPictureIfKnown(row->find<Sprite>("img_name"), fmt::format("ui_artifact_st_{}.png", idx));
        setPictureIfKnown(row->find<Sprite>("img_icon"), fmt::format("ui_artifact_chart_{}.png", idx));
        Node& area = row->find("panel_html");
        const Ref<HTMLLabel> condition =
            HTMLLabel::create(config["ActiveCondition"].asText(), {area.getContentSize().width, 0},
                              WordFonts::defaultMiddleSize);
        condition->setAlignment(Align::Center);
        // Anchored at its top middle, the text hangs from the upper edge of the area and grows
        // downwards: in an area of 200 by 60 it is placed at (100, 60).
        condition->setAnchorPoint({0.5f, 1});
        condition->setPosition({area.getContentSize().width / 2, area.getContentSize().height});
        area.addChild(condition);
        row->onClick(Sound::Click, guarded([this, idx] {
                         // Choosing the current row again would rebuild the detail side and
                         // restart its animation.
                         if (idx != curSelectedIdx_) updateSingleArtifactInfoView(idx);
                     }));
        list.pushBackItem(row);
    }
    list.refreshView();
    refreshMoreFlag();
}

// Picks the lowest idx that is ready, else the lowest that is waiting, else the number of states.
// Flags 2, 0, 1 for idx 1 to 3 give 3, the ready one; 2, 0, 0 give 2; 2, 2, 2 give 3. The last
// case uses a count as an idx, which names the last artifact as long as the numbers run from 1
// without gaps. The pick replaces whatever the player had selected.
void ArtifactView::showArtifactChangeInfo() {
    const auto states = byNumber(artifacts().getArtifactChangeInfo(), "idx");
    int ready = 0, waiting = 0;
    for (const auto& [idx, state] : states) {
        const int flag = state["flag"].asInt();
        if (Node* row = rowOf(idx)) {
            for (const char* part : {"img_icon", "img_name", "img_bg"})
                row->find(part).setGrey(flag != kFlagActive);
            row->find("img_hasNew_1").setVisible(state["ishot"].asInt() == 1);
        }
        if (flag == kFlagReady && ready == 0) ready = idx;
        if (flag != kFlagReady && flag != kFlagActive && waiting == 0) waiting = idx;
    }
    if (states.empty()) return;
    const int chosen = ready != 0 ? ready : waiting != 0 ? waiting : static_cast<int>(states.size());
    updateListInnerContainerPos(chosen);
    updateSingleArtifactInfoView(chosen);
}

void ArtifactView::updateSingleArtifactInfoView(int idx) {
    // The old mark has to be cleared while curSelectedIdx_ still names the old row.
    if (Node* old = rowOf(curSelectedIdx_)) old->find("img_sel").setVisible(false);
    curSelectedIdx_ = idx;
    if (Node* row = rowOf(idx)) row->find("img_sel").setVisible(true);
    const Json config = artifacts().getArtifactBaseInfoWithIdx(idx);
    // The selection has already moved here, but the detail side keeps its contents when there is
    // no base row. activate() looks up the same row and does nothing either.
    if (config.absent()) return;

    setPictureIfKnown(find<Sprite>("img_name"), fmt::format("ui_artifact_t_{}.png", idx));
    Node& action = find("node_action");
    // Emptied first, so that an artifact whose animation cannot be created leaves the place blank
    // and does not keep the previous one.
    action.removeAllChildren();
    if (const Ref<Node> animation =
            createTimeline_repeatePlay(fmt::format("csb/Animation/artifact/artifact_0{}.csb", idx))) {
        action.addChild(animation);
    }

    Node& area = find("panel_des");
    area.removeAllChildren();
    const Ref<HTMLLabel> power =
        HTMLLabel::create(config["PowerTipInfo"].asText(), {0, 0}, WordFonts::defaultSmallSize);
    power->setMaxWidth(area.getContentSize().width);
    power->setPosition({area.getContentSize().width / 2, area.getContentSize().height / 2});
    area.addChild(power);

    auto& skill = find<Sprite>("img_skill");
    const int skillID = config["SkillID"].asInt();
    const int skillIcon = config["SkillIcon"].asInt();
    setPictureIfKnown(skill, fmt::format("ui_itm{}.png", skillIcon));
    skill.onClick(guarded([this, skillID, skillIcon] { onClick_roleSkill(skillID, skillIcon); }));

    updateArtifactAbility(config["PlusAbility"]);

    // Ready and waiting artifacts both keep the button; the active flag swaps it for the label.
    // Without a state row both stay as they were.
    if (const Json state = artifacts().getArtifactChangeInfoWithIdx(idx); state.present()) {
        const bool active = state["flag"].asInt() == kFlagActive;
        find("btn_jh").setVisible(!active);
        find("lab_yjh").setVisible(active);
    }
}

void ArtifactView::updateArtifactAbility(const Json& abilities) {
    Node& list = find("list_ability");
    list.removeAllChildren();
    int number = 0;
    for (const AbilityLine& line :
         abilityLines(RuneAbilities::commonRows(), abilityValues(abilities), kWording)) {
        const Ref<Node> row = abilityTemplate_->clone();
        row->setName(fmt::format("ability_{}", ++number));
        row->find<Label>("lab_desc").setString(line.title);
        row->find<Label>("lab_cur").setString(line.value);
        list.addChild(row);
    }
    list.arrange();
}

// Row 5 gives 170 * 3 = 510, which puts row 4 at the top and row 5 below it, so the row before the
// chosen one stays in sight. If the list scrolls no further than 400, it stops at 400. For rows 1
// and 2 the list is left where it is.
void ArtifactView::updateListInnerContainerPos(int idx) {
    if (idx <= 2) return;
    auto& list = find<ListView>("list_item");
    list.refreshView();
    // Row idx - 1 comes to the top, as far as the list scrolls.
    const float offset = kRowHeight * static_cast<float>(idx - 2);
    list.scrollTo({0, std::min(offset, list.getMaxScrollOffset().y)});
    refreshMoreFlag();
}

void ArtifactView::onClick_roleSkill(int skillID, int skillIcon) {
    AudioManager::getInstance().playSoundEffect("sound/113.mp3");
    std::optional<SkillInfoPopup::Skill> skill = SkillInfoPopup::Skill::of(skillID);
    if (!skill) return;
    // The artifact's own SkillIcon replaces the icon that came with the skill.
    skill->icon = fmt::format("ui_itm{}.png", skillIcon);
    SkillInfoPopup::show(*skill);
}

void ArtifactView::activate() {
    const Json config = artifacts().getArtifactBaseInfoWithIdx(curSelectedIdx_);
    if (config.absent()) return;
    // The presence of the price field decides, not its amount: with it the request waits for the
    // player's answer, without it the request goes out at once.
    if (config["NeedYBNum"].present()) return showTips(curSelectedIdx_, config["NeedYBNum"].asInt64());
    send(FUNC_ID_ACTIVE, Json::object({{"Idx", curSelectedIdx_}}));
}

void ArtifactView::showTips(int idx, int64_t ingots) {
    // The artifact is the one whose price the question shows, whatever a state record chooses meanwhile.
    MessageBoxView::showMessageBoxView(
        {.text = fmt::format("是否花费{}元宝激活神器？", ingots),
         .buttonsInfo = {{"取  消"}, {"确  认", unowned([idx] {
                                          // The callback holds the idx by value and no window, so
                                          // it does not depend on the window still being open.
                                          send(FUNC_ID_ACTIVE, Json::object({{"Idx", idx}}));
                                      })}}});
}

void ArtifactView::refreshMoreFlag() {
    const auto& list = find<ListView>("list_item");
    // One unit of tolerance hides the flag just before the end: with a maximum of 340 it shows at
    // 338 and is hidden at 339.5. A list that does not scroll has 0 < -1 and hides it as well.
    find("img_flag").setVisible(list.getScrollOffset().y < list.getMaxScrollOffset().y - 1);
}

// Returns null when no row carries the idx, as before the base record has been drawn, so callers
// have to test it. The list owns the row; the pointer must not be kept beyond the next rebuild.
Node* ArtifactView::rowOf(int idx) const {
    auto& list = find<ListView>("list_item");
    for (const Ref<Node>& row : list.getItems()) {
        if (row->getTag() == idx) return row.get();
    }
    return nullptr;
}
