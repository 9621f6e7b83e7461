/*
 * Measures how far a node covers what lies behind it, and carries a window from entering the scene
 * to leaving it. Entry first asks whether a forced guide lets the window stay, then puts its name
 * on the guide's stack and builds the content, and dims the world last, because the search for a
 * ready-made shade needs the finished children. Exit takes the same steps back and skips those
 * that entry never reached.
 */
#include "app/views/stage/Window.h"

#include <algorithm>

#include "app/views/stage/View_Guide.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/Panel.h"
#include "protocol/UiEnums.h"

namespace WindowParts {

int coverAlpha(const Node& node) {
    int alpha = 0;
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) {
        alpha = panel->hasPicture() ? kOpaque : panel->getBackgroundColor().a;
    } else if (const auto* layer = dynamic_cast<const ColorLayer*>(&node)) {
        alpha = layer->getFillAlpha();
    }
    // The division rounds down: a colour of alpha 200 at a shown opacity of 128 gives 100, which
    // still counts as dimming, since that begins at 96.
    return alpha * node.shownOpacity() / kOpaque;
}

bool isBackdropSized(float area, float whole) {
    return area >= kBackdropShare * whole;
}

bool isPieceSized(float area, float screen) {
    return area <= kPieceShare * screen;
}

bool isFrameBackdrop(float area, float frameArea) {
    return area >= kFrameBackdropShare * frameArea;
}

bool isMoneyBar(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (dynamic_cast<const MoneyBar*>(each)) return true;
    }
    return false;
}

bool asksForTap(const Node& notice) {
    return notice.isTouchEnabled() || std::ranges::any_of(notice.getChildren(), [](const Ref<Node>& child) {
               return asksForTap(*child);
           });
}

Rect besideMoneyBar(const Rect& bar, const Rect& screen, bool asks) {
    // A bar from 300 to 500 that a tapping notice must avoid gives 260 to 540: the margin is taken
    // off the left edge, then added twice to the width.
    const float left = asks ? bar.left() - kApartFromMoneyBar : screen.left();
    const float width = asks ? bar.size.width + 2 * kApartFromMoneyBar : screen.size.width;
    return {{left, bar.bottom() - kClearOfMoneyBar}, {width, bar.size.height + 2 * kClearOfMoneyBar}};
}

}  // namespace WindowParts

namespace {

// The shade is added after the content, so its low order is what puts it behind.
constexpr int kShadeZOrder = -10000;

/// How opaque `node` is drawn over what lies behind it, of 255, where it covers nearly all of `windowArea`;
/// 0 where it does not.
int shadeAlpha(const Node& node, float windowArea) {
    const Size size = node.getWorldBox().size;
    if (!node.isVisible() || !WindowParts::isBackdropSized(size.width * size.height, windowArea)) return 0;
    return WindowParts::coverAlpha(node);
}

}  // namespace

bool isShade(const Node& node, float windowArea) {
    return shadeAlpha(node, windowArea) >= WindowParts::kDimmingAlpha;
}

bool hidesBehind(const Node& node, float windowArea) {
    return shadeAlpha(node, windowArea) >= WindowParts::kOpaque;
}

namespace {

bool holdsShade(const Node& node, float windowArea) {
    for (const Ref<Node>& child : node.getChildren()) {
        // A hidden child's whole branch is passed over, since nothing in it dims the screen.
        if (isShade(*child, windowArea) || (child->isVisible() && holdsShade(*child, windowArea)))
            return true;
    }
    return false;
}

}  // namespace

Ref<Node> createShade() {
    return parseLayout(R"(<panel style="shade" size="100% 100%"/>)");
}

void Window::onEnter() {
    const bool admitted = options_.underGuide == UnderGuide::Stay || !View_Guide::isGuide() ||
                          (!options_.guides.empty() && View_Guide::canOpenGamePanel(options_.guides));
    if (!admitted) return close();

    // Set before the build, so that a window whose `onOpen` fails still leaves the guide's stack
    // and runs `onClose`. One turned away above keeps it false and does neither.
    open_ = true;
    if (options_.closesOnGotoMainScene) onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&Window::close));
    View_Guide::onEnter_GuideView(options_.guideViewName);
    // A half-built window might cover the screen and have no way out.
    if (!protect([this] { onOpen(); })) return close();
    // `onOpen` may itself have closed the window, and then nothing is left to dim for.
    if (options_.backdrop != Backdrop::None && isRunning()) dimBehind();
}

void Window::dimBehind() {
    const Size size = getWorldBox().size;
    if (options_.backdrop == Backdrop::Shade && !holdsShade(*this, size.width * size.height)) {
        Node& shade = addChild(createShade(), kShadeZOrder);
        // A window that is tapped anywhere to close takes the touches itself.
        shade.setTouchEnabled(!isTouchEnabled());
    }
    // Reached for `ContentsShade` too, which gets no shade here but still counts as a cover.
    coverMark_.enter(*this);
}

void Window::onExit() {
    coverMark_.exit();
    if (!std::exchange(open_, false)) return;
    View_Guide::onExit_GuideView(options_.guideViewName);
    onClose();
}
