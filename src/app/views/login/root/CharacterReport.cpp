/*
 * Waits for the server's reply about the playing character, hands its details and the player's
 * current values to the platform, and stores the role ID for the rest of the client. A new
 * character is reported as created before it is reported as logged in. A preference on the device
 * remembers the creation report, so that a later reply for the same key sends the login report
 * alone.
 */
#include "app/views/login/root/CharacterReport.h"

#include "app/PlatformBridge.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PlayerValueCache.h"
#include "app/views/login/account/AccountStore.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "core/platform/AppShell.h"
#include "engine/services/UserDefault.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kCreated = 1;
constexpr int kLoggedIn = 2;
constexpr const char* kNotReported = "0";

void submit_playerInfo(const Json& uuid, const Json& createTime, bool isNew) {
    const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer();
    // Leaving here sends nothing and sets no mark, so a creation can still be reported by a later
    // reply that says the role is new.
    if (!isPhone() || !player) return;
    // Without a logged-in record the report still goes out, with the fields of a default
    // `AccountRecord`.
    const AccountRecord account = AccountStore::loggedIn().value_or(AccountRecord());
    const auto report = [&](int action) {
        postMsgToPlat_user_setGameUserInfo(Json::object({{"action", action},
                                                         {"server", account.serverID},
                                                         {"serverName", account.serverName},
                                                         {"money", player->getYBNum()},
                                                         {"level", player->getLevel()},
                                                         {"name", player->getName()},
                                                         {"vip", player->getVipLevel()},
                                                         {"partName", player->getGuildName()},
                                                         {"createTime", createTime},
                                                         {"uuid", uuid},
                                                         {"accountID", account.uniqueID}}));
    };

    UserDefault& preferences = UserDefault::getInstance();
    // Server 12 and the name Ann give the key 12Ann. The value stored under it is the text of the
    // creation time, and a key that was never written reads as "0".
    const std::string key = std::to_string(account.serverID) + player->getName();
    if (isNew && preferences.getStringForKey(key, kNotReported) == kNotReported) {
        report(kCreated);
        preferences.setStringForKey(key, createTime.asText());
    }
    report(kLoggedIn);
}

void onRoleCreateInfo(const Json& info) {
    if (!info.isObject()) return;
    // Any value but false counts, 0 included.
    const Json isNew = info["IsNew"];
    // A missing `IsNew` counts as not new, because `present()` is then false.
    submit_playerInfo(info["roleid"], info["createtime"], isNew.isBool() ? isNew.asBool() : isNew.present());
    // The ID is stored on every platform, also where `submit_playerInfo` has returned early.
    MainPlayerModelEx::getInstance().values().setRoleID(info["roleid"].asText());
}

}  // namespace

CharacterReport::CharacterReport() {
    onReply(ModuleID::MODULE_ID_CLIENT_GUIDE, ROLE_REPORT_FUNCID::FUNC_ROLE_CREATE_INFO, onRoleCreateInfo);
}
