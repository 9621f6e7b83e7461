#include "app/views/common/frames/Widget_CommonTabViewBackground.h"

#include <fmt/core.h>

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/stage/View_Guide.h"
#include "engine/widgets/Button.h"

Widget_CommonTabViewBackground::Widget_CommonTabViewBackground(bool isShowGameRes, bool isHideCross,
                                                               Size contentSize)
    : CommonViewBackground(
          {.frameSize = contentSize, .isShowGameRes = isShowGameRes, .isHideCross = isHideCross},
          "csb/common/Widget_TabViewBackground.csb") {}

void Widget_CommonTabViewBackground::setCloseHandler(Callback<> handler) {
    closeButton().onClick(Sound::Close, guarded([this, handler] {
                              close();
                              handler();
                          }));
}

void Widget_CommonTabViewBackground::setCloseGuideTag(std::string guide, std::string name) {
    guideTag_close_[std::move(guide)] = name.empty() ? "btn_close" : std::move(name);
}

void Widget_CommonTabViewBackground::reloadTabInfo(std::vector<TabInfo> tabs) {
    if (canReloadData_) tabInfos_ = std::move(tabs);
}

void Widget_CommonTabViewBackground::onEnter() {
    CommonViewBackground::onEnter();
    if (std::exchange(canReloadData_, false)) {
        for (const TabInfo& info : tabInfos_) addTab(info);
    }
    for (const auto& [guide, name] : guideTag_close_)
        View_Guide::registerGuideWidget_click(closeButton(), guide, name);
    for (size_t i = 0; i < tabInfos_.size(); ++i) registerTab(*tabWidgets_[i], tabInfos_[i]);
    relayoutTab();
    setActiveTab(curTabIndex_ == 0 ? firstTabIndex_ : curTabIndex_);
}

void Widget_CommonTabViewBackground::onExit() {
    for (size_t i = 0; i < tabWidgets_.size(); ++i) {
        const TabInfo& info = tabInfos_[i];
        if (info.hotPointID)
            HotPoints::getInstance().unregisterHotPointWidget(*info.hotPointID, *tabWidgets_[i]);
        if (info.moduleID) Model_ModuleSwitch::unregisterModuleButton(*info.moduleID, tabWidgets_[i].get());
        if (!info.guideInfo.guideTag.empty()) {
            View_Guide::unregisterGuideWidget(info.guideInfo.guideIndex, info.guideInfo.guideTag);
        }
    }
    for (const auto& [guide, name] : guideTag_close_) View_Guide::unregisterGuideWidget(guide, name);
    CommonViewBackground::onExit();
}

void Widget_CommonTabViewBackground::addTab(const TabInfo& info) {
    const auto tab = make<TabButton>(TabButtonInfo{switchTabStyle_, info.title, info.titleImage});
    tabWidgets_.push_back(tab);
    const int index = static_cast<int>(tabWidgets_.size());
    tab->setName(fmt::format("tab_{}", index));
    tab->setAnchorPoint(Anchor::TopLeft);
    // The lower right corner is cut away, and shows the tab below.
    const auto [width, height] = tab->getContentSize();
    tab->setHitArea({{0, 0}, {width, height / 3}, {width, height}, {0, height}});
    tab->onClick(Sound::Tab, guarded([this, index] { setActiveTab(index); }));
    find("view_root/tab").addChild(tab, 0, index);
}

void Widget_CommonTabViewBackground::registerTab(TabButton& tab, const TabInfo& info) {
    if (info.hotPointID)
        HotPoints::getInstance().registerHotPointWidget(*info.hotPointID, tab, info.hotPointCallback);
    if (info.moduleID) {
        Model_ModuleSwitch::registerModuleButton(*info.moduleID, tab, true,
                                                 guarded(&Widget_CommonTabViewBackground::relayoutTab));
    }
    View_Guide::registerGuideWidget_switch(tab, info.guideInfo.guideIndex, info.guideInfo.guideTag);
    if (info.defaultShowHandler) tab.setVisible(info.defaultShowHandler());
}

void Widget_CommonTabViewBackground::relayoutTab() {
    float top = find("view_root/tab").getContentSize().height;
    for (const Ref<TabButton>& tab : tabWidgets_) {
        if (!tab->isVisible()) continue;
        tab->setPosition({0, top});
        top -= tabWidgetOffY_;
    }
}

TabButton* Widget_CommonTabViewBackground::getTab(int index) const {
    return index >= 1 && index <= std::ssize(tabWidgets_) ? tabWidgets_[index - 1].get() : nullptr;
}

Ref<Node> Widget_CommonTabViewBackground::createContentByTabID(int index) const {
    return index >= 1 && index <= std::ssize(tabInfos_) ? tabInfos_[index - 1].createHandler() : nullptr;
}

void Widget_CommonTabViewBackground::setActiveTab(int index) {
    const int count = static_cast<int>(tabWidgets_.size());
    // The index may come from the server, and a window without a page would look broken.
    if (!getTab(index) && count > 0) index = 1;
    for (int i = 1; i <= count; ++i) {
        TabButton& tab = *getTab(i);
        tab.setSelected(i == index);
        tab.setTouchEnabled(i != index);
        tab.setLocalZOrder(i == index ? count + 1 : count - i);
    }
    if (getTab(index)) setHelperInfo(tabInfos_[index - 1].helperInfo);
    if (switchTabContentHandler_) {
        switchTabContentHandler_(index);
    } else {
        showPage(index);
    }
    activeTabContentHandler_(index, std::exchange(curTabIndex_, index));
}

void Widget_CommonTabViewBackground::showPage(int index) {
    for (const Ref<Node>& page : content().getChildren()) page->setVisible(page->getTag() == index);
    if (getTabContent(index)) return;
    if (const Ref<Node> page = createContentByTabID(index)) content().addChild(page, 0, index);
}
