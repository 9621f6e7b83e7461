/*
 * Routes the requests of one address to the services behind it. A request first meets the
 * interferences, then the update folder, the account pages and last `answer`, which picks a
 * service by its exact path; what none of them knows becomes a 404. The constructor fills the
 * parameters with this server's addresses and keys, and publishing a patch changes the version
 * among them.
 */
#include "sandbox/web/WebServices.h"

#include "sandbox/Crypto.h"

namespace sandbox {
namespace {

constexpr std::string_view kUpdatePath = "/update/";

/// The account pages only say what they stand for.
constexpr std::pair<std::string_view, std::string_view> kAccountPages[] = {
    {"/game/bindphone", "绑定手机"}, {"/game/unbindphone", "解除绑定"}, {"/game/editpwd", "修改密码"},
    {"/game/myfeeds", "问题反馈"},   {"/findpwd", "找回密码"},
};

}  // namespace

// The content is cloned because the parameters get this server's addresses and keys below, which
// do not belong in the scenario's data.
WebServices::WebServices(Accounts& accounts, const Addresses& addresses, std::string parameterKey,
                         const Json& content)
    : parameters(content["parameters"].clone()),
      recharge(accounts, content["rechargeItemCount"].asInt()),
      parameterKey_(std::move(parameterKey)),
      account_(accounts) {
    // The players hear first of what happened to their own accounts.
    if (!accounts.notice().empty())
        announcement = fmt::format("<font color='0xffff6a4a'>{}</font><br/><br/>", accounts.notice());
    for (const Json& line : content["announcement"]) announcement += line.asText() + "<br/>";

    const std::string base = addresses.httpBase();
    parameters.set("appstoreverifyurl", base);
    parameters.set("authurl", base);
    parameters.set("updateurl", base + std::string(kUpdatePath));
    parameters.set("installurl", base + "/install");
    parameters.set("gamegateip", fmt::format("{}:{}", addresses.host, addresses.gatePort));

    const Keys& keys = accounts.keys();
    parameters.set("loginpwdkey", keys.passwordSuffix);
    parameters.set("authsignkey", keys.accountSign);
    parameters.set("authappkey", keys.appSecret);
    parameters.set("createorderdeskey", keys.orderCipher);
    parameters.set("createordermd5key", keys.orderSign);
}

void WebServices::publish(const Patch& patch) {
    update_.publish(patch);
    parameters.set("version", patch.targetVersion.empty() ? patch.version : patch.targetVersion);
}

void WebServices::interfere(std::string pathPiece, WebResponse response, int times) {
    // A second call with the same piece replaces the response and the count of the first.
    interferences_[std::move(pathPiece)] = {std::move(response), times};
}

WebResponse WebServices::serve(std::string_view target, int64_t now) {
    const std::string path(target.substr(0, target.find('?')));
    for (auto& [piece, interference] : interferences_) {
        // A used-up count of 0 leaves the entry in the map but out of play; a negative count is
        // not lowered below, so it lasts. When several pieces match, the first in the map's order
        // answers.
        if (interference.times == 0 || path.find(piece) == std::string::npos) continue;
        if (interference.times > 0) --interference.times;
        return interference.response;
    }
    if (path.starts_with(kUpdatePath)) return update_.serve(path.substr(kUpdatePath.size()));
    for (const auto& [page, title] : kAccountPages) {
        if (path == page) return {.body = std::string(title) + "：本地体验服不提供此项服务。"};
    }
    // Without a question mark the path is the whole target, and a start one past its end would
    // make substr throw, so it is capped at the size.
    const Json reply = answer(path, Query(target.substr(std::min(path.size() + 1, target.size()))), now);
    return reply.present() ? WebResponse::json(reply) : WebResponse::failure(404);
}

Json WebServices::answer(const std::string& path, const Query& query, int64_t now) {
    const auto success = [](const char* key, Json value) {
        return Json::object({{"ret", 1}, {"msg", "ok"}, {key, std::move(value)}});
    };
    // Sealed anew for each request, so that a change to `parameters` shows in the next reply.
    if (path == kParameterPath) return success("data", seal(parameters.dump(), parameterKey_));
    if (path == "/oauth/login.html") return account_.login(query);
    if (path == "/oauth/register.html") return account_.registerAccount(query);
    if (path == "/oauth/guestbind.html") return account_.bindGuest(query);
    if (path == "/game/getpackmessage") return success("content", percentEncode(announcement));
    if (path == "/game/gettimestamp")
        return success("content", Json::object({{"timestamp", std::to_string(now)}}));
    if (path == "/game/getproductlist") return recharge.productList();
    if (path == "/index") return recharge.createOrder(query);
    return {};
}

}  // namespace sandbox
