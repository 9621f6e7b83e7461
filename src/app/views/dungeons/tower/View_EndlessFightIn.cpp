/*
 * Shows the tower as a horizontally scrolling strip of level cells and keeps it in step with the
 * shared tower cache. Opening sets up the frame, the buttons and the listeners, draws what the
 * cache holds and then queries for fresh information. Messages arrive in recvMsg: base information
 * creates the strip, change information fills and centres it, and a prize message opens the reward
 * view. Cells are cloned from templates chosen by stage status, and cellWidth supplies the lengths
 * used both for layout and for centring.
 */
#include "app/views/dungeons/tower/View_EndlessFightIn.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/EndlessTowerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Labels.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "protocol/LocalMsgID.h"
#include "protocol/NetMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/messages/Player.h"

namespace {

using enum ENDLESS_FIGHTIN_FUNCID;
constexpr std::string_view kBox = "csb/Animation/singleCopy/EF_Box.csb";
constexpr int kFadedBox = 1;

EndlessTowerCache& tower() {
    return MainPlayerModelEx::getInstance().endlessTower();
}

// Serves as the test for base information as well: onOpen draws early only when this is above 0.
int maxLevel() {
    return tower().EndlessFightIn_getInfo().baseInfo["MaxLv"].asInt();
}

}  // namespace

View_EndlessFightIn::View_EndlessFightIn()
    : Window({.guides = {"guide_singleCopy"}, .guideViewName = "guide_EndlessFightInView"}) {
    setName("View_EndlessFightIn");
}

void View_EndlessFightIn::onOpen() {
    cells_ = loadLayout("csb/singleCopy/EndlessFight_ListViewItem.csb");
    // Each template is filed under its node tag, which has to equal the stage status it stands
    // for, since fillCell looks it up by that number.
    for (const Ref<Node>& child : cells_->getChildren())
        templates_[static_cast<int>(child->getTag())] = child;
    const Ref<CommonViewBackground> frame = createWidget_CommonViewBackgroundBySubFramePath(
        {.isShowGameRes = true, .isHideCross = true, .pathTitle = "ui_valiant_title_1.png"},
        "csb/singleCopy/EndlesFight_Dialog.csb", "bodyPanel");
    // The frame carries the panel with all the controls, so it has to be added before the first
    // find below.
    addChild(frame);
    frame->closeButton().onClick("sound/113.mp3", guarded([this] { close(); }));

    find("btn_help").setVisible(false);
    find("btn_help").onClick("sound/113.mp3", unowned([] {
                                 const Json rules = tower().EndlessFightIn_getInfo().baseInfo["RuleInfo"];
                                 if (rules.present()) RuleInfoView::showRuleInfoView(rules.asText());
                             }));
    find("btn_left").setVisible(false);
    find("btn_right").setVisible(false);
    find("btn_left").onClick(Sound::Click, guarded([this] { page(-1); }));
    find("btn_right").onClick(Sound::Click, guarded([this] { page(1); }));
    find("btn_fight").onClick(Sound::Click, guarded(&View_EndlessFightIn::onClick_fightIn));
    find("panel_fightInfo").setVisible(false);
    // This node is only a placeholder: createStrip copies its size, anchor and position and puts
    // the real strip beside it.
    find("listview_copy").setVisible(false);

    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &View_EndlessFightIn::intValueChanged);
    onKiv(LocalMsgID::LM_KIV_ENDLESSFIGHTIN, guarded(&View_EndlessFightIn::recvMsg));
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              // The close request names a panel, and requests for other panels are ignored.
              if (request["panelID"].toInt() == static_cast<int>(PanelID::EndlessFightInPanel)) close();
          }));
    // The change information may have come before the base information: draw from what is at hand.
    if (maxLevel() > 0) {
        createStrip();
        // Replays the change information from the cache through the same path as a real message,
        // so filling and centring stay in one place.
        recvMsg(Json::object({{"funcID", static_cast<int>(FUN_CHG_INFO)}}));
    }
    // Asked even when the cache has already been drawn, and after the listeners are set.
    tower().EndlessFightIn_doAction_queryInfo();
}

void View_EndlessFightIn::onClose() {
    cells_ = nullptr;
    templates_.clear();
}

// Boss levels take the width of template 4 whatever their status, and other levels that of
// template 1. The templates of one group therefore have to be equally wide, or cells would not fit
// their slots. A missing template gives 0.
float View_EndlessFightIn::cellWidth(int level) const {
    const bool boss = EndlessTowerCache::EndlessFightIn_getBossStageID(level) != 0;
    const auto found = templates_.find(boss ? 4 : 1);
    return found == templates_.end() ? 0 : found->second->getContentSize().width;
}

