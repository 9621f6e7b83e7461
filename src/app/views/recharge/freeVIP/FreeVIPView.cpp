/*
 * Draws the free VIP ladder from two server records, the level list and the player's own level and
 * experience, each taken from the cache or, when absent there, requested. The level list builds
 * the tab strip once, while the player's record drives the chosen level's panel and the progress
 * panel, so the two may arrive in either order. The chosen level stays in lastSelectedVIPLv_,
 * which a redraw uses to clear the old highlight and the claim button sends to the server. Later
 * messages change the level or experience and redraw from the same fields.
 */
#include "app/views/recharge/freeVIP/FreeVIPView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/VipCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/recharge/freeVIP/FreeVipLevel.h"
#include "base/Math.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PlayerEnums.h"
#include "protocol/functions/Recharge.h"
#include "protocol/messages/Player.h"

namespace {

using enum FREE_VIP_FUNC_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_FREE_VIP;
constexpr int kUnscrolledLevels = 10;
constexpr float kRewardSide = 80, kRewardPitch = 90;
constexpr int kRewardColumns = 2;
constexpr int kEffectTag = 100;
constexpr float kEffectHeight = 430;

VipCache& vip() {
    return MainPlayerModelEx::getInstance().vip();
}

// '/' and ':' are the ASCII neighbours of the digits, just before '0' and just after '9', so the
// result stays in one unbroken character run for the AtlasLabel that shows it: "+15%" becomes
// "/15:".
std::string replaced(std::string text) {
    std::ranges::replace(text, '+', '/');
    std::ranges::replace(text, '%', ':');
    return text;
}

}  // namespace

void FreeVIPView::onOpen() {
    addLayout("csb/freeVIP/FreeVIPView.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    auto& strip = find<ScrollView>("scroll_tabs");
    // The Ref keeps the tab alive once it leaves the strip; it serves as the pattern to clone and
    // as the source of the tab width.
    tabTemplate_ = Ref<Node>(strip.find("tab"));
    tabTemplate_->removeFromParent();
    // The level is read when the button is pressed, not when the handler is set, so the request
    // names the tab chosen at that moment.
    find("btn_claim").onClick(Sound::Click, guarded([this] {
                                  JsonMsg_postToGameServer(kModule, FUNC_ID_DRAW_REWARD,
                                                           Json::object({{"level", lastSelectedVIPLv_}}));
                              }));

    if (const Json levels = vip().getFreeVIPBaseInfo(); levels.present() && !levels.empty()) {
        showFreeVIPBaseInfoView(levels);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_ID_BASE_INFO);
    }
    // This comes after the level list, because choosing a level highlights and scrolls to tabs
    // that must already exist.
    if (const Json change = vip().getFreeVIPChangeInfo(); change.present()) {
        curVIPLv_ = change["curlv"].asInt();
        curExp_ = change["curexp"].asInt64();
        changed_ = true;
        updateFreeVIPInfoView();
        updateLoadingPanelInfoView();
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_ID_CHG_INFO);
    }
    // The handler reads the list back from the cache, so the cache must be filled before it runs.
    // If the player's record came first, its drawing found no level rows, and it is repeated here
    // now that they exist.
    onReply(kModule, FUNC_ID_BASE_INFO, guarded([this] {
                if (!built_) showFreeVIPBaseInfoView(vip().getFreeVIPBaseInfo());
                if (changed_) {
                    updateFreeVIPInfoView();
                    updateLoadingPanelInfoView();
                }
            }));
    onReply(kModule, FUNC_ID_CHG_INFO, &FreeVIPView::onChangeInfo);
    onReply(kModule, FUNC_ID_UPGRADE, &FreeVIPView::onUpgrade);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &FreeVIPView::intValueChanged);
}

float FreeVIPView::tabStep() const {
    return tabTemplate_->getContentSize().width - kTabOverlap;
}

// At the top this returns the current level itself, which callers use as the sign that nothing is
// left to reach: of 15 levels, 14 gives 15 and 15 gives 15 again.
int FreeVIPView::nextLevel() const {
    return std::min(curVIPLv_ + 1, maxVIPLv_);
}

