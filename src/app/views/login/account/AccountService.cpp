#include "app/views/login/account/AccountService.h"

#include "app/DeviceInfo.h"
#include "app/ServerConfig.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/TimedRequest.h"
#include "core/GameController.h"
#include "engine/services/Url.h"

namespace AccountService {
namespace {

constexpr double kTimeOutSeconds = 120;
constexpr int kFormalLogin = 1;
constexpr int kGuestLogin = 2;

enum class Token { Needed, NotNeeded };

/// Every request starts with the application id. The sign covers the raw values, in the query's order.
std::string signedURL(std::string_view path, std::initializer_list<Json::Member> query) {
    const ServerConfig& config = ServerConfig::getInstance();
    std::string signSource = std::to_string(config.AppID);
    std::string url = fmt::format("{}{}app_id={}", config.LOGIN_SERVER_URL, path, config.AppID);
    for (const auto& [key, value] : query) {
        url += fmt::format("&{}={}", key, Url::encode(value.asText()));
        signSource += value.asText();
    }
    return url + "&sign=" + GameController::getMD5String(signSource + config.LoginSignCodeMD5Key);
}

Reply readReply(const Json& body, Token token) {
    if (body.has("errcode")) return {.outcome = Reply::Outcome::Refused, .errmsg = body["errmsg"].asText()};
    const std::string accessToken = body["access_token"].asText();
    if (!body.isObject() || (token == Token::Needed && accessToken.empty())) return {};
    return {.outcome = Reply::Outcome::Accepted,
            .accessToken = accessToken,
            .userName = body["username"].asText()};
}

Handle request(Owner& owner, std::string url, Token token, const OnReply& onReply) {
    return getWithin(owner, std::move(url), kTimeOutSeconds,
                     unowned([onReply, token](const HttpResponse& response) {
                         if (response.status == 0) return onReply({.outcome = Reply::Outcome::Unreachable});
                         onReply(readReply(response.json(), token));
                     }),
                     unowned([onReply] { onReply({.outcome = Reply::Outcome::TimedOut}); }));
}

}  // namespace

std::string passwordDigest(const std::string& typedPassword) {
    return GameController::getMD5String(typedPassword + ServerConfig::getInstance().PassWordMD5ExtStr);
}

Handle login(Owner& owner, const AccountRecord& account, OnReply onReply) {
    const bool guest = account.isGuest();
    return request(owner,
                   signedURL("/oauth/login.html?", {{"dev_code", getPhoneID()},
                                                    {"username", guest ? "" : account.userName},
                                                    {"userpass", guest ? "" : account.passWord},
                                                    {"plat_type", getClientKind()},
                                                    {"login_type", guest ? kGuestLogin : kFormalLogin}}),
                   Token::Needed, onReply);
}

Handle bindGuest(Owner& owner, const std::string& guestToken, const AccountRecord& account, OnReply onReply) {
    return request(owner,
                   signedURL("/oauth/guestbind.html?", {{"app_secret", ServerConfig::getInstance().AppSecret},
                                                        {"access_token", guestToken},
                                                        {"dev_code", getPhoneID()},
                                                        {"username", account.userName},
                                                        {"userpass", account.passWord}}),
                   Token::Needed, onReply);
}

Handle registerAccount(Owner& owner, const AccountRecord& account, OnReply onReply) {
    return request(owner,
                   signedURL("/oauth/register.html?", {{"username", account.userName},
                                                       {"userpass", account.passWord},
                                                       {"dev_code", getPhoneID()},
                                                       {"plat_type", getClientKind()}}),
                   Token::NotNeeded, onReply);
}

void showFailure(const Reply& reply, const std::string& timeOutText, const Callback<>& retry) {
    if (reply.outcome == Reply::Outcome::Refused) MessageBoxView::showOnRootView({.text = reply.errmsg});
    // The form stays, so the player may also leave it for another.
    const Callback<> stay = [] {};
    if (reply.outcome == Reply::Outcome::TimedOut) offerRetry(timeOutText, retry, stay);
    if (reply.outcome == Reply::Outcome::Unreachable) offerRetry(kServerUnreachable, retry, stay);
}

}  // namespace AccountService
