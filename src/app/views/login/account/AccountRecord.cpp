/*
 * Converts an account record to JSON and back under the same six keys, so a field added to one
 * direction has to be added to the other.
 */
#include "app/views/login/account/AccountRecord.h"

std::optional<AccountRecord> AccountRecord::fromJson(const Json& record) {
    // The fallback kind del is neither of the two accepted below, so a record without a usable
    // kind is rejected as a whole.
    const auto kind = record["accountType"].as(UserAccountType::del);
    if (kind != UserAccountType::temp && kind != UserAccountType::formal) return std::nullopt;
    return AccountRecord{.accountType = kind,
                         .userName = record["userName"].asText(),
                         .passWord = record["passWord"].asText(),
                         .serverID = record["serverID"].asInt(),
                         .serverName = record["serverName"].asText(),
                         .uniqueID = record["uniqueID"].asText()};
}

// Writes passWord as it stands, so a caller that must not pass the digest on has to empty it
// first.
Json AccountRecord::toJson() const {
    return Json::object({{"accountType", accountType},
                         {"userName", userName},
                         {"passWord", passWord},
                         {"serverID", serverID},
                         {"serverName", serverName},
                         {"uniqueID", uniqueID}});
}
