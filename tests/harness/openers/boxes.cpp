#include "app/views/common/DropDownListView.h"
#include "app/views/common/boxes/InputBoxView.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MaskView.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/boxes/NavigationDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/Requests.h"
#include "engine/layout/Attribute.h"
#include "engine/text/Label.h"
#include "tests/harness/tour/Steps.h"

namespace {

void sayDone() {
    showTip("操作成功");
}

/// A window around whatever frame it is given.
class Framed : public Window {
public:
    explicit Framed(Ref<Node> frame) : frame_(std::move(frame)) {}

private:
    void onOpen() override { addChild(frame_); }
    Ref<Node> frame_;
};

Ref<Node> textPage(const std::string& text) {
    const auto page = make<View>();
    page->add<Label>(text).configure(Attribute("at", "50% 50%"));
    return page;
}

}  // namespace

/// With {"style": 0, "text": "...", "buttons": 2, "prompt": KEY}.
TOUR_CALL(messageBox) {
    MessageBoxInfo info{.style = with["style"].as<MessageBoxStyle>(),
                        .text = with["text"].asText(),
                        .buttonsInfo = cancelAndConfirm(&sayDone),
                        .promptKey = with["prompt"].asText(),
                        .closeCallback = [] {}};
    if (info.style == MessageBoxStyle::CornerClose)
        info.buttonsInfo.insert(info.buttonsInfo.begin(), ButtonInfo());
    MessageBoxView::showMessageBoxView(info, nullptr, {}, true);
}

TOUR_CALL(decomposeQuestion) {
    MessageBoxView::showMessageBoxView({.text = MessageHelper::makeDecomposeItemTipRichText("青锋剑", 3, 0),
                                        .isRichText = true,
                                        .buttonsInfo = cancelAndConfirm(&sayDone),
                                        .promptKey = "decompose"},
                                       nullptr, {}, true);
}

TOUR_CALL(shortageList) {
    MessageHelper::buyLessResDialogEx(120, {{141, 50000}, {6002, 3}}, &sayDone, true);
}

TOUR_CALL(ingotShortage) {
    showLessResDialog(LessResErrorCode::Less_YuanBao);
}

TOUR_CALL(mask) {
    with.asBool(true) ? void(MaskView::showMaskView()) : MaskView::hideMaskView();
}

TOUR_CALL(inputBox) {
    InputBoxView::showInputBoxView(
        {.tips = "请为你的战灵取一个名字", .inputPlaceHolder = "最多六个字", .confirmCallback = &sayDone},
        *UIRootView::getInstance(), UIRootView::topViewZOrder);
}

TOUR_CALL(rules) {
    RuleInfoView::showRuleInfoView(with.asText());
}

TOUR_CALL(navigation) {
    UIRootView::addGeneralView(
        make<NavigationDialog>(NavigationInfo{with["title"].asText(), with["info"].asText()}));
}

/// With the frame's style; it holds the smaller tabs and a drop-down list of each style.
TOUR_CALL(plainFrame) {
    const auto frame = createWidget_CommonViewBackground({.style = with.as<FrameStyle>(),
                                                          .frameSize = Size{560, 300},
                                                          .isShowGameRes = true,
                                                          .pathTitle = "frame/title-sample",
                                                          .helperStr = "选择要显示的装备。"});
    for (const int style : {1, 2, 3}) {
        auto& choice = frame->content().addChild(make<Node>()).addChild([&] {
            const auto list = make<DropDownListView>(style);
            list->setListItemInfo({"全部品质", "绿色以上", "蓝色以上", "紫色以上"});
            return list;
        }());
        choice.setPosition({(style - 1) * 184, 180});
    }
    frame->content().add<TabButton>(TabButtonInfo{.style = 2, .title = "装 备"}).setPosition({0, 244});
    frame->content().add<TabButton>(TabButtonInfo{.style = 4, .title = "等级竞赛"}).setPosition({0, 40});
    UIRootView::addGeneralView(make<Framed>(frame));
}

/// With the style of the tabs.
TOUR_CALL(tabbedFrame) {
    const auto frame = make<Widget_CommonTabViewBackground>(true, false, Size{864, 509});
    std::vector<TabInfo> tabs;
    for (const std::string title : {"属性", "经脉", "时装衣橱", "称号簿"}) {
        tabs.push_back(
            {.title = title, .createHandler = unowned([title] { return textPage(title + "页"); })});
    }
    frame->setTitle("frame/title-sample");
    frame->setSwitchTabStyle(with.asInt());
    if (with == 3) frame->setTabPadding(124);
    frame->reloadTabInfo(tabs);
    UIRootView::addGeneralView(make<Framed>(frame));
}
