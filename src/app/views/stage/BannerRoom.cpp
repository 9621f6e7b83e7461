#include "app/views/stage/BannerRoom.h"

#include <memory>
#include <vector>

#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/HudYield.h"
#include "app/views/stage/UIRootView.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

void collectTexts(const Node& node, std::vector<Rect>& texts) {
    if (!node.isVisible()) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && !trim(label->getString()).empty()) texts.push_back(node.getWorldBox());
    for (const Ref<Node>& child : node.getChildren()) collectTexts(*child, texts);
}

void collectButtons(Node& node, const std::vector<Rect>& texts, std::vector<Node*>& under) {
    if (!node.isVisible() || node.shownOpacity() == 0) return;
    if (isControl(node)) {
        const Rect box = HudLanes::withGlows(node, HudLanes::shownBox(node), HudLanes::HandRings::Counted);
        if (std::ranges::any_of(texts, [&](const Rect& text) { return text.intersects(box); }))
            under.push_back(&node);
        return;
    }
    for (const Ref<Node>& child : node.getChildren()) collectButtons(*child, texts, under);
}

void foldUnder(Node& banner) {
    Node* hud = UIRootView::getMainUIView();
    if (!hud) return;
    std::vector<Rect> texts;
    collectTexts(banner, texts);
    std::vector<Node*> under;
    collectButtons(*hud, texts, under);
    HudLanes::foldWhileShown(under, banner);
}

}  // namespace

void clearUnderBanner(Node& banner) {
    foldUnder(banner);
    // A button may be pushed, or come back from another fold, while the banner shows: it folds in the step
    // that shows it.
    banner.everyFrame(unowned([shown = Weak<Node>(banner)](double) {
        if (const Ref<Node> node = shown.lock(); node && node->isVisible()) foldUnder(*node);
    }));
    // The fold takes what a player taps; the pieces that its texts lie over yield whole besides, as under a
    // window's frame: a button's picture and caption that stand beside its touch area, a count with its
    // caption. They come back when it goes, with its timer.
    const auto yield = std::make_shared<HudYield>();
    const auto look = [yield, shown = Weak<Node>(banner)] {
        const Ref<Node> node = shown.lock();
        Node* hud = UIRootView::getMainUIView();
        if (!node || !hud) return;
        std::vector<Rect> texts;
        if (node->isVisible()) collectTexts(*node, texts);
        yield->yieldTo(*hud, {}, texts, node.get());
    };
    look();
    banner.every(HudYield::kLookAgainSeconds, unowned([look](double) { look(); }));
}
