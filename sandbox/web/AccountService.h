#pragma once

#include "sandbox/Accounts.h"
#include "sandbox/web/Request.h"

namespace sandbox {

/// Logs players in, registers them and binds guests. A granted request gives an access token.
class AccountService {
public:
    explicit AccountService(Accounts& accounts) : accounts_(accounts) {}

    Json login(const Query& query);
    Json registerAccount(const Query& query);
    Json bindGuest(const Query& query);

private:
    bool isSigned(const Query& query, std::initializer_list<const char*> keys) const;
    Json grant(AccountId account);

    Accounts& accounts_;
};

}  // namespace sandbox
