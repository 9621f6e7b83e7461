/*
 * Opens the map window with two tabs, the current map and the world map. The frame builds the
 * pages through the handlers given to it, and the world page receives this window's close as its
 * callback, so setting off for a region shuts the window.
 */
#include "app/views/world/SmallMap/SmallMapView.h"

#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/world/SmallMap/CurrentMapPage.h"
#include "app/views/world/SmallMap/WorldMapPage.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/theme/Theme.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr Size kContentSize{864, 528};
constexpr float kTabStep = 124;
constexpr int kTallTabs = 3;

}  // namespace

void SmallMapView::show(int tab) {
    UIRootView::addSmallMapView(make<SmallMapView>(tab));
}

void SmallMapView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    // CurrentMapPage listens for the answer and draws the bosses; the window itself does nothing
    // with it.
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_MAP_EXTEND_FUNCTION,
                             MAP_EXTEND_FUNCID::FUNC_ID_SHOW_BOSSMON);
    onLocal(LocalMsgID::LM_CLOSE_SMALL_MAP, &SmallMapView::close);
    // Loaded before the frame and pages are built, since they ask for ui_map pictures by name.
    Theme::getInstance().loadSpriteSheet("image/ui_dulk/ui_map.plist");

    const auto frame = make<Widget_CommonTabViewBackground>(false, false, kContentSize);
    frame->setTitle("ui_map_title_1.png");
    frame->setTabPadding(kTabStep);
    frame->setSwitchTabStyle(kTallTabs);
    const auto worldMap = guarded([this] { return make<WorldMapPage>(guarded(&SmallMapView::close)); });
    // The order has to match kCurrentMapTab and kWorldMapTab, which count from 1.
    frame->reloadTabInfo({
        {.title = "当前地图",
         .titleImage = "ui_map_paging_dangqian",
         .createHandler = [] { return make<CurrentMapPage>(); }},
        {.title = "世界地图", .titleImage = "ui_map_paging_shijie", .createHandler = worldMap},
    });
    addChild(frame);
    // Any number from 2 up opens the world map; a lower one leaves the frame on the tab it starts
    // with.
    if (tab_ >= kWorldMapTab) frame->setActiveTab(kWorldMapTab);
}
