#include "app/views/world/tips/TipsView.h"

#include <algorithm>
#include <cmath>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/Effects.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/WorldCover.h"
#include "core/LocalDataManager.h"
#include "engine/actions/Action.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Social.h"

namespace {

constexpr int kStripZ = 10;
constexpr double kFloatSeconds = 1.2;
/// A hint rises this far while it shows, and is gone at the top.
constexpr Vec2 kRise{0, 100};
constexpr int kFadedOpacity = 100;
constexpr float kCentreColumnHeight = 0.75F;
/// Between two hints that stand one under the other, in points.
constexpr float kColumnGap = HudLanes::kStep;
// From the middle of the screen's bottom edge.
constexpr Vec2 kLeftColumn{-302, 130};
constexpr Vec2 kWildWeapon{-210, 150};
}  // namespace

void TipsView::onEnter() {
    everyFrame(guarded(&TipsView::tick));
    onLocal<LM_TipInfo>(LocalMsgID::LM_TIP_NORMAL,
                        guarded([this](const LM_TipInfo& tip) { goneWordTipsView(tip.getText()); }));
    onLocal<LM_TipInfo>(LocalMsgID::LM_TIP_ITEM, &TipsView::onItemTip);
    onNet<SM_TextMessage>(NetMsgID::SM_TEXTMESSAGE, &TipsView::onTextMessage);
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SEND_WILDWEAPON, &TipsView::showWildWeapon);
}

void TipsView::goneWordTipsView(std::string text) {
    if (!text.empty()) tipsTb_.push(std::move(text));
}

void TipsView::leftTipsInfo(std::string text) {
    if (!text.empty()) leftTipTb_.push(std::move(text));
}

void TipsView::getItemTipsView(int picID, int64_t count, int quality, std::string name) {
    tipsTb_.push(ItemEntry{picID, count, quality, std::move(name)});
}

void TipsView::onItemTip(const LM_TipInfo& tip) {
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(tip.getItemID())) {
        getItemTipsView(item->getPicID(), tip.getItemNum(), item->getQuality(), item->getName());
    }
}

void TipsView::onTextMessage(const SM_TextMessage& message) {
    switch (message.getType()) {
        case TextMessageType::MSGTYPE_HINT:
        case TextMessageType::MSGTYPE_CENTERTIP: goneWordTipsView(message.getMsgContent()); break;
        case TextMessageType::MSGTYPE_LEFTTIP: leftTipsInfo(message.getMsgContent()); break;
        default: break;
    }
}

void TipsView::showWildWeapon(const Json& bonus) {
    Node& effect = addChild(createTimeline_autoRmoveSelf("Animation/a_float/dayedao", {}, "chuxian"));
    effect.setPosition(Vec2{getContentSize().width / 2, 0} + kWildWeapon);
    if (bonus.has("addvalue")) {
        effect.find<AtlasLabel>("AtlasLabel_Num_0").setString("/" + bonus["addvalue"].asText());
    }
    standClear(effect);
}

void TipsView::tick(double seconds) {
    if (tipsTb_.empty() && leftTipTb_.empty()) return;
    if (tipsTimeInterval_.advance(seconds)) tipsText();
}

void TipsView::tipsText() {
    const Size screen = getContentSize();
    if (!leftTipTb_.empty()) {
        Node& strip = floatEntry(leftTipTb_.pop());
        strip.setAnchorPoint(Anchor::Center);
        strip.setPosition(Vec2{screen.width / 2, 0} + kLeftColumn);
        floatClear(strip);
    }
    if (!tipsTb_.empty()) {
        const auto entry = tipsTb_.pop();
        Node& strip = std::visit([this](const auto& shown) -> Node& { return floatEntry(shown); }, entry);
        strip.setPosition({screen.width / 2, screen.height * kCentreColumnHeight});
        // It starts under the newest of its column still showing, so that those of one moment read as one
        // list, the newest lowest: under one that rises, no higher than the first of them, so that its way
        // lies in theirs; under one that stands, in the room that the first kept for it.
        const Ref<Node> newest = newestOfColumn_.lock();
        newestOfColumn_ = strip;
        if (newest && newest->isRunning()) {
            const bool rises = isRising(*newest);
            const Rect above = HudLanes::shownBox(*newest);
            const float top = rises ? std::min(columnTop_, above.bottom() - HudLanes::kMargin)
                                    : above.bottom() - kColumnGap;
            const Rect now = HudLanes::shownBox(strip);
            // Where the first kept a row for them, beside the one before.
            const Vec2 shift = !rises && across_
                                   ? Vec2{above.right() + kColumnGap - now.left(), above.top() - now.top()}
                                   : Vec2{above.center().x - now.center().x, top - now.top()};
            strip.setPosition(convertToNodeSpace(convertToWorldSpace(strip.getPosition()) + shift));
            if (!rises) return standFor(strip, readBefore(above));
            return floatClear(strip);
        }
        // The first of a column that cannot rise keeps room below it for those that follow within its time.
        // A window seldom leaves that room whole: over one, it keeps room only for those already waiting.
        const auto within = static_cast<int>(std::floor(kFloatSeconds / tipsTimeInterval_.interval()));
        const int following = WorldCover::getInstance().isCovered()
                                  ? std::min(within, static_cast<int>(tipsTb_.size()))
                                  : within;
        across_ = false;
        floatClear(strip, {following, kColumnGap});
        columnTop_ = HudLanes::shownBox(strip).top();
    }
}

