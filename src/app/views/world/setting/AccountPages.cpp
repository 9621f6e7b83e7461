/*
 * Builds the address of an account service page and shows it. The query is a list of name and
 * value fields, encrypted as a whole and appended to the action's path as its pack value. Account
 * and area come from the stored JSON of the last login, the character's name and number from the
 * player models.
 */
#include "app/views/world/setting/AccountPages.h"

#include <fmt/core.h>

#include "app/Config.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PlayerValueCache.h"
#include "app/views/common/WebPage.h"
#include "base/Text.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"

namespace {

// Parsed anew on each call, so a later login is seen without any refresh.
Json currentLogin() {
    return Json::parse(ShellState::getInstance().g_lastLoginUserAccountInfo);
}

std::string_view pathOf(AccountAction action) {
    switch (action) {
        case AccountAction::BindPhone: return "/game/bindphone?pack=";
        case AccountAction::UnbindPhone: return "/game/unbindphone?pack=";
        case AccountAction::ChangePassword: return "/game/editpwd?pack=";
        case AccountAction::Feedback: break;
    }
    // Feedback leaves the switch and ends here, as would a value outside the enum.
    return "/game/myfeeds?pack=";
}

/// The service reads values byte for byte, so only what would start another field is escaped.
std::string field(std::string_view name, std::string_view value) {
    // The value A&B is sent as A%26B, so it still reads as one field.
    return fmt::format("{}={}", name, replaceAll(value, "&", "%26"));
}

std::string accountQuery(AccountAction action, const std::string& timestamp) {
    const Json login = currentLogin();
    std::vector fields{field("userid", login["uniqueID"].asText()),
                       field("rolename", MainPlayerModel::getInstance().getName()), field("time", timestamp),
                       field("areaid", login["serverID"].asText())};
    // The other three pages get no character number.
    if (action == AccountAction::Feedback) {
        fields.push_back(field("roleid", MainPlayerModelEx::getInstance().values().getRoleID()));
    }
    return join(fields, "&");
}

}  // namespace

bool isGuestAccount() {
    return currentLogin()["accountType"] == UserAccountType::temp;
}

void showPhoneBindWebView(AccountAction action, const std::string& timestamp) {
    if (timestamp.empty()) return;
    const std::string pack = GameController::encodeWithDesAndBase64(
        accountQuery(action, timestamp), Config::getInstance().g_serverConfigDESKey);
    showWebPage(fmt::format("{}{}{}", ServerConfig::getInstance().IAP_SERVER_URL, pathOf(action), pack));
}
