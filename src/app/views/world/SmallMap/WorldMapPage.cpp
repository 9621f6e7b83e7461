/*
 * Sets up the world map's buttons from the region table and sends the player off when one is
 * clicked. The layout holds the buttons, named by MapIndex, and each record supplies the title,
 * level, visibility and destination. One region at most is marked as the player's own, and its
 * button only shows a tip.
 */
#include "app/views/world/SmallMap/WorldMapPage.h"

#include <fmt/core.h>

#include "app/models/GameServerInfo.h"
#include "app/views/common/Effects.h"
#include "app/views/world/SmallMap/MapTables.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "engine/widgets/Button.h"

namespace {

// A positive CloseDay keeps the region hidden until the server has been open for more days than
// that: with 3 it appears on day 4. Zero or less sets no such limit.
bool isOpen(const Json& region) {
    const int closeDay = region["CloseDay"].asInt();
    return region["IsHide"].asInt() != 1 &&
           (closeDay <= 0 || closeDay < GameServerInfo::getInstance().openDays);
}

// The ids are one string parted by colons, so "101:102" holds the player on map 101 or 102.
bool holdsPlayer(const Json& region) {
    return std::ranges::any_of(
        stringSplit(region["ContainMapIds"].asText(), ":"),
        [](const std::string& uid) { return parseInt(uid) == MapModel::getInstance().getMapUID(); });
}

}  // namespace

void WorldMapPage::onEnter() {
    addLayout("csb/SmallMap/SmallMap_WorldMap.csb");
    bool isMarked = false;
    for (const Json& region : MapTables::getInstance().regions()) {
        Button* button = tryFind<Button>(fmt::format("Button_{}", region["MapIndex"].asInt()));
        // A region without a button in the layout is skipped.
        if (!button) continue;
        button->setTitleText(region["MapName"].asText());
        button->setVisible(isOpen(region));
        const int level = region["MapLevel"].asInt();
        button->find("img_lv").setVisible(level > 0);
        button->find<Label>("lab_lv").setString(fmt::format("{}级怪物", level));

        // Only the first region that holds the player is marked; a later one that holds the player
        // too remains a normal travel button.
        if (isMarked || !holdsPlayer(region)) {
            // The callback keeps its own copy of the record.
            button->onClick(Sound::Click, guarded([this, region] { travelTo(region); }));
            continue;
        }
        isMarked = true;
        button->onClick(Sound::Click, [] { showTip("您已在该地图"); });
        button->addChild(createTimeline_repeatePlay("spine/UI/Map_Icon_Glow/Map_Icon_Glow.json", "effect1"))
            .setPosition(button->getContentSize().center());
    }
}

void WorldMapPage::travelTo(const Json& region) {
    // Ends a walk already under way before the server is asked for the new one.
    MainPlayerModel::getInstance().stopAutoFindPath();
    const auto request = CM_MapPath::create();
    request->setMapID(region["DestMapID"].asInt());
    request->setPosX(region["DestPosX"].asInt());
    request->setPosY(region["DestPosY"].asInt());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_MAPPATH, request);
    showTip("正在前往" + region["MapName"].asText());
    // Comes last because the callback closes the window that this page belongs to.
    departed_();
}