std::vector<Rect> TipsView::readBefore(const Rect& shown) const {
    // Above its top, and beside it to the left in its row: so one that stands after it reads after it, left
    // to right, then top to bottom, where there is no room under it. The layer covers the screen.
    const Rect screen = getWorldBox();
    const float top = shown.top() + HudLanes::kMargin;
    const float bottom = shown.bottom() + HudLanes::kMargin;
    return {Rect{{screen.left(), top}, {screen.size.width, std::max(0.0F, screen.top() - top)}},
            Rect{{screen.left(), bottom}, {std::max(0.0F, shown.left() - screen.left()), top - bottom}}};
}

bool TipsView::isRising(const Node& shown) const {
    return std::ranges::any_of(rising_, [&](const Weak<Node>& each) { return each.is(shown); });
}

void TipsView::standFor(Node& strip, const std::vector<Rect>& also) {
    standClear(strip, also);
    strip.runAction(act::sequence({act::delay(kFloatSeconds), act::removeSelf()}));
}

TipsView::Others TipsView::othersThan(const Node& shown) {
    std::erase_if(rising_, [](const Weak<Node>& each) { return !each.lock(); });
    Others others;
    for (const Ref<Node>& child : getChildren()) {
        if (child.get() == &shown || !child->isRunning()) continue;
        (isRising(*child) ? others.rising : others.standing).push_back(HudLanes::shownBox(*child));
    }
    return others;
}

std::vector<Rect> TipsView::keptClearStanding(const Node& shown) {
    // Clear of where the rising hints stand now and of where they rise to.
    Others others = othersThan(shown);
    for (const Rect& box : others.rising)
        others.standing.push_back(box.united({box.origin + kRise, box.size}));
    return others.standing;
}

void TipsView::standClear(Node& shown, const std::vector<Rect>& also) {
    std::vector<Rect> kept = keptClearStanding(shown);
    kept.insert(kept.end(), also.begin(), also.end());
    HudLanes::placeClear(shown, kept);
    // A box or window that opens over it while it shows pushes it aside, clear of its frame.
    HudLanes::keepClear(shown);
}

bool TipsView::floatOverFrontWindow(Node& strip, const std::vector<Rect>& also,
                                    const HudLanes::Column& column) {
    // A hint shown over a window is its news: it rises, or else stands, over that window's frame where the
    // frame has room clear of its texts, rather than over a window beneath it or past its money bar, where
    // it would read as another's.
    using HudLanes::Over;
    if (HudLanes::placeClearAlong(strip, kRise, also, {}, {}, Over::Frame)) {
        rise(strip);
        return true;
    }
    if (!HudLanes::placeClearAlong(strip, {}, keptClearStanding(strip), {}, column, Over::Frame))
        return false;
    stand(strip);
    return true;
}

void TipsView::rise(Node& strip) {
    rising_.emplace_back(strip);
    strip.runAction(act::sequence({act::moveBy(kFloatSeconds, kRise), act::removeSelf()}));
    HudLanes::keepClear(strip, kRise);
}

void TipsView::stand(Node& strip) {
    strip.runAction(act::sequence({act::delay(kFloatSeconds), act::removeSelf()}));
    HudLanes::keepClear(strip);
}

void TipsView::floatClear(Node& strip, const HudLanes::Column& column) {
    // The other rising hints rise with it, so it keeps clear of where they stand now; of those that stand,
    // all along its way. Hints that start half a second apart rise one under another, so those of one moment
    // read as one column.
    Others others = othersThan(strip);
    std::vector<Rect> also = others.rising;
    for (const Rect& box : others.standing) also.push_back(box.united({box.origin - kRise, box.size}));
    if (floatOverFrontWindow(strip, also, column)) return;
    if (!HudLanes::placeClearAlong(strip, kRise, also)) {
        // Where the screen has no room for its way, it shows as long where it finds room to stand, with
        // those that follow under it where there is room for them.
        if (column.following > 0 &&
            HudLanes::placeClearAlong(strip, {}, keptClearStanding(strip), {}, column)) {
            return stand(strip);
        }
        // Else in a row with them, left to right, where the screen has room for that: in a band over a
        // window, too low for a column.
        const HudLanes::Column row{column.following, column.gap, true};
        if (column.following > 0 && HudLanes::placeClearAlong(strip, {}, keptClearStanding(strip), {}, row)) {
            across_ = true;
            return stand(strip);
        }
        return standFor(strip);
    }
    rise(strip);
}

Node& TipsView::floatEntry(const std::string& text) {
    Node& strip = addStrip("tips/WordTip");
    Label& label = strip.find<Label>("lab_hint");
    label.setString(text);
    label.runAction(act::fadeTo(kFloatSeconds, kFadedOpacity));
    return strip;
}

Node& TipsView::floatEntry(const ItemEntry& item) {
    Node& strip = addStrip("tips/ItemTip");
    strip.find<Sprite>("img_gained").setPicture(itemPicture(item.picID));
    Label& name = strip.find<Label>("lab_gained");
    name.setString(item.name);
    name.setTextColor(EquipColor(item.quality));
    strip.find<Label>("lab_gainedCount").setString("x " + game_convertCount(item.count));
    return strip;
}

Node& TipsView::addStrip(std::string_view layout) {
    return addLayout(layout, kStripZ);
}
