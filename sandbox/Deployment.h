#pragma once

#include <string>
#include <string_view>

namespace sandbox {

enum class LinkKind { Gate, Login, Game };

/// Where the servers tell clients to find them. The defaults serve when there are no sockets.
struct Addresses {
    std::string host = "127.0.0.1";
    int httpPort = 4280;
    int gatePort = 4300;
    int loginPort = 4301;
    int gamePort = 4302;

    std::string httpBase() const { return "http://" + host + ":" + std::to_string(httpPort); }
};

/// One entry of the server list.
struct Realm {
    int id;
    std::string_view name;
    /// A new character starts with a high level, every module open and a full bag.
    bool advanced;
};

inline constexpr Realm kFreshRealm{1, "初入云关", false};
inline constexpr Realm kAdvancedRealm{2, "群雄逐鹿", true};
inline constexpr Realm kRealms[] = {kFreshRealm, kAdvancedRealm};

constexpr const Realm* findRealm(int id) {
    for (const Realm& realm : kRealms) {
        if (realm.id == id) return &realm;
    }
    return nullptr;
}

/// What the parameter service hands to clients, so that they can sign their requests.
struct Keys {
    std::string passwordSuffix;
    std::string accountSign;
    std::string appSecret;
    std::string orderCipher;
    std::string orderSign;
};

}  // namespace sandbox
