#include "app/views/stage/HudYield.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/views/stage/HudLanes.h"
#include "app/views/stage/UIRootView.h"
#include "base/Text.h"
#include "engine/text/Label.h"

namespace {

/// Whether `box` and `other` share more than this each way, rather than touching, in points.
constexpr float kTouching = 2;

bool liesOver(const Rect& box, const Rect& other) {
    const Rect shared = box.intersection(other);
    return shared.size.width > kTouching && shared.size.height > kTouching;
}

/// The shown texts under `node`; one that `ownOpacity` gives is shown as its own code leaves it.
template <class OwnOpacity>
void collectTexts(Node& node, const OwnOpacity& ownOpacity, std::vector<Node*>& texts) {
    if (!node.isVisible() || ownOpacity(node).value_or(node.getOpacity()) == 0) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && !trim(label->getString()).empty()) texts.push_back(&node);
    for (const Ref<Node>& child : node.getChildren()) collectTexts(*child, ownOpacity, texts);
}

}  // namespace

void HudYield::yieldTo(const Rect& frame, std::span<const Rect> hanging) {
    Node* hud = UIRootView::getMainUIView();
    if (!hud) return giveBack();
    // A yielded text that its own code has shown or faded since keeps that as its own opacity, out of sight
    // while it stays yielded.
    std::erase_if(yielded_, [](const Yielded& each) { return !each.text.lock(); });
    for (Yielded& each : yielded_) {
        if (const int now = each.text.lock()->getOpacity(); now != 0) each.opacity = now;
    }
    std::vector<Node*> texts;
    collectTexts(
        *hud,
        [this](const Node& node) -> std::optional<int> {
            const auto found =
                std::ranges::find_if(yielded_, [&](const Yielded& each) { return each.text.is(node); });
            return found == yielded_.end() ? std::nullopt : std::optional(found->opacity);
        },
        texts);
    std::vector<Node*> groups;
    for (Node* text : texts) {
        const Rect box = text->getWorldBox();
        const Rect under = box.intersection(frame);
        const bool cut = liesOver(box, frame) && (under.size.width < box.size.width - kTouching ||
                                                  under.size.height < box.size.height - kTouching);
        if (cut || std::ranges::any_of(hanging, [&](const Rect& out) { return liesOver(box, out); }))
            groups.push_back(text->getParent());
    }
    std::vector<Node*> due;
    std::ranges::copy_if(texts, std::back_inserter(due), [&](Node* text) {
        return std::ranges::find(groups, text->getParent()) != groups.end();
    });
    // A picture set into a line's room, as a chat line's channel badge, goes with it.
    for (size_t index = 0, count = due.size(); index < count; ++index) {
        const Rect line = HudLanes::grown(due[index]->getWorldBox(), kTouching);
        for (const Ref<Node>& beside : due[index]->getParent()->getChildren()) {
            const Rect box = beside->getWorldBox();
            if (beside->isVisible() && !dynamic_cast<const Label*>(beside.get()) && !box.empty() &&
                line.intersection(box) == box && std::ranges::find(due, beside.get()) == due.end())
                due.push_back(beside.get());
        }
    }
    std::erase_if(yielded_, [&](const Yielded& each) {
        const Ref<Node> text = each.text.lock();
        if (std::ranges::find(due, text.get()) != due.end()) return false;
        if (text->getOpacity() == 0) text->setOpacity(each.opacity);
        return true;
    });
    for (Node* text : due) {
        if (std::ranges::none_of(yielded_, [&](const Yielded& each) { return each.text.is(*text); }))
            yielded_.push_back({*text, text->getOpacity()});
        text->setOpacity(0);
    }
}

void HudYield::giveBack() {
    for (const Yielded& each : yielded_) {
        if (const Ref<Node> text = each.text.lock(); text && text->getOpacity() == 0)
            text->setOpacity(each.opacity);
    }
    yielded_.clear();
}
