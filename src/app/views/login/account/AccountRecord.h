#pragma once

#include <optional>
#include <string>

#include "base/Json.h"
#include "protocol/LoginEnums.h"

/// An account that has logged in on this device.
struct AccountRecord {
    /// Nothing unless `record` is a guest's or a registered account's.
    static std::optional<AccountRecord> fromJson(const Json& record);
    Json toJson() const;

    bool isGuest() const { return accountType == UserAccountType::temp; }

    UserAccountType accountType = UserAccountType::formal;
    std::string userName;
    /// The password's digest, never the password. Empty for a guest, and in a record read from the device.
    std::string passWord;
    /// The server last entered; 0 and empty before that.
    int serverID = 0;
    std::string serverName;
    /// Given by the game server.
    std::string uniqueID;
};
