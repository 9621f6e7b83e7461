/*
 * Keeps a short queue of hints for the bag button and shows them one at a time in a bubble.
 * Repeating checks put hints in through appendBagInfo; showBagInfo takes the front one, has
 * placeTip find it a place, and sets when the next turn is due. The steady tick then turns the
 * queue, fades the bubble and moves it when something it must keep clear of comes under it.
 * rotationDue_ tells whether a turn is running, and a hint that comes while it is empty shows at
 * once.
 */
#include "app/views/social/roleChat/strip/BagTips.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/Format.h"
#include "app/ShellState.h"
#include "app/models/BagCapacityCache.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Placing.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Clock.h"
#include "core/AudioManager.h"
#include "core/GameController.h"
#include "core/HTMLLabel.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/scene/Director.h"
#include "engine/text/Markup.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr double kExpiringScanSeconds = 60;
constexpr double kFullBagSeconds = 180;
constexpr double kBetterEquipmentSeconds = 12;
constexpr double kHideCheckSeconds = 0.5;
constexpr double kStaySeconds = 8;
constexpr double kFadeSeconds = 1.8;
constexpr int kFadedOpacity = 80;
constexpr int64_t kWithinSeconds = 3600;
constexpr float kFontSize = 15;
constexpr double kTickSeconds = 0.1;
/// How often a shown tip looks whether the HUD has come back under it.
constexpr double kLookAgainSeconds = 0.5;
// The ticks add up in floating point, so a sum may end a hair short of its due time; without this
// slack the step would slip to the next tick.
constexpr double kTolerance = 1e-6;
/// The bubble's widths, widest first: the layout's one, then narrower, its text wrapped over more rows.
constexpr float kTipWidths[] = {248, 184, 136};
/// Between the bubble's frame and its text, over and under it together.
constexpr float kTipPadding = 16;
/// Where no side of the bag button has room, the bubble keeps to this lower share of the screen, by the
/// strip.
constexpr float kTipNearShare = 0.5F;

constexpr std::string_view kFullBagText = "<font size='15' color='0xFFA524'>背包已经满了，及时整理！</font>";
constexpr std::string_view kBetterText =
    "<font size='15' color='0xFFA524'>背包中有更好的装备可以替换了！</font>";

Ref<MainPlayerModel> player() {
    return GameController::getInstance().getMainPlayer();
}

// The name is escaped because it goes into markup, where a character of its own could otherwise be
// read as a tag.
std::string expiringText(const ItemInfo& item) {
    return fmt::format(
        "<font size='15' color='0xFFA524'>【</font><font size='15' color='{}'>{}</font>"
        "<font size='15' color='0xFFA524'>】还有1小时就要过期了哦，快去使用吧！</font>",
        c4bToHexStr(EquipColor(item.getQuality())), Markup::escape(item.getName()));
}

}  // namespace

void BagTips::onEnter() {
    Node& button = root().find("btn_bag");
    button.onClick(Sound::Tab, guarded(&BagTips::openBag));
    HotPoints::getInstance().registerHotPointWidget(PanelID::MainPlayerBagPanel, button);
    View_Guide::registerCommonGuideWidget(button, "btn_bag_shortcut");
    img_limit_ = button.find("img_bg");
    panel_limit_ = img_limit_->find("panel");
    // The layout's position has to be read before the checks below, since they may show a tip at
    // once and placeTip moves the bubble.
    home_ = img_limit_->getPosition();
    showTip(false);
    img_limit_->onClick(guarded(&BagTips::openBag));

    // Each check runs once here as well as on its timer. An expiring item found now takes the
    // bubble first, and a better equipment hint then waits for its turn.
    showBagLimitTimeItem();
    bagLimitTimeItem_ = every(kExpiringScanSeconds, guarded([this](double) { showBagLimitTimeItem(); }));
    showRecommendEquiptBagTip();
    showRecommendEquiptBagTips_ =
        every(kBetterEquipmentSeconds, guarded([this](double) { showRecommendEquiptBagTip(); }));
    hideTipsEntry_ = every(kHideCheckSeconds, guarded([this](double) { checkHideRecommandTips(); }));
    clock_ = every(kTickSeconds, guarded(&BagTips::tick));
}

