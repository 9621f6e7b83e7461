#include "sandbox/web/AccountService.h"

#include "base/Text.h"
#include "sandbox/Crypto.h"

namespace sandbox {
namespace {

constexpr std::string_view kGuestLogin = "2";
constexpr size_t kLongestName = 64;

struct Refusal {
    int code;
    std::string_view text;

    Json reply() const { return Json::object({{"errcode", code}, {"errmsg", text}}); }
};

constexpr Refusal kBadSign{1001, "签名错误"};
constexpr Refusal kBadFields{1002, "帐号或密码格式不正确"};
constexpr Refusal kWrongPassword{1003, "帐号或密码错误"};
constexpr Refusal kNameTaken{1004, "该帐号已被注册"};
constexpr Refusal kNotAGuest{1005, "游客登录已失效，请重新登录"};

/// A slash would break the game server's login text.
bool hasUsableCredentials(const Query& query) {
    const std::string name = query["username"];
    return !name.empty() && name.size() <= kLongestName && utf8::isValid(name) &&
           name.find('/') == std::string::npos && !query["userpass"].empty();
}

}  // namespace

bool AccountService::isSigned(const Query& query, std::initializer_list<const char*> keys) const {
    std::string source;
    for (const char* key : keys) source += query[key];
    return sameDigest(query["sign"], md5Hex(source + accounts_.keys().accountSign));
}

Json AccountService::grant(AccountId account) {
    return Json::object({{"access_token", accounts_.issueToken(account)},
                         {"username", accounts_.nameOf(account)},
                         {"user_id", account},
                         {"is_adult", 1},
                         {"user_type", accounts_.isGuest(account) ? 2 : 1}});
}

Json AccountService::login(const Query& query) {
    if (!isSigned(query, {"app_id", "dev_code", "username", "userpass", "plat_type", "login_type"})) {
        return kBadSign.reply();
    }
    if (query["login_type"] == kGuestLogin) return grant(accounts_.guestOf(query["dev_code"]));
    const auto account = accounts_.checkPassword(query["username"], query["userpass"]);
    return account ? grant(*account) : kWrongPassword.reply();
}

Json AccountService::registerAccount(const Query& query) {
    if (!isSigned(query, {"app_id", "username", "userpass", "dev_code", "plat_type"}))
        return kBadSign.reply();
    if (!hasUsableCredentials(query)) return kBadFields.reply();
    const auto account = accounts_.create(query["username"], query["userpass"]);
    return account ? grant(*account) : kNameTaken.reply();
}

Json AccountService::bindGuest(const Query& query) {
    if (!isSigned(query, {"app_id", "app_secret", "access_token", "dev_code", "username", "userpass"}) ||
        !sameDigest(query["app_secret"], accounts_.keys().appSecret)) {
        return kBadSign.reply();
    }
    const auto guest = accounts_.holderOf(query["access_token"]);
    if (!guest || !accounts_.isGuest(*guest)) return kNotAGuest.reply();
    if (!hasUsableCredentials(query)) return kBadFields.reply();
    return accounts_.bind(*guest, query["username"], query["userpass"]) ? grant(*guest) : kNameTaken.reply();
}

}  // namespace sandbox
