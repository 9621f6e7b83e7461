#pragma once

#include <string>

#include "app/views/login/account/AccountRecord.h"
#include "base/Owner.h"

/// The game's own account service. Its addresses and replies hold credentials, and are never logged.
namespace AccountService {

struct Reply {
    /// `Unreachable`: no server answered at all. `Failed`: one did, with nothing that could be read.
    enum class Outcome { Accepted, Refused, Failed, Unreachable, TimedOut };

    Outcome outcome = Outcome::Failed;
    /// Why it was refused, for the player.
    std::string errmsg;
    std::string accessToken;
    /// The name that the service has given a guest.
    std::string userName;
};
using OnReply = Callback<void(const Reply&)>;

std::string passwordDigest(const std::string& typedPassword);

/// A guest is known by the device alone. These two are accepted only with an access token.
Handle login(Owner& owner, const AccountRecord& account, OnReply onReply);
Handle bindGuest(Owner& owner, const std::string& guestToken, const AccountRecord& account, OnReply onReply);
Handle registerAccount(Owner& owner, const AccountRecord& account, OnReply onReply);

/// Tells the player of a refusal, or with `timeOutText` of a time-out, and of a service that cannot be
/// reached; the last two offer `retry`. Other failures pass in silence.
void showFailure(const Reply& reply, const std::string& timeOutText, const Callback<>& retry);

}  // namespace AccountService