// One steady timer turns the tips and fades the bubble, so that a tip's coming and going starts nothing new.
void BagTips::tick(double seconds) {
    time_ += seconds;
    // This comes before the fade, so a tip that starts in this tick is measured from its own
    // shownAt_.
    if (rotationDue_ && time_ >= *rotationDue_ - kTolerance) showBagInfo();
    if (!shownAt_) return;
    // A window that dims the HUD takes it out of what the tip keeps clear of, so a tip placed under the
    // window may stand where the HUD shows again once it goes: it is placed anew then.
    if (time_ >= lookedAt_ + kLookAgainSeconds - kTolerance) {
        lookedAt_ = time_;
        const Rect box = img_limit_->getWorldBox();
        if (std::ranges::any_of(HudLanes::keptClearBy(*img_limit_, true),
                                [&box](const Rect& kept) { return kept.intersects(box); }))
            placeTip();
    }
    const double shown = time_ - *shownAt_;
    // A tip stays 8 s and fades for 1.8 s, so it is gone at 9.8 s, just before the rotation moves
    // on at 10 s.
    if (shown >= kStaySeconds + kFadeSeconds - kTolerance) {
        showTip(false);
        shownAt_.reset();
    } else if (shown > kStaySeconds) {
        const double faded = (shown - kStaySeconds) / kFadeSeconds;
        // Halfway through the fade, at 8.9 s, the opacity is 255 - 175 * 0.5, cut to 167.
        img_limit_->setOpacity(static_cast<int>(255 - (255 - kFadedOpacity) * faded));
    }
}

void BagTips::showTip(bool shown) {
    img_limit_->setVisible(shown);
}

// The height follows from the width: the first arrange gives the panel its new width, the text is
// wrapped to that and measured, and the second arrange fits the panel to the height found. A text
// 36 high makes a bubble 52 high.
void BagTips::shapeTip(int form) {
    const Size layout = img_limit_->getContentSize();
    img_limit_->setContentSize({kTipWidths[form], layout.height});
    img_limit_->arrange();
    panel_limit_->removeAllChildren();
    Node& text = panel_limit_->addChild(
        HTMLLabel::create(shownText_, {panel_limit_->getContentSize().width, 0}, kFontSize));
    img_limit_->setContentSize({kTipWidths[form], text.getContentSize().height + kTipPadding});
    img_limit_->arrange();
    text.setAnchorPoint({0, 1});
    text.setPosition({0, panel_limit_->getContentSize().height});
}

// Tries three ways in turn: beside the button with the tail, then the nearest free room in the
// lower half of the screen, then placeClear from the home position. The first two go from the
// widest form to the narrowest and stop at the first that fits.
void BagTips::placeTip() {
    Node& tail = img_limit_->find("tail");
    const Node& button = root().find("btn_bag");
    const float gap = tail.getContentSize().height - 1;
    for (int form = 0; form < std::ssize(kTipWidths); ++form) {
        shapeTip(form);
        // Both searches start each form from home, so the result does not depend on where the last
        // tip stood.
        img_limit_->setPosition(home_);
        const std::optional<HudLanes::BubbleRoom> room =
            HudLanes::roomBeside(button, img_limit_->getWorldBox().size, gap, img_limit_.get());
        // A room that folds buttons would stand where a control was a moment ago.
        if (!room || !room->folded.empty()) continue;
        tail.setVisible(true);
        HudLanes::standInRoom(*img_limit_, *room);
        return;
    }
    // Near the strip, over the world, as the HUD's other bubbles stand over the people there.
    tail.setVisible(false);
    const Size screen = Director::getInstance().getVisibleSize();
    const Rect near{{}, {screen.width, screen.height * kTipNearShare}};
    // All that a bubble keeps clear of, the names of the world among it, but itself.
    img_limit_->setVisible(false);
    const std::vector<Rect> kept = HudLanes::keptClear();
    img_limit_->setVisible(true);
    for (int form = 0; form < std::ssize(kTipWidths); ++form) {
        shapeTip(form);
        img_limit_->setPosition(home_);
        const Rect now = img_limit_->getWorldBox();
        const std::optional<Rect> room = HudLanes::findRoom(now.size, now.center(), kept, near);
        if (!room) continue;
        const Node& parent = *img_limit_->getParent();
        // The room is in world coordinates and the position in the parent's, so both centres are
        // converted and the bubble moves by their difference.
        img_limit_->setPosition(img_limit_->getPosition() + parent.convertToNodeSpace(room->center()) -
                                parent.convertToNodeSpace(now.center()));
        return;
    }
    // The narrowest form is still set after the failed search, so the last way starts again from
    // the widest.
    shapeTip(0);
    img_limit_->setPosition(home_);
    HudLanes::placeClear(
        *img_limit_, {},
        {.count = std::ssize(kTipWidths), .reshape = guarded([this](Node&, int form) { shapeTip(form); })});
}

// The queue and showInfoTab_ are kept, so an item that had its expiring tip gets no second one
// when the widget enters again.
void BagTips::onExit() {
    for (Handle* timer :
         {&bagLimitTimeItem_, &showFullBagTips_, &showRecommendEquiptBagTips_, &hideTipsEntry_, &clock_})
        timer->cancel();
    rotationDue_.reset();
    openIdx_.reset();
    curTipMode_ = -1;
}

