/*
 * Builds the gem window on the shared tab frame, giving it one description per tab with the title,
 * the hot point, the module switch and the function that makes the page. The pages do the actual
 * work; this window chooses the first tab and ties the frame's close button to the guide, from
 * onOpen until onClose.
 */
#include "app/views/forging/gem/View_Gem.h"

#include "app/views/forging/gem/Model_Gem_Mountiong.h"
#include "app/views/forging/gem/Widget_Gem_Mountiong.h"
#include "app/views/forging/runes/RunesView.h"
#include "app/views/stage/View_Guide.h"
#include "engine/widgets/Button.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"

namespace {

constexpr const char* kGuide = "guide_turnTable";
// The guide's last step names the close button so, beside the frame's own name for it.
constexpr const char* kGuideCloseTarget = "btn_gem_close";
constexpr Size kContentSize{864, 508};

// Either reason is enough to light the tab: a slot that a gem of the bag would better, or a level
// of activation not yet looked at.
bool gemTabHasNew() {
    return !Model_Gem_Mountiong::hasNew().empty() || Model_Gem_Mountiong::hasNewActivate();
}

}  // namespace

// No tab, 0 and 1 all give 1, while 2 gives 2. `*tab` is reached only when value_or gave more than
// 1, so the optional surely holds a value there.
View_Gem::View_Gem(std::optional<int> tab)
    : Window({.guides = {kGuide}}), selTab_(tab.value_or(1) > 1 ? *tab : 1) {}

void View_Gem::onOpen() {
    frame_ = make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame_->setTitle("ui_gem_title_1.png");
    frame_->setCloseGuideTag(kGuide);
    frame_->reloadTabInfo({
        {.title = "宝石",
         .titleImage = "ui_gem_paging_baoshi",
         .hotPointID = PanelID::GemMountingPanel,
         .hotPointCallback = &gemTabHasNew,
         .moduleID = Module_Switch_ID::GEM,
         .guideInfo = {kGuide, "tab_turnTable"},
         .createHandler = [] { return Ref<Node>(make<Widget_Gem_Mountiong>()); }},
        {.title = "符文",
         .titleImage = "ui_gem_paging_fuwen",
         .hotPointID = PanelID::RunePanel,
         .moduleID = Module_Switch_ID::MODUIE_RUNE,
         .createHandler = [] { return Ref<Node>(make<RunesView>()); }},
    });
    frame_->setFirstTabID(selTab_);
    addChild(frame_);
    View_Guide::registerGuideWidget_click(frame_->closeButton(), kGuide, kGuideCloseTarget);
}

void View_Gem::onClose() {
    View_Guide::unregisterGuideWidget(kGuide, kGuideCloseTarget);
}