void FreeVIPView::showFreeVIPBaseInfoView(const Json& levels) {
    // The count doubles as the highest level, so the list must hold one entry for each level from
    // 1 up without gaps.
    maxVIPLv_ = static_cast<int>(levels.size());
    auto& strip = find<ScrollView>("scroll_tabs");
    Node& inner = strip.getInnerContainer();
    inner.removeAllChildren();
    const float step = tabStep();
    const float width = tabTemplate_->getContentSize().width;
    const float height = tabTemplate_->getContentSize().height;
    for (int level = 1; level <= maxVIPLv_; ++level) {
        const Ref<Node> tab = tabTemplate_->clone();
        tab->setName(fmt::format("tab_{}", level));
        tab->setTag(level);
        tab->setAnchorPoint({0, 0});
        tab->setPosition({static_cast<float>(level - 1) * step, 0});
        // Neighbouring tabs overlap by kTabOverlap, so the hit area has a slanted right edge
        // instead of the full rectangle, which leaves the upper right corner to the next tab.
        tab->setHitArea({{0, 0}, {width - 3, 0}, {width - 20, height}, {0, height}});
        auto& label = tab->find<Label>("lab_lv");
        label.setString(fmt::format("VIP {}", level));
        label.setTextColor(GameColorDefine::VIPTitle);
        tab->find("img_sel").setVisible(false);
        tab->onClick(Sound::Tab, guarded([this, level] {
                         if (level != lastSelectedVIPLv_) updateFreeVIPInfoView(level);
                     }));
        // The order falls as the level rises, so each tab lies over the one to its right: of 15
        // tabs, the first gets 14 and the last 0.
        inner.addChild(tab, maxVIPLv_ - level);
    }
    // A tab is one step plus the overlap wide, so this sum is exactly the right edge of the last
    // tab.
    strip.setInnerContainerSize(
        {step * static_cast<float>(maxVIPLv_) + kTabOverlap, strip.getContentSize().height});
    for (int level = 1; level <= kDefaultTopLevel; ++level) {
        if (Node* node = find("panel_desc").tryFind(fmt::format("node_{}", level))) node->setVisible(false);
    }
    built_ = true;
}

// Clears the old selection before choosing the new one, since both use lastSelectedVIPLv_. A tab
// press passes its level and leaves the scroll position alone; a call without a level chooses
// again and may move the strip.
void FreeVIPView::updateFreeVIPInfoView(std::optional<int> level) {
    auto& strip = find<ScrollView>("scroll_tabs");
    Node& inner = strip.getInnerContainer();
    if (Node* previous = inner.getChildByTag(lastSelectedVIPLv_)) {
        previous->find("img_sel").setVisible(false);
        previous->find<Label>("lab_lv").setTextColor(GameColorDefine::VIPTitle);
    }
    if (Node* node = find("panel_desc").tryFind(fmt::format("node_{}", lastSelectedVIPLv_)))
        node->setVisible(false);

    int chosen = 0;
    if (level) {
        chosen = *level;
    } else {
        // The search stops at the first status of 0: with statuses 1, 1, 0 it picks level 3. If
        // none is 0, the next level is shown instead.
        for (int candidate = 1; candidate <= maxVIPLv_ && chosen == 0; ++candidate) {
            if (vip().getFreeVIPStatusWithLv(candidate) == 0) chosen = candidate;
        }
        if (chosen == 0) chosen = nextLevel();
        if (chosen >= maxVIPLv_) {
            strip.scrollToRight();
        } else if (chosen <= kUnscrolledLevels) {
            strip.scrollToLeft();
        } else {
            // Brings the chosen tab into tenth place from the left: for level 12 of 15 the strip
            // moves two steps, so tab 3 stands at the left edge.
            strip.scrollTo({static_cast<float>(chosen - kUnscrolledLevels) * tabStep(), 0});
        }
    }
    if (Node* tab = inner.getChildByTag(chosen)) {
        tab->find("img_sel").setVisible(true);
        tab->find<Label>("lab_lv").setTextColor(GameColorDefine::White);
    }
    // Stored before the early return below, so the next call clears the right tab even if this
    // level has no row yet.
    lastSelectedVIPLv_ = chosen;

    const Json row = vip().getFreeVIPInfoWithIPLv(chosen);
    if (row.absent()) return;
    if (Node* node = find("panel_desc").tryFind(fmt::format("node_{}", chosen))) {
        node->setVisible(true);
        node->find<AtlasLabel>("lab_num").setString(replaced(row["plusshowstr"].asText()));
    }
    find<Label>("lab_privilegeTitle").setString(fmt::format("VIP {} 特权详情：", chosen));
    find<Label>("lab_rewardTitle").setString(fmt::format("VIP {} 奖励：", chosen));

    showFreeVipLevel(*this, row, WordFonts::defaultMiddleSize);

    find("btn_claim").setVisible(false);
    find("img_claimed").setVisible(false);
    // A level already held shows either the claimed mark or the button, by its status. Above that,
    // only the very next level can show the button, and only with enough experience: at level 3
    // with 500 points, level 4 needing 500 shows it, level 5 does not.
    if (chosen <= curVIPLv_) {
        const bool claimed = vip().getFreeVIPStatusWithLv(chosen) == 1;
        find("img_claimed").setVisible(claimed);
        find("btn_claim").setVisible(vip().getFreeVIPStatusWithLv(chosen) == 0);
    } else if (chosen == nextLevel() && curExp_ >= row["needexp"].asInt64()) {
        find("btn_claim").setVisible(true);
    }

    Node& grid = find("grid_reward");
    grid.removeAllChildren();
    const std::vector<Prize> prizes = Prize::listFrom(row["rewardlist"]);
    const Size room = grid.getContentSize();
    for (size_t i = 0; i < prizes.size(); ++i) {
        auto& cell = grid.add<PrizeCell>(prizes[i], PrizeLook{.side = kRewardSide, .compare = false});
        const size_t column = i % kRewardColumns, line = i / kRewardColumns;
        cell.setPosition({kRewardSide / 2 + static_cast<float>(column) * kRewardPitch,
                          room.height - kRewardSide / 2 - static_cast<float>(line) * kRewardPitch});
    }
}

