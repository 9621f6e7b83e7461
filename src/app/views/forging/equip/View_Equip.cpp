/*
 * Builds the forge window from a table of tabs. tabs() turns each row of kTabs into a TabInfo
 * whose handler creates the view by name through Features, and onOpen() hands the list to the
 * frame before it selects or looks up a tab. Tab numbers count from 1 in table order and are
 * shared by the constructor, the frame and onTabChosen(). Leaving the strengthen tab switches that
 * tab's content off.
 */
#include "app/views/forging/equip/View_Equip.h"

#include "app/Features.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/forging/equip/Widget_Equip_Strength.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/View_Guide.h"
#include "base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/theme/Theme.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"

namespace {

using enum Module_Switch_ID;

constexpr Size kContentSize{864, 509};
constexpr int kStrengthTab = 1;
constexpr int kOrdinary = 0, kPointAtTab = 1;  // the guide modes
constexpr const char* kGuides[] = {"guide_bless", "guide_strongthen"};

// One row per tab. Without a hotPointID the tab has no hot point, and the guide fields stay empty
// unless the tab has a guide of its own.
struct ForgeTab {
    const char* title;
    const char* titleImage;
    std::optional<PanelID> hotPointID;
    Module_Switch_ID moduleID;
    const char* view;
    const char* guide = "";
    const char* guideTarget = "";
};

// The order fixes the tab numbers: the first row must stay the strengthen tab, since kStrengthTab
// is 1, and moving a row changes what callers get for a given selTab.
const ForgeTab kTabs[] = {
    {"强化", "ui_equip_paging_qianghua", PanelID::StrengthenPanel, EQUIPSTRENGTH, "Widget_Equip_Strength"},
    {"祝 福", "ui_equip_paging_zhufu", std::nullopt, ADDLUCK, "Widget_Equip_Bless", "guide_bless",
     "tab_bless"},
    {"升 星", "ui_equip_paging_shenxin", PanelID::EquipShengxingPanel, Equip_ShengXing,
     "Widget_Equip_shengxing"},
    {"洗 炼", "ui_equip_paging_xilian", PanelID::EquipRandomAbilityPanel, EQUIP_RANDOM_ABILITY,
     "Widget_Equip_Xilian"},
    {"注 灵", "ui_equip_paging_zhulin", PanelID::SuperPowerWeaponPanel, MODULE_SWITCH_WEAPON_SUPER_POWER,
     "Widget_Equip_ShenBing"},
};

/// Loaded once before a tab first plays them.
constexpr const char* kEffects[] = {
    "csb/Animation/zhufuchenggong/zhufuchenggong.csb",
    "csb/Animation/yingxiongshenji/yingxiongshenji_baodian.csb",
    "csb/Animation/qianghuachenggong/qianghuachenggong.csb",
    "csb/Animation/ronglutexiao/ronglutexiao.csb",
};

}  // namespace

View_Equip* View_Equip::getInstance() {
    return OpenScreen<View_Equip>::find();
}

// A number outside the table falls back to the first tab: with five rows, 3 stays 3, while 0 and 6
// become 1.
View_Equip::View_Equip(int selTab, int guideMode)
    : Window({.guides = {std::begin(kGuides), std::end(kGuides)}, .guideViewName = "guide_EquipView"}),
      selTab_(selTab > kStrengthTab && selTab <= static_cast<int>(std::size(kTabs)) ? selTab : kStrengthTab),
      guideMode_(guideMode) {}

void View_Equip::onOpen() {
    // Registers the window, so that getInstance() can find it.
    OpenScreen<View_Equip>::opened(*this);
    Audio::getInstance().playEffect("sound/CS6.mp3");
    after(0.05, [] {
        for (const char* effect : kEffects) loadLayout(effect);
    });

    frame_ = make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    for (const char* guide : kGuides) frame_->setCloseGuideTag(guide, "btn_close");
    frame_->reloadTabInfo(tabs());
    frame_->setActiveTabContentHandler(guarded(&View_Equip::onTabChosen));
    // Only the ordinary mode selects selTab_. In mode 1 the frame keeps its own first tab, and the
    // guide is bound to the button of selTab_ below, so that the player makes the switch.
    if (guideMode_ == kOrdinary) frame_->setFirstTabID(selTab_);
    Theme::getInstance().loadSpriteSheet("image/ui_dulk/ui_equip.plist");
    frame_->setTitle("ui_equip_title_1.png");
    addChild(frame_);
    if (guideMode_ == kPointAtTab) {
        // The frame may have no button for this number, so the guide is bound only when one is
        // found.
        if (TabButton* tab = frame_->getTab(selTab_)) View_Guide::bindGuideButton(*tab);
    }
}

std::vector<TabInfo> View_Equip::tabs() const {
    std::vector<TabInfo> tabs;
    for (const ForgeTab& tab : kTabs) {
        // The handler captures just the pointer to the view's name, a string literal that lives as
        // long as the program. The view is created when the handler runs, not here.
        tabs.push_back(
            {.title = tab.title,
             .titleImage = tab.titleImage,
             .hotPointID = tab.hotPointID ? std::optional<HotPointID>(*tab.hotPointID) : std::nullopt,
             .moduleID = tab.moduleID,
             .guideInfo = {tab.guide, tab.guideTarget},
             .createHandler =
                 unowned([view = tab.view] { return Features::getInstance().createView(view); })});
    }
    return tabs;
}

void View_Equip::onTabChosen(int index, int /*previous*/) {
    if (index == kStrengthTab) return;
    // The cast gives null when the strengthen tab has no content yet, for example when the window
    // opened on another tab; then there is nothing to switch off.
    if (auto* strength = dynamic_cast<Widget_Equip_Strength*>(frame_->getTabContent(kStrengthTab)))
        strength->setActive(false);
}
