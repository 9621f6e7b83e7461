/*
 * Builds the standard window frame from a `FrameConfig` and keeps it fitted around its content
 * panel. The constructor, `setFrameSize` and the free functions all size it through
 * `dolayout_CommonViewBackground`, which needs only the named nodes and so works on other layouts
 * too. In the scene, a frame with a money bar hides the bar of the nearest such frame beneath it,
 * and shows it again on leaving.
 */
#include "app/views/common/frames/CommonViewBackground.h"

#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/WorldCover.h"
#include "base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"

namespace {

constexpr Insets kMargins{.left = 35, .top = 43, .right = 35, .bottom = 17};
constexpr float kMoneyBarHeight = 43;
constexpr int kHelpZOrder = 100;

}  // namespace

// The dialog style wins over `hasSideTabs`, which matters only for a window.
CommonViewBackground::CommonViewBackground(const FrameConfig& config)
    : CommonViewBackground(config, config.style == FrameStyle::Dialog
                                       ? "csb/common/Widget_DialogBackground.csb"
                                   : config.hasSideTabs ? "csb/common/Widget_TabViewBackground.csb"
                                                        : "csb/common/Widget_ViewBackground.csb") {}

CommonViewBackground::CommonViewBackground(const FrameConfig& config, std::string_view layout)
    : isShowGameRes_(config.isShowGameRes) {
    addLayout(layout);
    content_ = find("panel_content");
    // Without a configured size the layout's own panel size counts, so `content_` must be found
    // first.
    setFrameSize(config.frameSize.value_or(content_->getContentSize()));
    find("panel_cross").setVisible(!config.isHideCross);
    // An empty path leaves the picture that the layout brings.
    if (!config.pathTitle.empty()) setTitle(config.pathTitle);
    if (!config.pathIcon.empty()) setIcon(config.pathIcon);
    setHelperInfo(config.helperStr);

    find("btn_helper").onClick(Sound::Close, guarded(&CommonViewBackground::showHelp));
    // The parent is looked up at the press, because the frame is not yet in a screen while it is
    // built.
    closeButton().onClick(Sound::Close, guarded([this] {
                              if (Node* screen = getParent()) screen->removeFromParent();
                          }));
    if (isShowGameRes_) find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
}

void CommonViewBackground::onEnter() {
    View::onEnter();
    coverMark_.enter(*this);
    if (!isShowGameRes_) return;
    // A dialog lies on the window that opened it, and shows the same purse: the window's bar would peep out.
    const Node* path = this;
    // Climbs towards the root and looks at the siblings of the path at each level, so the nearest
    // frame with a bar is met first. `path` is the branch already climbed, at first this frame
    // itself.
    for (Node* above = getParent(); above; path = above, above = above->getParent()) {
        for (const Ref<Node>& child : above->getChildren()) {
            const auto* frame = dynamic_cast<const CommonViewBackground*>(child.get());
            if (child.get() == path || !frame || !frame->isShowGameRes_) continue;
            Node& bar = frame->find("panel_gameMoneyRes");
            // Another frame has hidden this bar and will show it again. Taking it over here would
            // show it too early, when this frame leaves first.
            if (!bar.isVisible()) return;
            bar.setVisible(false);
            coveredMoneyBar_ = bar;
            return;
        }
    }
}

void CommonViewBackground::onExit() {
    coverMark_.exit();
    // The frame beneath may have gone in the meantime, hence the weak reference.
    if (const Ref<Node> bar = coveredMoneyBar_.lock()) bar->setVisible(true);
    coveredMoneyBar_ = {};
    View::onExit();
}

Button& CommonViewBackground::closeButton() const {
    return find<Button>("title_bar/btn_close");
}

void CommonViewBackground::setFrameSize(Size size) {
    dolayout_CommonViewBackground(*this, size, isShowGameRes_);
}

void CommonViewBackground::setTitle(std::string_view picture) {
    find<Sprite>("img_title_title").setPicture(picture);
    // The new picture may have another width, so the bar's parts are placed anew.
    find("title_bar").doLayout();
}

void CommonViewBackground::setIcon(std::string_view picture) {
    find<Sprite>("img_title_icon").setPicture(picture);
}

void CommonViewBackground::setHelperInfo(HelpText help) {
    helperInfo_ = std::move(help);
    find("title_bar/btn_helper").setVisible(!helperInfo_.empty());
}

void CommonViewBackground::showHelp() {
    // A source function is asked at each press. The button shows whenever a source is set, so an
    // empty answer is possible and opens nothing.
    if (std::string text = helperInfo_.get(); !text.empty()) {
        RuleInfoView::showRuleInfoView(std::move(text), this, kHelpZOrder);
    }
}

Ref<CommonViewBackground> createWidget_CommonViewBackground(const FrameConfig& config) {
    if (config.style != FrameStyle::Window && config.style != FrameStyle::Dialog) return nullptr;
    return make<CommonViewBackground>(config);
}

Ref<CommonViewBackground> createWidget_CommonViewBackgroundBySubFramePath(FrameConfig config,
                                                                          std::string_view layout,
                                                                          std::string_view childName) {
    const Ref<Node> root = loadLayout(layout);
    // The wanted node may be the root of the layout itself.
    const Ref<Node> child = root->getName() == childName ? root.get() : root->seek(childName);
    if (!child) {
        Log::warning("csb[{}] not find child :{}", layout, childName);
        return nullptr;
    }
    // Replaces any size the caller gave; `config` is a copy, so the caller's own stays as it was.
    config.frameSize = child->getContentSize();
    const Ref<CommonViewBackground> frame = createWidget_CommonViewBackground(config);
    if (!frame) return nullptr;
    // It must leave its old parent before it gets a new one; `child` keeps it alive in between.
    child->removeFromParent();
    frame->content().addChild(child).centerInParent();
    return frame;
}

Ref<CommonViewBackground> createWidget_CommonDialogBackground(bool isShowGameRes, std::string title,
                                                              std::string icon) {
    const auto frame = make<CommonViewBackground>(FrameConfig{.style = FrameStyle::Dialog,
                                                              .isShowGameRes = isShowGameRes,
                                                              .pathTitle = std::move(title),
                                                              .pathIcon = std::move(icon)});
    // Drops the handler that removes the parent, so the caller has to set one before the button
    // closes anything.
    frame->closeButton().onClick(nullptr);
    return frame;
}

void dolayout_CommonViewBackground(Node& root, std::optional<Size> contentSize, bool isShowGameRes) {
    if (contentSize) {
        // A content of 864 x 509 gives a frame of 934 x 569, and with the money bar a "view_bound"
        // 612 high.
        const Size frame{contentSize->width + kMargins.left + kMargins.right,
                         contentSize->height + kMargins.top + kMargins.bottom};
        Node& content = root.find("panel_content");
        content.setContentSize(*contentSize);
        content.setPosition({kMargins.left, kMargins.bottom});
        root.find("view_root").setContentSize(frame);
        root.find("view_root").setPosition({});
        root.find("view_bound")
            .setContentSize({frame.width, frame.height + (isShowGameRes ? kMoneyBarHeight : 0)});
    }
    // Without a size the panels keep theirs, and only the layout rules run again.
    root.doLayout();
}

void dolayoutEx_CommonViewBackground(CommonViewBackground& frame, std::optional<Size> contentSize) {
    // Without a size it fits the frame to the content panel as it stands, for instance after that
    // panel was resized directly.
    frame.setFrameSize(contentSize.value_or(frame.content().getContentSize()));
}