void FreeVIPView::updateLoadingPanelInfoView() {
    const int next = nextLevel();
    setPictureIfKnown(find<Sprite>("img_curLv"), fmt::format("ui_vip_grade_{}.png", curVIPLv_));
    setPictureIfKnown(find<Sprite>("img_nextLv"), fmt::format("ui_vip_grade_{}.png", next));
    const Json row = vip().getFreeVIPInfoWithIPLv(next);
    auto& exp = find<Label>("lab_exp");
    auto& bar = find<ProgressBar>("bar_exp");
    const int64_t need = row["needexp"].asInt64();
    if (row.present()) {
        exp.setVisible(true);
        exp.setString(fmt::format("{}/{}", curExp_, need));
        // A level that needs no experience counts as full, which also keeps zero out of the
        // division.
        bar.setPercent(need > 0 ? percentOf(static_cast<double>(curExp_), static_cast<double>(need)) : 100);
    } else {
        exp.setVisible(false);
        bar.setPercent(100);
    }
    auto& sentence = find<Label>("lab_sentence");
    // Equal levels mean the top is reached; this overrides the figures set above, since the row
    // found there is the current level's own.
    if (next == curVIPLv_) {
        exp.setVisible(false);
        bar.setPercent(100);
        sentence.setString("当前已是最高等级");
    } else if (row.present()) {
        // The remainder stops at zero: with 620 points against 500 needed it reads 0, not -120.
        Label_setColorString(
            sentence, {{"还需 ", GameColorDefine::Color_1},
                       {std::to_string(std::max<int64_t>(need - curExp_, 0)), GameColorDefine::Green_1},
                       {" 点VIP经验，击败BOSS是VIP经验的", GameColorDefine::Color_1},
                       {"唯一产出途径", GameColorDefine::Green_1},
                       {" ！", GameColorDefine::Color_1}});
    }
}

void FreeVIPView::playUpdateSucccessAnimation() {
    Node& content = find("panel_content");
    // The tag finds an effect still running from an earlier upgrade, so two never play on top of
    // each other.
    if (Node* running = content.getChildByTag(kEffectTag)) running->removeFromParent();
    const Ref<Node> effect = createTimeline_autoRmoveSelf("csb/Animation/Effect_GXJS/Effect_GXJS");
    if (!effect) return;
    if (auto* number = dynamic_cast<AtlasLabel*>(effect->tryFind("AtlasLabel_gem")))
        number->setNumber(curVIPLv_);
    effect->setPosition({content.getContentSize().width / 2, kEffectHeight});
    content.addChild(effect, 0, kEffectTag);
}

void FreeVIPView::onChangeInfo(const Json& change) {
    curVIPLv_ = change["curlv"].asInt();
    curExp_ = change["curexp"].asInt64();
    changed_ = true;
    updateFreeVIPInfoView();
    updateLoadingPanelInfoView();
}

// Any retcode but 1 leaves the view as it was. The level is stored first because both the redraw
// and the number in the effect read it.
void FreeVIPView::onUpgrade(const Json& result) {
    if (result["retcode"] != 1) return;
    curVIPLv_ = result["curlv"].asInt();
    updateFreeVIPInfoView();
    playUpdateSucccessAnimation();
}

// Value changes of other objects arrive here too and are dropped. Only the progress panel is
// redrawn, because a full update would choose a level afresh and pull the player away from the tab
// being read.
void FreeVIPView::intValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == IntValueType::INTVALUE_STORE_FREEVIP_EXP) {
        curExp_ = change.getValue();
        updateLoadingPanelInfoView();
    } else if (change.getType() == IntValueType::INTVALUE_FREEVIP_LEVEL) {
        curVIPLv_ = static_cast<int>(change.getValue());
        updateLoadingPanelInfoView();
    }
}
