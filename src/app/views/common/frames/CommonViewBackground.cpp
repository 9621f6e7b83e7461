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
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

constexpr Insets kMargins{.left = 35, .top = 43, .right = 35, .bottom = 17};
constexpr float kMoneyBarHeight = 43;
constexpr int kHelpZOrder = 100;

/// The shown texts under `node`; one that `ownOpacity` gives is shown as its own code leaves it.
template <class OwnOpacity>
void collectTexts(Node& node, const OwnOpacity& ownOpacity, std::vector<Node*>& texts) {
    if (!node.isVisible() || ownOpacity(node).value_or(node.getOpacity()) == 0) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && !trim(label->getString()).empty()) texts.push_back(&node);
    for (const Ref<Node>& child : node.getChildren()) collectTexts(*child, ownOpacity, texts);
}

/// Whether `box` and `other` share more than this each way, rather than touching, in points.
constexpr float kTouching = 2;

bool liesOver(const Rect& box, const Rect& other) {
    const Rect shared = box.intersection(other);
    return shared.size.width > kTouching && shared.size.height > kTouching;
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
    // While it stands, from its first step on, as the HUD's texts change and as it moves.
    everyFrame(guarded([this](double) { yieldTheHudsTextsAtItsEdges(); }));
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
    giveBackTheHudsTexts();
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

void CommonViewBackground::yieldTheHudsTextsAtItsEdges() {
    Node* hud = UIRootView::getMainUIView();
    if (!hud || !isRunning()) return giveBackTheHudsTexts();
    // A yielded text that its own code has shown or faded since keeps that as its own opacity, out of
    // sight while it stays yielded.
    std::erase_if(yielded_, [](const Yielded& each) { return !each.text.lock(); });
    for (Yielded& each : yielded_) {
        if (const int now = each.text.lock()->getOpacity(); now != 0) each.opacity = now;
    }
    const Rect frame = find("view_root").getWorldBox();
    // What hangs out of the frame: the parts of its side tabs beyond its right edge.
    std::vector<Rect> hanging;
    if (const Node* tabs = seek("view_root/tab")) {
        for (const Ref<Node>& tab : tabs->getChildren()) {
            const Rect box = HudLanes::shownBox(*tab);
            if (!tab->isVisible() || box.right() <= frame.right()) continue;
            hanging.push_back(
                {{frame.right(), box.bottom()}, {box.right() - frame.right(), box.size.height}});
        }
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
    // A text goes with the texts beside it, so that a task's title does not stay without its goal.
    std::vector<Node*> due;
    std::ranges::copy_if(texts, std::back_inserter(due), [&](Node* text) {
        return std::ranges::find(groups, text->getParent()) != groups.end();
    });
    // Those no longer at its edges come back; those newly there, a line added to the task list while it
    // stands, yield too.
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

void CommonViewBackground::giveBackTheHudsTexts() {
    for (const Yielded& each : yielded_) {
        if (const Ref<Node> text = each.text.lock(); text && text->getOpacity() == 0)
            text->setOpacity(each.opacity);
    }
    yielded_.clear();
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
