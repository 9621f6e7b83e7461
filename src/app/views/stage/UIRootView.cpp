/*
 * Implements the in-game layer and the slot callables that reach it. The static adds and gets look
 * the layer up through MainView, so outside the game they come to nothing. On entering, the layer
 * fills its own slots, then starts a health check every second and listens for combat score
 * changes. Grid dialogs and gained-equipment popups go into two holder nodes, which keeps their
 * tags apart from those of the slots.
 */
#include "app/views/stage/UIRootView.h"

#include "app/Const.h"
#include "app/Features.h"
#include "app/ShellState.h"
#include "app/views/stage/HudYield.h"
#include "app/views/stage/MainView.h"
#include "core/MainPlayerModel.h"
#include "engine/animation/Timeline.h"
#include "protocol/UiEnums.h"
#include "protocol/messages/Local.h"

namespace {

constexpr double kLowHPShare = 0.05;

Ref<Node> createView(std::string_view name, const Json& arguments = {}) {
    return Features::getInstance().createView(name, arguments);
}

}  // namespace

void AddToSlot::operator()(const Ref<Node>& view) const {
    UIRootView* layer = UIRootView::getInstance();
    // The view is checked before Replace acts, so an absent new view leaves the old one standing.
    if (!layer || !view) return;
    if (rule == SlotRule::Keep && layer->getChildByTag(tag)) return;
    if (rule == SlotRule::Replace) layer->removeChildByTag(tag);
    layer->addChild(view, z, tag);
}

Node* GetFromSlot::operator()() const {
    const UIRootView* layer = UIRootView::getInstance();
    return layer ? layer->getChildByTag(tag) : nullptr;
}

UIRootView* UIRootView::getInstance() {
    const MainView* root = MainView::getInstance();
    return root ? dynamic_cast<UIRootView*>(root->getChildByTag(ViewTag::UIRootViewTag)) : nullptr;
}

// The slots find this layer through MainView, so it must already be a child there under
// UIRootViewTag when this runs; otherwise the adds would go nowhere.
void UIRootView::onEnter() {
    // The guide comes first, since the HUD registers its widgets there.
    Add{guideViewZOrder, guideViewTag}(createView("View_Guide"));
    addMessageBoxContainer(createView("MessageBoxContainer"));
    Add{mainUIViewZOrder, mainUIViewTag}(createView("MainUIView"));
    if (Node* hud = getMainUIView()) HudYield::watch(*hud);
    for (const char* name : {"MarqueeTipsView", "TransactionView", "TipsGainSuperEquipView"}) {
        // Without a tag of their own, these views cannot be fetched through a slot.
        Add{topMostViewZOrder, kNoTag}(createView(name));
    }
    addTipsView();

    onLocal<LM_CombatScoreChanged>(LocalMsgID::LM_COMBAT_SCORE_CHANGED, &UIRootView::onCombatScoreChanged);
    every(1, guarded(&UIRootView::lowHPWarningUpdate));
    // The 490 given to views inside the two holders ranks them only within their holder, not
    // against the windows of this layer.
    addChild(gridNode_);
    addChild(gainNode_);
}

void UIRootView::addTipsView() {
    // Keep makes repeated calls harmless: a new view is created, but it is dropped if one already
    // stands.
    Add{topMostViewZOrder, tipsViewTag, Rule::Keep}(createView("TipsView"));
}

void UIRootView::addGridView(const Ref<Node>& view, int64_t gridID) {
    UIRootView* layer = getInstance();
    // The first dialog wins; another with the same identifier is dropped until that one is
    // removed.
    if (layer && view && !getGridView(gridID)) layer->gridNode_->addChild(view, gainEquipViewZOrder, gridID);
}

Node* UIRootView::getGridView(int64_t gridID) {
    const UIRootView* layer = getInstance();
    return layer ? layer->gridNode_->getChildByTag(gridID) : nullptr;
}

void UIRootView::removeGridView(int64_t gridID) {
    if (Node* view = getGridView(gridID)) view->removeFromParent();
}

void UIRootView::addGainEquipView(const Ref<Node>& view) {
    UIRootView* layer = getInstance();
    // Earlier popups are not looked for, so several can stand under the one tag.
    if (layer && view) layer->gainNode_->addChild(view, gainEquipViewZOrder, gainEquipViewTag);
}

Node* UIRootView::getGainEquipView() {
    const UIRootView* layer = getInstance();
    return layer ? layer->gainNode_->getChildByTag(gainEquipViewTag) : nullptr;
}

void UIRootView::lowHPWarningUpdate() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // With a maximum of 1000 the warning shows at 50 and not at 51. The first test keeps it off
    // while the maximum is 0, where 0 <= 0 would hold.
    const bool low = player.getMaxHP() > 0 && player.getHP() <= player.getMaxHP() * kLowHPShare;
    // The pointer doubles as the state: while it is set the layout is not loaded again and the
    // looping animation is not restarted each second.
    if (low && !lowHPWarningAnimation_) {
        lowHPWarningAnimation_ = addLayout("csb/LowHPWarning.csb", bottomViewZOrder);
        lowHPWarningAnimation_->timeline().play("default", true);
    } else if (!low && lowHPWarningAnimation_) {
        // Clearing the member lets the next drop in health build a new warning; the returned
        // reference keeps the node alive during its removal.
        std::exchange(lowHPWarningAnimation_, nullptr)->removeFromParent();
    }
}

void UIRootView::onCombatScoreChanged(const LM_CombatScoreChanged& score) {
    if (score.getChangedCombatScore() <= 0) return;
    const Ref<Node> popup =
        createView("CombatScoreIncreaseView", Json::object({{"current", score.getCurrentCombatScore()},
                                                            {"change", score.getChangedCombatScore()}}));
    if (!popup) return;
    // A hidden popup is still added, so it replaces the previous one either way.
    popup->setVisible(!ShellState::getInstance().isHiddenForRevision(UI_VISIBLE_ID::UI_FIGHT_SCORE));
    Add{combatScoreZOrder, CombatScoreTag, Rule::Replace}(popup);
}