void View_EndlessFightIn::createStrip() {
    // Base information can arrive again while the window is open; without this a second strip
    // would lie over the first.
    if (const Ref<TableView> old = strip_.lock()) old->removeFromParent();
    const Node& holder = find("listview_copy");
    const Ref<TableView> strip = make<TableView>(holder.getContentSize(), ScrollDirection::Horizontal);
    strip->setName("strip");
    strip->setAnchorPoint(holder.getAnchorPoint());
    strip->setPosition(holder.getPosition());
    strip->setBounceEnabled(true);
    // The arrows page it; a bar would stand as a stray dash under the cells.
    strip->setScrollBarEnabled(false);
    strip->setCellSize({cellWidth(1), holder.getContentSize().height});
    // The table counts cells from 0 and the tower counts levels from 1.
    strip->setCellLength(guarded([this](int index) { return cellWidth(index + 1); }));
    strip->onFillCell(guarded(&View_EndlessFightIn::fillCell));
    strip->onScroll(guarded([this](ScrollEvent) { updatePaging(); }));
    holder.getParent()->addChild(strip);
    strip_ = strip;
    // The strip starts empty. Its cells come with the change information, which reloads it with
    // the real number of levels.
    strip->reloadData(0);
    find("btn_help").setVisible(true);
}

// Table cells are reused while scrolling, so the content is rebuilt only when the status differs
// from the one already in the cell. The content's tag records that status. What depends on the
// level is written on every call, at the end.
void View_EndlessFightIn::fillCell(Node& cell, int index) {
    const int level = index + 1;
    const int kind = static_cast<int>(tower().EndlessFightIn_getStageStatus(level));
    Node* shown = cell.getChildByTag(kind);
    if (!shown) {
        cell.removeAllChildren();
        const auto found = templates_.find(kind);
        // A status without a template leaves the cell empty.
        if (found == templates_.end()) return;
        shown = &cell.addChild(found->second->clone());
        shown->setTag(kind);
        shown->setAnchorPoint({0, 0});
        shown->setPosition({0, 0});
        if (Node* box = shown->tryFind<Node>("img_box")) {
            // The handler is set once per clone, but the clone may later show another level. It
            // therefore reads the level from the box's tag at the moment of the tap, and checks
            // the status afresh as well.
            box->onClick(unowned([box] {
                const int at = static_cast<int>(box->getTag());
                if (static_cast<int>(tower().EndlessFightIn_getStageStatus(at)) > 4)
                    tower().EndlessFightIn_doAction_lookupReward(at);
            }));
            if (kind ==
                static_cast<int>(EndlessStageType::EndlessFightIn_StageType_Boss_beforeAndNotGainReward)) {
                // For a boss already beaten whose reward is still waiting, the box is faded and an
                // animation is played at its position. The box stays in place and keeps its tap
                // handler.
                box->setOpacity(kFadedBox);
                const Ref<Node> glow = loadLayout(kBox);
                glow->setName("boxGlow");
                glow->setPosition(box->getPosition());
                box->getParent()->addChild(glow);
                glow->timeline().play("an_02", true);
            }
        }
    }
    // The tap handler depends on this tag, so it has to be renewed even when the clone is reused.
    if (Node* box = shown->tryFind<Node>("img_box")) box->setTag(level);
    shown->find<Label>("lab_level").setString(fmt::format("第{}关", level));
}

void View_EndlessFightIn::recvMsg(const Json& message) {
    // Taken before the switch, so after createStrip it still refers to the old strip. That is why
    // the base case calls this method again instead of going on into the next one.
    const Ref<TableView> strip = strip_.lock();
    switch (message["funcID"].as<ENDLESS_FIGHTIN_FUNCID>()) {
        case FUN_BASE_INFO:
            createStrip();
            // Change information that came first fills the new strip at once.
            if (tower().EndlessFightIn_getInfo().chgInfo.has("CurrFightingLv"))
                recvMsg(Json::object({{"funcID", static_cast<int>(FUN_CHG_INFO)}}));
            return;
        case FUN_CHG_INFO:
            // The fight panel does not need the strip and is refreshed even when there is none
            // yet.
            refreshUI_fightInfo();
            if (!strip) return;
            // The order matters: centring is limited by the greatest scroll offset, which depends
            // on the loaded cells, and the arrows depend on the offset that results.
            strip->reloadData(std::max(0, maxLevel()));
            centreOn(tower().EndlessFightIn_getInfo().chgInfo["CurrFightingLv"].asInt());
            updatePaging();
            return;
        case FUN_SHOW_PRIZE: {
            const Json data = message["data"];
            const int level = data["Level"].asInt();
            const EndlessRewardStatus status = tower().EndlessFightIn_getRewardStatus(level);
            RewardShowAction action{.propsList = Prize::listFrom(data["PrizeList"])};
            // A claimable reward gets a button that collects it. One still ahead can only be
            // looked at and confirmed, and with any other status nothing opens.
            if (status == EndlessRewardStatus::Claimable) {
                action.name = "领  取";
                action.callBackAction =
                    unowned([level] { tower().EndlessFightIn_doAction_gainReward(level); });
            } else if (status == EndlessRewardStatus::Ahead) {
                action.name = "确  认";
            } else {
                return;
            }
            UIRootView::addCommonRewardView(make<CommonRewardShowView>(std::move(action)));
            return;
        }
        default: return;
    }
}

