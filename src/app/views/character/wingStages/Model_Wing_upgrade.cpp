/*
 * Keeps the wing's stage table in the shared cache and derives from it whether the worn wing can
 * be strengthened and how far it has come. The static methods need no instance. An instance in the
 * scene adds the listener that stores replies, and hasNew() requests a missing table only while
 * there is one.
 */
#include "app/views/character/wingStages/Model_Wing_upgrade.h"

#include "app/SharedRecords.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/stage/OpenScreen.h"
#include "base/Runtime.h"
#include "core/Requests.h"
#include "protocol/ItemID.h"
#include "protocol/ItemInfo.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Character.h"

namespace {

constexpr std::string_view kCacheKey = "wing";
constexpr int kDefaultTopLevel = 40;

}  // namespace

Model_Wing_upgrade* Model_Wing_upgrade::getInstance() {
    return OpenScreen<Model_Wing_upgrade>::find();
}

void Model_Wing_upgrade::onEnter() {
    OpenScreen<Model_Wing_upgrade>::opened(*this);
    onReply(ModuleID::MODULE_ID_WING, WING_STAGE_FUNCID::FUNC_STAGE_TABLE,
            [](const Json& rows) { storeTable(rows); });
}

bool Model_Wing_upgrade::hasTable() {
    return g_gameConfCache().has(kCacheKey);
}

std::vector<WingStage> Model_Wing_upgrade::stages() {
    return WingStage::listFrom(g_gameConfCache()[kCacheKey]);
}

bool Model_Wing_upgrade::storeTable(const Json& rows) {
    if (!rows.isTable()) return false;
    g_gameConfCache().set(kCacheKey, rows);
    return true;
}

void Model_Wing_upgrade::postMsg_queryInfo() {
    // Tests for stages rather than for the cache key, so a cached table without rows doesn't hold
    // back the request.
    if (stages().empty())
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_WING, WING_STAGE_FUNCID::FUNC_STAGE_TABLE);
}

bool Model_Wing_upgrade::hasNew() {
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::WING)) return false;
    if (!hasTable()) {
        if (getInstance()) postMsg_queryInfo();
        return false;
    }
    const Ref<ItemInfo> wing = wornWing();
    // next is empty for a wing in the last stage, so the result there is false whatever the price.
    return wing && WingStanding::of(stages(), wing->getStrengthRealLv()).next &&
           wing->getStrengthNeedGold() <= player_getResCount(-CommonItemID::CI_ID_BindGold) &&
           wing->getStrengthNeedItemNum() <= player_getResCount(wing->getStrengthNeedItemID());
}

Progress Model_Wing_upgrade::getUpgradeLoadingData() {
    const Ref<ItemInfo> wing = wornWing();
    const std::vector<WingStage> all = stages();
    // Without a table the level counts as 0, and without stages the top is 40. With stages ending
    // at 60, a wing at 25 gives 25 of 60.
    return {wing && hasTable() ? wing->getStrengthRealLv() : 0,
            all.empty() ? kDefaultTopLevel : all.back().StrengthLvMax};
}
