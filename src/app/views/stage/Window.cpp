#include "app/views/stage/Window.h"

#include "app/views/stage/View_Guide.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/Panel.h"
#include "protocol/UiEnums.h"

namespace {

/// Less opaque than this (of 255), a shade lets the texts behind it read through.
constexpr int kDimmingAlpha = 96;
constexpr int kOpaque = 255;
/// A shade covers nearly all of its window.
constexpr float kBackdropShare = 0.9F;
constexpr int kShadeZOrder = -10000;

/// How opaque `node` is drawn over what lies behind it, of 255, where it covers nearly all of `windowArea`;
/// 0 where it does not.
int shadeAlpha(const Node& node, float windowArea) {
    const Size size = node.getWorldBox().size;
    if (!node.isVisible() || size.width * size.height < kBackdropShare * windowArea) return 0;
    int alpha = 0;
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) {
        alpha = panel->hasPicture() ? kOpaque : panel->getBackgroundColor().a;
    } else if (const auto* layer = dynamic_cast<const ColorLayer*>(&node)) {
        alpha = layer->getFillAlpha();
    }
    return alpha * node.shownOpacity() / kOpaque;
}

}  // namespace

bool isShade(const Node& node, float windowArea) {
    return shadeAlpha(node, windowArea) >= kDimmingAlpha;
}

bool hidesBehind(const Node& node, float windowArea) {
    return shadeAlpha(node, windowArea) >= kOpaque;
}

namespace {

bool holdsShade(const Node& node, float windowArea) {
    for (const Ref<Node>& child : node.getChildren()) {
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

    open_ = true;
    if (options_.closesOnGotoMainScene) onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&Window::close));
    View_Guide::onEnter_GuideView(options_.guideViewName);
    // A half-built window might cover the screen and have no way out.
    if (!protect([this] { onOpen(); })) return close();
    if (options_.backdrop != Backdrop::None && isRunning()) dimBehind();
}

void Window::dimBehind() {
    const Size size = getWorldBox().size;
    if (options_.backdrop == Backdrop::Shade && !holdsShade(*this, size.width * size.height)) {
        Node& shade = addChild(createShade(), kShadeZOrder);
        // A window that is tapped anywhere to close takes the touches itself.
        shade.setTouchEnabled(!isTouchEnabled());
    }
    coverMark_.enter(*this);
}

void Window::onExit() {
    coverMark_.exit();
    if (!std::exchange(open_, false)) return;
    View_Guide::onExit_GuideView(options_.guideViewName);
    onClose();
}
