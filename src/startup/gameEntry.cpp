/*
 * Takes the client from the update screen into the game: it loads the sprite sheets, resets the
 * shared records, installs each area into the one Features registry and shows the main view. The
 * server parameters must be there by then, as they decide the revision flag and whether the sheet
 * for the account centre's login is loaded. The main view comes last, so it opens on a finished
 * registry.
 */
#include "startup/gameEntry.h"

#include "app/Features.h"
#include "app/ServerConfig.h"
#include "app/SharedRecords.h"
#include "app/ShellState.h"
#include "app/views/activities/install.h"
#include "app/views/bosses/install.h"
#include "app/views/character/install.h"
#include "app/views/common/install.h"
#include "app/views/draws/install.h"
#include "app/views/dungeons/install.h"
#include "app/views/events/install.h"
#include "app/views/forging/install.h"
#include "app/views/growth/install.h"
#include "app/views/guide/install.h"
#include "app/views/guild/install.h"
#include "app/views/heroes/install.h"
#include "app/views/hud/install.h"
#include "app/views/login/install.h"
#include "app/views/recharge/install.h"
#include "app/views/shops/install.h"
#include "app/views/social/install.h"
#include "app/views/stage/MainView.h"
#include "app/views/welfare/install.h"
#include "app/views/world/install.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/Theme.h"

namespace {

// Loaded without a look at whether the files exist, unlike the item sheets below.
constexpr const char* kInterfaceSheets[] = {
    "image/ui_dulk/ui_common.plist",    "image/ui_dulk/ui_monsterHeadIcon.plist",
    "image/ui_dulk/ui_character.plist", "image/ui_dulk/ui_VIP.plist",
    "image/ui_dulk/SkillIcon_.plist",   "image/ui_dulk/SkillIcon.plist",
};

/// Descriptions with their images. A build may leave any of these out.
constexpr std::pair<const char*, const char*> kItemSheets[] = {
    {"image/item/equip.plist", "image/item/equip.png"},
    {"image/item/icon.plist", "image/item/icon.png"},
    {"image/item/iconExt.plist", "image/item/iconExt.png"},
    {"image/item/equip_wing.plist", "image/item/equip_wing.png"},
    {"image/other/other.fd", "image/other/other.png"},
};

void preloadSheets() {
    Theme& theme = Theme::getInstance();
    for (const char* sheet : kInterfaceSheets) theme.loadSpriteSheet(sheet);
    for (const auto& [description, image] : kItemSheets) {
        // The image decides, not the description: where a build lacks the image, the description
        // is not loaded either.
        if (FileUtils::getInstance().exists(image)) theme.loadSpriteSheet(description);
    }
    if (ServerConfig::getInstance().LOGIN_TYPE == AuthType::authAccountCenter) {
        theme.loadSpriteSheet("image/ui_dulk/ui_login_sdk.plist");
    }
}

/// Hooks run in the order of these calls, and a later area's row replaces an earlier one's.
void installAreas() {
    // An install that throws ends the list there: nothing here takes back the areas before it, and
    // the exception leaves through gameEntry.
    Features& features = Features::getInstance();
    installCommon(features);
    installHud(features);
    installLogin(features);
    installGuide(features);
    installWorld(features);
    installCharacter(features);
    installForging(features);
    installHeroes(features);
    installSocial(features);
    installGuild(features);
    installWelfare(features);
    installRecharge(features);
    installShops(features);
    installGrowth(features);
    installDungeons(features);
    installActivities(features);
    installBosses(features);
    installDraws(features);
    installEvents(features);
}

}  // namespace

void gameEntry() {
    ShellState::getInstance().g_isForRevision = !ServerConfig::getInstance().HOTUP;
    preloadSheets();
    // Reset ahead of the installs, so that whatever an area puts into the records while it
    // installs is kept.
    resetSharedRecords();
    installAreas();
    ShowMainView();
}