void BagTips::openBag() {
    // openIdx_ must be read before showBagInfo below, which clears it and moves on to the next
    // tip.
    const Json with = openIdx_ ? Json::object({{"bagPos", *openIdx_}}) : Json::object();
    if (const Ref<Node> bag = Features::getInstance().createView("RoleBagViewBg", with))
        UIRootView::addRoleBagView(bag);
    showBagInfo();
    if (ShellState::getInstance().g_isForRevision) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::ACTION_TRACE,
                                 Json::object({{"action", "打开背包"}}));
    }
}

void BagTips::appendBagInfo(std::string info, std::optional<int> openIdx, bool atHead, int mode) {
    // Dropping the waiting entry of the same mode keeps the queue at three entries at most for the
    // three modes, however often the checks repeat.
    std::erase_if(bagInfo_, [mode](const Entry& entry) { return entry.mode == mode; });
    Entry entry{std::move(info), openIdx, mode};
    if (atHead) {
        bagInfo_.push_front(std::move(entry));
    } else {
        bagInfo_.push_back(std::move(entry));
    }
    // While a turn runs, the new hint waits for it to end, even when it was put at the head.
    if (!rotationDue_) showBagInfo();
}

void BagTips::showBagInfo() {
    // The state of the last tip is cleared first, so with an empty queue the rotation rests until
    // appendBagInfo starts it again.
    rotationDue_.reset();
    openIdx_.reset();
    curTipMode_ = -1;
    if (bagInfo_.empty()) {
        shownAt_.reset();
        return showTip(false);
    }
    shownAt_.reset();
    img_limit_->setOpacity(255);
    showTip(true);
    const Entry entry = bagInfo_.front();
    if (entry.mode == Expiring) openIdx_ = entry.openIdx;
    const Ref<MainPlayerModel> owner = player();
    if (entry.mode == FullBag && !owner) return;
    panel_limit_->removeAllChildren();
    // The bag may have been emptied while the hint waited, so fullness is asked again at its turn.
    // A stale hint is dropped unseen but still takes up its 10 s.
    if (entry.mode != FullBag || owner->getIsBagFull()) {
        curTipMode_ = entry.mode;
        // shapeTip builds its text from shownText_, so this has to be set before placeTip.
        shownText_ = entry.info;
        placeTip();
        shownAt_ = time_;
        lookedAt_ = time_;
    } else {
        showTip(false);
    }
    bagInfo_.pop_front();
    // Set after the last entry too: when it falls due, showBagInfo finds the queue empty and puts
    // the rotation to rest.
    rotationDue_ = time_ + kRotationSeconds;
}

void BagTips::showFullBagTip() {
    if (const Ref<MainPlayerModel> owner = player(); owner && owner->getIsBagFull())
        appendBagInfo(std::string(kFullBagText), std::nullopt, true, FullBag);
}

void BagTips::doAction_checkFullBag() {
    // A repeated call replaces the running timer, so the three minutes count from the latest call
    // and no two timers run side by side.
    showFullBagTips_.cancel();
    showFullBagTip();
    showFullBagTips_ = every(kFullBagSeconds, guarded([this](double) { showFullBagTip(); }));
}

void BagTips::showRecommendEquiptBagTip() {
    if (player() && MainPlayerModelEx::getInstance().equipment().isRecommendEquipInBag())
        appendBagInfo(std::string(kBetterText), std::nullopt, true, BetterEquipment);
}

// Takes the better equipment tip away once it no longer holds, and lets the next hint show without
// waiting for the rest of the turn. Tips of the other modes are left alone.
void BagTips::checkHideRecommandTips() {
    if (curTipMode_ != BetterEquipment ||
        MainPlayerModelEx::getInstance().equipment().isRecommendEquipInBag())
        return;
    curTipMode_ = -1;
    shownAt_.reset();
    showTip(false);
    panel_limit_->removeAllChildren();
    showBagInfo();
}

// Announces one item per scan, the first by position that has not had its tip. With two items due,
// the second follows at the next scan a minute later, so it does not replace the first in the
// queue.
void BagTips::showBagLimitTimeItem() {
    const Ref<MainPlayerModel> owner = player();
    const int capacity = MainPlayerModelEx::getInstance().bag().getBagMaxCapacity();
    if (!owner || capacity <= 0) return;
    const int64_t now = Clock::getInstance().seconds();
    for (int pos = 0; pos < capacity; ++pos) {
        const Ref<ItemInfo> item = owner->getBagItemInfoWithPos(pos);
        // An expire time of zero or less counts as no expiry.
        if (!item || item->getExpireTime() <= 0) continue;
        const int64_t left = item->getExpireTime() - now;
        // From 1 to 3600 seconds left qualifies; at 3601 the item waits for a later scan, and at 0
        // it is too late for a hint.
        if (left <= 0 || left > kWithinSeconds || showInfoTab_.contains(item->getRecogID())) continue;
        showInfoTab_.insert(item->getRecogID());
        appendBagInfo(expiringText(*item), pos, false, Expiring);
        return;
    }
}
