/*
 * Turns bonus tiers into paragraphs and shows them in a popup that shrinks to suit them.
 * `ActivateInfo::texts` picks the tiers and their wording by `showModel`; `onOpen` makes a rich
 * text of each, measures the list and shortens the root before placing it. `attachTo` stores the
 * screen point before it adds the widget, because `onOpen` reads it.
 */
#include "app/views/common/floating/Widget_CommonActivate.h"

#include <cmath>

#include "app/Const.h"
#include "app/views/common/Placing.h"
#include "base/Text.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kZOrder = 1000;
// Stands for the next threshold while none is found, so a tier at 100000 or more is not offered as
// the next one.
constexpr int64_t kOutOfReach = 100000;

std::string describe(const Json& tier, bool reached) {
    // The data spells a line break as a backslash and an "n"; the label needs the real character.
    return replaceAll(tier[reached ? "ActivatedPropertyDesc" : "NonactivatedPropertyDesc"].asText(), "\\n",
                      "\n");
}

std::vector<std::string> currentAndNext(const ActivateInfo& info) {
    Json current;
    Json next;
    // The tiers may come in any order. With thresholds 5, 1, 3 and a count of 3, `current` goes
    // from 1 to 3 and `next` stays at 5.
    for (const Json& tier : info.activateInfos) {
        const int64_t threshold = tier[info.cmpkey].asInt64();
        if (threshold <= info.activateCount) {
            if (threshold > current[info.cmpkey].asInt64()) current = tier;
        } else if (threshold < next[info.cmpkey].asInt64(kOutOfReach)) {
            next = tier;
        }
    }
    std::vector<std::string> texts;
    if (current.present()) texts.push_back(describe(current, true));
    if (next.present()) texts.push_back(describe(next, false));
    return texts;
}

/// How far above its foot a list of texts must end so that the foot cuts none of their lines at rest: the
/// height, in the list's own space, of the top of the line that the foot passes through; 0 when none.
float aboveTheCutLine(ListView& list) {
    // The items must have their final places before their lines are measured.
    list.refreshView();
    const float foot = list.convertToWorldSpace({0, 0}).y;
    for (const Ref<Node>& item : list.getItems()) {
        const auto* text = dynamic_cast<const Label*>(item.get());
        if (!text) continue;
        for (const Rect& line : text->getInkedLines()) {
            const Rect box = text->nodeToWorld().apply(line);
            // The half unit on each side keeps a line that merely touches the foot from counting
            // as cut. With the foot at 100, a line from 92 to 110 gives 10 in an unscaled list.
            if (box.bottom() < foot - 0.5f && box.top() > foot + 0.5f)
                return std::ceil(list.convertToNodeSpace({0, box.top()}).y);
        }
    }
    return 0;
}

std::vector<std::string> equalAndNext(const ActivateInfo& info) {
    std::vector<std::string> texts;
    // Relies on ascending thresholds, since it stops at the first one above the count. With 2, 4,
    // 6, a count of 4 gives tier 4 as reached and tier 6 as not; a count of 5 gives tier 6 alone.
    for (const Json& tier : info.activateInfos) {
        // A tier without a "job" counts for every job.
        if (tier.has("job") && tier["job"] != info.job) continue;
        const int64_t threshold = tier[info.cmpkey].asInt64();
        if (threshold == info.activateCount) texts.push_back(describe(tier, true));
        if (threshold > info.activateCount) {
            texts.push_back(describe(tier, false));
            break;
        }
    }
    return texts;
}

}  // namespace

std::vector<std::string> ActivateInfo::texts() const {
    if (showModel == ActivateShowModel::CurrentAndNext) return currentAndNext(*this);
    if (showModel == ActivateShowModel::EqualAndNext) return equalAndNext(*this);
    std::vector<std::string> texts;
    for (const Json& tier : activateInfos) {
        texts.push_back(showModel == ActivateShowModel::BothTexts
                            ? describe(tier, true) + "\n" + describe(tier, false)
                            : describe(tier, activateCount >= tier[cmpkey].asInt64()));
    }
    return texts;
}

void Widget_CommonActivate::attachTo(Node& parent, Vec2 point) {
    topLeft_ = parent.convertToWorldSpace(point);
    addOverScreen(parent, *this, kZOrder);
}

void Widget_CommonActivate::onOpen() {
    Node& root = addLayout("csb/common/Widget_CommonActivate.csb");
    if (!info_.strTitle.empty()) find<Label>("lab_title").setString(info_.strTitle);

    auto& list = find<ListView>("ListView_1");
    const Size room = list.getContentSize();
    for (const std::string& text : info_.texts()) {
        const float fontSize = info_.showModel == ActivateShowModel::EqualAndNext
                                   ? WordFonts::defaultBigSize
                                   : WordFonts::defaultMiddleSize;
        list.pushBackItem(make<RichText>(text, Size{room.width, 0}, fontSize));
    }
    // Texts 220 high in a list of 300 make the root 80 lower. An empty list has no line to cut
    // either, so the root then keeps its full height.
    if (const float spare = room.height - list.getItemsLength(); list.getItemCount() > 0 && spare > 0) {
        root.setContentSize({root.getContentSize().width, root.getContentSize().height - spare});
    } else if (const float cut = aboveTheCutLine(list); cut > 0) {
        root.setContentSize({root.getContentSize().width, root.getContentSize().height - cut});
    }
    root.setPosition(topLeft_);

    // The list keeps its own touches, so that a long text can be scrolled; a tap on it closes all the same.
    list.onItemSelected(guarded(&View::close));
    // Claiming the touch here is what brings its end or cancellation to this listener.
    setTouchListener(
        {.began = [] { return true; }, .ended = guarded(&View::close), .cancelled = guarded(&View::close)});
}
