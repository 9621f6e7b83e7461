/*
 * Builds the character window as a tabbed frame. The first page is made here from the doll and the
 * attributes; the other pages are created by name through `Features`, from one table. The
 * requested `Tab` is turned into the frame's tab ID, which counts from 1, and the guide mode
 * decides whether that tab is opened or only pointed at. Red dots are found by the same numbering.
 */
#include "app/views/character/roleInfo/RoleInfoView.h"

#include "app/Features.h"
#include "app/views/common/doll/RoleAttributeView.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Character.h"

namespace {

using enum Module_Switch_ID;

constexpr Size kContentSize{864, 509};
constexpr int kOpenTab = 0, kPointAtTab = 1;  // the guide modes

/// A tab after the first.
struct FeatureTab {
    const char* title;
    const char* titleImage;
    // Finds the tab again in `getTabByHotPointID`, so it must differ from row to row.
    PanelID hotPointID;
    Module_Switch_ID moduleID;
    // The name under which `Features` creates the page.
    const char* view;
    // Empty for a tab that no guide leads to.
    const char* guide = "";
    const char* guideTarget = "";
};

// The order is fixed by `Tab`: the first row is tab 2, which is `Titles` plus one. A row put in
// elsewhere would shift both the requested tabs and the red dots.
constexpr FeatureTab kFeatureTabs[] = {
    {"称 号", "ui_character_paging_chenghao", PanelID::TitlePanel, TITLE, "TitleInfoView"},
    {"经 脉", "ui_character_paging_jinmai", PanelID::MeridianPanel, JINGMAI, "RoleJingMai", "guide_meridian",
     "tab_meridian"},
    {"命 格", "ui_character_paging_minge", PanelID::HPMPStrengthPanel, HPMP_STRENGTH, "HPMPStrengthView"},
    {"内 功", "ui_character_paging_neigong", PanelID::InnerStrengthPanel, MINNER_STRENGTH,
     "innerStrengthView"},
    {"翅 膀", "ui_character_paging_chibang", PanelID::WingPanel, WING, "WingView"},
};
constexpr int kAttributesTab = 1;

}  // namespace

RoleInfoView* RoleInfoView::getInstance() {
    return OpenScreen<RoleInfoView>::find();
}

RoleInfoView::RoleInfoView(Tab tab, std::optional<int> titleID, int guideMode)
    : Window({.guides = {"guide_skill", "guide_meridian"}, .guideViewName = "guide_RoleInfoView"}),
      tab_(tab),
      titleID_(titleID),
      guideMode_(guideMode) {}

void RoleInfoView::onOpen() {
    // From here on `getInstance` finds this window, which the pages need for their popups.
    OpenScreen<RoleInfoView>::opened(*this);
    Audio::getInstance().playEffect("sound/CS6.mp3");
    onReply(ModuleID::MODULE_ID_LUCK_DROP_STONE, LUCK_DROP_STONE_FUNCID::FUNC_UPGRADE_LEVEL,
            &RoleInfoView::onDropStoneUpgraded);

    // Meridians, number 2, become tab 3. The negative values and numbers beyond `Wings` fall back
    // to the attributes.
    const int wantedTab = tab_ > Tab::Attributes && tab_ <= Tab::Wings ? toInt(tab_) + 1 : kAttributesTab;
    frame_ = make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/true, kContentSize);
    frame_->setTitle("ui_character_title_1.png");
    frame_->setCloseGuideTag("common", "btn_close_roleInfo");
    frame_->reloadTabInfo(tabs());
    // In the other mode the frame keeps its own first tab, and the guide leads the player on to
    // the wanted one.
    if (guideMode_ == kOpenTab) frame_->setFirstTabID(wantedTab);
    addChild(frame_);
    // Dereferenced unchecked: `reloadTabInfo` has to come first, and `wantedTab` has been limited
    // to the tabs it was given.
    if (guideMode_ == kPointAtTab) View_Guide::bindGuideButton(*frame_->getTab(wantedTab));
}

std::vector<TabInfo> RoleInfoView::tabs() {
    std::vector<TabInfo> tabs{{.title = "属 性",
                               .titleImage = "ui_character_paging_shuxing",
                               .hotPointID = PanelID::LuckDropStonePanel,
                               .hotPointCallback = RoleDetailInfo::canUpgradeDropStone,
                               .createHandler = guarded(&RoleInfoView::createAttributesPage)}};
    // Each feature page receives the same arguments, though the title is the only one among them.
    const Json arguments = Json::object({{"titleID", titleID_}});
    for (const FeatureTab& tab : kFeatureTabs) {
        tabs.push_back({.title = tab.title,
                        .titleImage = tab.titleImage,
                        .hotPointID = tab.hotPointID,
                        .moduleID = tab.moduleID,
                        .guideInfo = {tab.guide, tab.guideTarget},
                        .createHandler = unowned([view = tab.view, arguments] {
                            return Features::getInstance().createView(view, arguments);
                        })});
    }
    return tabs;
}

Ref<Node> RoleInfoView::createAttributesPage() {
    using enum RoleInfoPageType;
    const Ref<Node> page = loadLayout("RoleAttributes");
    // Only the two negative tabs choose another page of the doll; any other request shows the
    // equipment.
    page->find("doll").add<RoleAttributeView>(tab_ == Tab::Zodiac ? RoleInfoPage_Zodiac
                                              : tab_ == Tab::Suit ? RoleInfoPage_Suit
                                                                  : RoleInfoPage_Equip);
    // Kept as the sign that this page exists, which `showDropStoneUpgradeView` checks.
    details_ = page->find("details").add<RoleDetailInfo>();
    return page;
}

void RoleInfoView::showDropStoneUpgradeView() const {
    if (details_) RoleDetailInfo::onBtnEvent();
}

TabButton* RoleInfoView::getTabByHotPointID(HotPointID id) const {
    // The frame is made in `onOpen`, so a window not yet opened has no tabs to offer.
    if (!frame_) return nullptr;
    if (id == PanelID::LuckDropStonePanel) return frame_->getTab(kAttributesTab);
    int index = kAttributesTab;
    for (const FeatureTab& tab : kFeatureTabs) {
        // Raised before the comparison, because the table starts at the tab after the attributes:
        // its fifth row, the wings, is tab 6.
        ++index;
        if (id == tab.hotPointID) return frame_->getTab(index);
    }
    return nullptr;
}

void RoleInfoView::onDropStoneUpgraded(const Json& data) const {
    // Any other code means no upgrade, so the dot stays as it is.
    if (data["retcode"] != 1) return;
    // The lookup always takes the attributes branch here, and `onOpen` makes the frame in the same
    // call that binds this handler.
    getTabByHotPointID(PanelID::LuckDropStonePanel)
        ->setRedPointVisible(RoleDetailInfo::canUpgradeDropStone());
}