// Adds up the widths to the end of the level's cell, steps back half a cell and then half the
// strip. With cells of 100 and a strip of 500, level 5 gives 450 - 250 = 200. Level 2 gives 150 -
// 250 = -100, which becomes 0. Without a strip the result is 0.
float View_EndlessFightIn::centreOffset(int level) const {
    const Ref<TableView> strip = strip_.lock();
    if (!strip) return 0;
    float middle = 0;
    for (int at = 1; at <= level; ++at) middle += cellWidth(at);
    middle -= cellWidth(level) / 2;
    const float offset = middle - strip->getContentSize().width / 2;
    return std::clamp(offset, 0.F, strip->getMaxScrollOffset().x);
}

void View_EndlessFightIn::centreOn(int level) {
    if (const Ref<TableView> strip = strip_.lock()) strip->scrollTo({centreOffset(level), 0});
}

void View_EndlessFightIn::page(int direction) {
    const Ref<TableView> strip = strip_.lock();
    // A press on an arrow is ignored while the player is dragging the strip.
    if (!strip || strip->isDragging()) return;
    const float target =
        strip->getScrollOffset().x + static_cast<float>(direction) * strip->getContentSize().width;
    // Moves by one strip width but stops at the ends: from offset 300 in a strip of 500, paging
    // back aims at -200 and lands on 0.
    strip->scrollTo({std::clamp(target, 0.F, strip->getMaxScrollOffset().x), 0}, kPageSeconds);
}

// Runs on every scroll event and after a reload. At either end the arrow pointing further that way
// disappears, and both do when everything fits.
void View_EndlessFightIn::updatePaging() {
    const Ref<TableView> strip = strip_.lock();
    if (!strip) return;
    find("btn_left").setVisible(strip->getScrollOffset().x > 0);
    find("btn_right").setVisible(strip->getScrollOffset().x < strip->getMaxScrollOffset().x);
}

void View_EndlessFightIn::refreshUI_fightInfo() {
    const bool cleared = tower().EndlessFightIn_fightInStatus() == EndlessFightStatus::Cleared;
    auto& fight = find<Button>("btn_fight");
    fight.setEnabled(!cleared);
    fight.setTitleText(cleared ? "通  关" : "挑  战");
    find("panel_fightInfo").setVisible(!cleared);
    // The score line sits in the panel that a cleared tower hides, so it is only written while
    // there is a level left to fight.
    if (!cleared) refreshUI_combatScore(MainPlayerModel::getInstance().getCombatScore());
}

void View_EndlessFightIn::refreshUI_combatScore(int64_t score) {
    const Json needed = tower().EndlessFightIn_getInfo().chgInfo["NeedCombatScore"];
    // Until the needed score is known the label keeps its text.
    if (needed.absent()) return;
    Label_setColorString(find<Label>("lab_combat"),
                         {{"需要战力:", GameColorDefine::Color_2},
                          {std::to_string(needed.asInt64()),
                           score >= needed.asInt64() ? TextColor::cl_more_copy : TextColor::cl_red}});
}

// A player who is too weak is not sent into the fight but asked whether to open the help panel.
// Statuses other than these two do nothing.
void View_EndlessFightIn::onClick_fightIn() {
    switch (tower().EndlessFightIn_fightInStatus()) {
        case EndlessFightStatus::Ready: return tower().EndlessFightIn_doAction_fight();
        case EndlessFightStatus::TooWeak:
            MessageBoxView::showMessageBoxView(
                {.text = "当前战力过低，不足以挑战本关勇者试炼，是否前往变强？",
                 .buttonsInfo = cancelAndConfirm(unowned([] {
                     postKivMsg(
                         LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                         Json::object({{"isCloseOtherDlg", false}, {"panelID", PanelID::GameHelpPanel}}));
                 }))});
            return;
        default: return;
    }
}

void View_EndlessFightIn::intValueChanged(const SM_IntValueChanged& change) {
    // The message can concern other objects and other values; only the player's own combat score
    // counts here.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_COMBAT_SCORE) return;
    // Uses the value from the message, so the result does not depend on whether the player model
    // has been updated yet.
    refreshUI_combatScore(change.getValue());
}
