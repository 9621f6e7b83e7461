#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/login/account/AccountRecord.h"

/// The accounts that the device remembers. What could be replayed (a password's digest, a channel's
/// credentials) stays in memory, in `g_lastLoginUserAccountInfo`; on the device those keys hold "".
namespace AccountStore {

/// As stored. Nothing when there is none, or it is unreadable.
std::optional<AccountRecord> lastLogin();
/// The most recent first, and one for each name.
std::vector<AccountRecord> remembered();
/// The account of this run, with its credentials.
std::optional<AccountRecord> loggedIn();

/// Makes it the last login and the first of the remembered accounts.
void save(const AccountRecord& account);
/// A channel's account is only the last login.
void saveChannelLogin(const AccountRecord& account);
void forgetGuest(const std::string& userName);
void forgetLastLogin();

}  // namespace AccountStore
