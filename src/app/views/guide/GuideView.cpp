/*
 * Runs the queued guides on top of the scene. In each frame it updates the running forced guide
 * or, with no banner up either, takes the next record from the model. A forced record becomes a
 * `ForcedGuide` child and ends in `closeGuide`. A quick one readies the HUD, runs its action and
 * may show a banner, whose callback leaves a tap hint on the button and reports the guide.
 * `guidePanel_` and `banner_` hold the queue back, so both must be empty before the next guide
 * starts.
 */
#include "app/views/guide/GuideView.h"

#include "app/Config.h"
#include "app/NotifyCenter.h"
#include "app/views/common/floating/FloatMenuPanel.h"
#include "app/views/guide/FloatTip.h"
#include "app/views/guide/ForcedGuide.h"
#include "app/views/guide/Model_Guide.h"
#include "app/views/guide/TapHint.h"
#include "app/views/guide/UnlockBannerView.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HotPoints.h"
#include "protocol/UiEnums.h"

namespace {

constexpr int kGuideMode = 1;

/// Shows the widget, and its page of the upper button group in place of the other page.
void switchUpperGroupBtn(Node& widget) {
    widget.setVisible(true);
    Node* row = widget.getParent();
    if (!row) return;
    View_Guide::relayoutWidgetByWidget(*row);
    Node* page = row->getParent();
    // Only pages tagged 1 or 2 are switched; a widget that sits elsewhere is just shown and its
    // row laid out.
    if (!page || !page->getParent() || (page->getTag() != 1 && page->getTag() != 2)) return;
    page->setVisible(true);
    // The difference names the other page: tag 1 gives 2, and tag 2 gives 1.
    if (Node* other = page->getParent()->getChildByTag(3 - page->getTag())) other->setVisible(false);
}

// A panel takes precedence over a menu entry. Without a panel the button's own handler runs, and
// the hint moves on to the entry only if the handler returns a `FloatMenuPanel` that holds it. If
// the button is gone by then, nothing happens.
void carryOut(const HintAction& action, const Ref<Node>& button) {
    if (action.openPanelID) {
        PanelOpening::doAction_gotoView(*action.openPanelID,
                                        {action.openFrameID, action.openExtParam, kGuideMode});
    } else if (const auto menu =
                   button ? View_Guide::runGuideClickHandler(*button).as<FloatMenuPanel>() : nullptr) {
        if (Node* entry = menu->findChildByName(action.menuEntry)) View_Guide::bindGuideButton(*entry);
    }
}

}  // namespace

void GuideView::onEnter() {
    View_Guide::onEnter();
    addChild(floatTips_);
    everyFrame(guarded(&GuideView::onUpdate));
}

void GuideView::onUpdate() {
    if (!Config::getInstance().GAME_HAS_GUIDE) return;
    // This reference keeps the guide alive through its own update, even if one of its steps leads
    // to `closeGuide`, which empties the member.
    if (const Ref<ForcedGuide> guide = guidePanel_) {
        if (!guide->update()) closeGuide();
    } else if (!banner_) {
        if (const std::optional<GuideRecord> record = Model_Guide::getInstance().onDealNextGuide())
            openGuide(*record);
    }
}

void GuideView::openGuide(const GuideRecord& record) {
    if (!record.isForce()) return onAction_execQuickGuide(record);
    // Comes before the new guide is stored, so that the old one is unregistered and reported under
    // its own record.
    closeGuide();
    removeTapHints();
    NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    guidePanel_ = make<ForcedGuide>(record);
    addChild(guidePanel_);
    // Some red dots hide while a forced guide runs.
    HotPoints::getInstance().forceUpdateAllHotPoint();
}

void GuideView::closeGuide() {
    // The member is emptied first, so a call made from within the steps below returns at once and
    // the guide is not reported twice. The local reference keeps the panel usable down to
    // `restorePlayer`.
    const Ref<ForcedGuide> guide = std::exchange(guidePanel_, nullptr);
    if (!guide) return;
    unregisterGuideWidget(guide->record().tag);
    guide->close();
    dropGuideEvents();
    NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    Model_Guide::getInstance().postMsg_submit(guide->record().id);
    guide->restorePlayer();
}

