#pragma once

#include <map>
#include <string>

#include "sandbox/web/AccountService.h"
#include "sandbox/web/RechargeService.h"
#include "sandbox/web/UpdateService.h"

namespace sandbox {

inline constexpr std::string_view kParameterPath = "/game/clientinfo2/";

/// The parameter, update, account, announcement and recharge services, under one address.
class WebServices {
public:
    /// `content` is the data of the scenario file `services.json`.
    WebServices(Accounts& accounts, const Addresses& addresses, std::string parameterKey,
                const Json& content);

    /// `target` is a path with its query. `now` is in seconds since the epoch.
    WebResponse serve(std::string_view target, int64_t now);

    /// Offers the patch, and makes what it leads to the newest version.
    void publish(const Patch& patch);
    /// The next `times` requests whose path holds `pathPiece` get `response`; a negative count means all.
    void interfere(std::string pathPiece, WebResponse response = WebResponse::failure(503), int times = 1);

    /// What the parameter service hands out. Tests may change both.
    Json parameters;
    std::string announcement;

    RechargeService recharge;

private:
    struct Interference {
        WebResponse response;
        int times;
    };
    Json answer(const std::string& path, const Query& query, int64_t now);

    std::string parameterKey_;
    AccountService account_;
    UpdateService update_;
    std::map<std::string, Interference> interferences_;
};

}  // namespace sandbox
