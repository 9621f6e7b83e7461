#include "app/views/common/frames/CommonViewBackground.h"

#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/WorldCover.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

constexpr Insets kMargins{.left = 35, .top = 43, .right = 35, .bottom = 17};
constexpr float kMoneyBarHeight = 43;
constexpr int kHelpZOrder = 100;

/// The step by which a frame slides to stand its tabs clear of the HUD's texts, in points.
constexpr float kSlideStep = 2;

struct Shown {
    std::vector<Rect> texts, buttons;
};

/// The screen boxes of the shown texts and buttons under `node`.
void collect(const Node& node, Shown& shown) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && !trim(label->getString()).empty()) shown.texts.push_back(node.getWorldBox());
    if (dynamic_cast<const Button*>(&node) && node.isTouchEnabled())
        shown.buttons.push_back(node.getWorldBox());
    for (const Ref<Node>& child : node.getChildren()) collect(*child, shown);
}

/// The part of `box` right of `edge`; empty where it reaches no further.
Rect beyond(const Rect& box, float edge) {
    const float left = std::max(box.left(), edge);
    return {{left, box.bottom()}, {box.right() - left, box.size.height}};
}

/// Whether `box` lies over one of `others` by more than this each way, rather than touching it, in points.
constexpr float kTouching = 2;

bool liesOverAny(const Rect& box, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) {
        const Rect shared = box.intersection(other);
        return shared.size.width > kTouching && shared.size.height > kTouching;
    });
}

}  // namespace

CommonViewBackground::CommonViewBackground(const FrameConfig& config)
    : CommonViewBackground(config, config.style == FrameStyle::Dialog
                                       ? "csb/common/Widget_DialogBackground.csb"
                                   : config.hasSideTabs ? "csb/common/Widget_TabViewBackground.csb"
                                                        : "csb/common/Widget_ViewBackground.csb") {}

CommonViewBackground::CommonViewBackground(const FrameConfig& config, std::string_view layout)
    : isShowGameRes_(config.isShowGameRes) {
    addLayout(layout);
    content_ = find("panel_content");
    setFrameSize(config.frameSize.value_or(content_->getContentSize()));
    find("panel_cross").setVisible(!config.isHideCross);
    if (!config.pathTitle.empty()) setTitle(config.pathTitle);
    if (!config.pathIcon.empty()) setIcon(config.pathIcon);
    setHelperInfo(config.helperStr);

    find("btn_helper").onClick(Sound::Close, guarded(&CommonViewBackground::showHelp));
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
    for (Node* above = getParent(); above; path = above, above = above->getParent()) {
        for (const Ref<Node>& child : above->getChildren()) {
            const auto* frame = dynamic_cast<const CommonViewBackground*>(child.get());
            if (child.get() == path || !frame || !frame->isShowGameRes_) continue;
            Node& bar = frame->find("panel_gameMoneyRes");
            if (!bar.isVisible()) return;
            bar.setVisible(false);
            coveredMoneyBar_ = bar;
            return;
        }
    }
}

void CommonViewBackground::onExit() {
    coverMark_.exit();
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
    find("title_bar").doLayout();
}

void CommonViewBackground::setIcon(std::string_view picture) {
    find<Sprite>("img_title_icon").setPicture(picture);
}

void CommonViewBackground::setHelperInfo(HelpText help) {
    helperInfo_ = std::move(help);
    find("title_bar/btn_helper").setVisible(!helperInfo_.empty());
}

void CommonViewBackground::standClearOfTheHud() {
    Node& bound = find("view_bound");
    if (slid_ && bound.getPosition() == slid_->to) bound.setPosition(slid_->from);
    slid_.reset();
    const Node* hud = UIRootView::getMainUIView();
    const Node* parent = bound.getParent();
    if (!hud || !parent || !isRunning()) return;
    Shown shown;
    collect(*hud, shown);
    // The tabs keep off the HUD's texts, and their titles off its buttons too, where they hang out.
    std::vector<Rect> tabs, titles;
    const Rect frame = find("view_root").getWorldBox();
    float reach = frame.right();
    for (const Ref<Node>& tab : find("view_root/tab").getChildren()) {
        if (!tab->isVisible() || tab->getWorldBox().right() <= frame.right()) continue;
        tabs.push_back(tab->getWorldBox());
        // Its red dot reaches further.
        reach = std::max(reach, HudLanes::shownBox(*tab).right());
        Shown own;
        collect(*tab, own);
        titles.insert(titles.end(), own.texts.begin(), own.texts.end());
    }
    const auto clearBy = [&](float shift) {
        const auto moved = [&](const Rect& box) {
            return beyond({{box.origin.x + shift, box.origin.y}, box.size}, frame.right() + shift);
        };
        return std::ranges::none_of(tabs,
                                    [&](const Rect& tab) { return liesOverAny(moved(tab), shown.texts); }) &&
               std::ranges::none_of(
                   titles, [&](const Rect& title) { return liesOverAny(moved(title), shown.buttons); });
    };
    if (tabs.empty() || clearBy(0)) return;
    const float leftmost = -frame.left();
    const float rightmost = Director::getInstance().getVisibleSize().width - reach;
    for (float step = kSlideStep; step <= std::max(-leftmost, rightmost); step += kSlideStep) {
        for (const float shift : {-step, step}) {
            if (shift < leftmost || shift > rightmost || !clearBy(shift)) continue;
            const Vec2 from = bound.getPosition();
            bound.setPosition(from + parent->convertToNodeSpace({shift, 0}) - parent->convertToNodeSpace({}));
            slid_ = Slid{from, bound.getPosition()};
            return;
        }
    }
}

void CommonViewBackground::showHelp() {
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
    const Ref<Node> child = root->getName() == childName ? root.get() : root->seek(childName);
    if (!child) {
        Log::warning("csb[{}] not find child :{}", layout, childName);
        return nullptr;
    }
    config.frameSize = child->getContentSize();
    const Ref<CommonViewBackground> frame = createWidget_CommonViewBackground(config);
    if (!frame) return nullptr;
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
    frame->closeButton().onClick(nullptr);
    return frame;
}

void dolayout_CommonViewBackground(Node& root, std::optional<Size> contentSize, bool isShowGameRes) {
    if (contentSize) {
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
    root.doLayout();
}

void dolayoutEx_CommonViewBackground(CommonViewBackground& frame, std::optional<Size> contentSize) {
    frame.setFrameSize(contentSize.value_or(frame.content().getContentSize()));
}