void GuideView::prepareHud(unsigned steps, std::string_view widget, std::string_view tag) {
    if (MainUIView* hud = MainUIView::getInstance()) {
        if (steps & Group) hud->swtichGameStageShowStatusEx(true);
        // The argument is the `OpenMenu` bit alone, so opening wins if both bits are set.
        if (steps & (OpenMenu | FoldMenu)) hud->switchOpEx(steps & OpenMenu);
    }
    if (const Ref<Node> target = widget.empty() ? nullptr : getGuideWidget(widget, tag)) {
        if (steps & Front) switchUpperGroupBtn(*target);
        if (steps & Show) target->setVisible(true);
    }
    // Comes last, so that the rows are laid out after the target has been made visible.
    if (const Ref<Node> menu = steps & Pack ? getGuideWidget("commonBtnGroup", tag) : nullptr)
        relayoutWidgetByWidget(*menu);
}

void GuideView::onAction_execQuickGuide(const GuideRecord& record) {
    prepareHud(record.prepares, record.target, record.tag);
    if (record.action) record.action(*this, record);
    if (!record.banner) return;
    if (banner_) banner_->removeFromParent();
    // Held weakly, since the button may go while the banner is up. The banner then ends without a
    // flight, and no hint is left.
    const Weak<Node> target = getGuideWidget(record.target, record.tag);
    // The callback keeps a copy of the record, because the caller's own, a local of `onUpdate`, is
    // gone long before the banner ends.
    banner_ = make<UnlockBannerView>(
        *record.banner, target, guarded([this, record, target] { closeGuideDialog(record, target.lock()); }));
    addChild(banner_);
}

void GuideView::closeGuideDialog(const GuideRecord& record, const Ref<Node>& targetBtn) {
    if (targetBtn) {
        // The hint outlives this call, so it takes a copy of the action. It is a child of the
        // button, and a strong reference back would keep both alive.
        replaceTapHint(*targetBtn, unowned([action = record.banner->tap, button = Weak<Node>(targetBtn)] {
            carryOut(action, button.lock());
        }));
    }
    unregisterGuideWidget(record.tag);
    Model_Guide::getInstance().postMsg_submit(record.id);
    // Emptying `banner_` lets `onUpdate` take the next guide.
    std::exchange(banner_, nullptr)->removeFromParent();
}

std::string_view GuideView::runningTag() const {
    return guidePanel_ ? guidePanel_->record().tag : "";
}

bool GuideView::isFinished(std::string_view tag) const {
    return Model_Guide::getInstance().getGuideStatusByTag(tag) == GuideStatus::Finished;
}

void GuideView::replaceTapHint(Node& button, Callback<> tapped) {
    removeTapHints();
    refBindGuideAni_ = button.add<TapHint>(std::move(tapped));
}

void GuideView::removeTapHints() {
    if (const Ref<Node> hint = refBindGuideAni_.lock()) hint->removeFromParent();
}

void GuideView::showFloatTip(Node& anchor, std::string_view path, std::string_view text,
                             FloatTipOptions options) {
    // The path becomes the tip's name, by which the prefix functions find it again.
    floatTips_->add<FloatTip>(anchor, std::string(text), options).setName(std::string(path));
}

void GuideView::removeFloatTips(std::string_view prefix) {
    for (const Ref<Node>& tip : floatTips_->getChildren()) {
        if (FloatTip::matches(tip->getName(), prefix)) tip->removeFromParent();
    }
}

bool GuideView::hasFloatTip(std::string_view prefix) const {
    // A tip that exists but is hidden does not count.
    return std::ranges::any_of(floatTips_->getChildren(), [&](const Ref<Node>& tip) {
        return tip->isVisible() && FloatTip::matches(tip->getName(), prefix);
    });
}
