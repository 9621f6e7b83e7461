#include "app/views/login/account/AccountStore.h"

#include "app/ShellState.h"
#include "core/GameController.h"

namespace AccountStore {
namespace {

Json storedForm(AccountRecord account) {
    account.passWord.clear();
    return account.toJson();
}

void storeList(const std::vector<AccountRecord>& accounts) {
    Json list = Json::array();
    for (const AccountRecord& account : accounts) list.push(storedForm(account));
    GameController::getInstance().setUserAccountDataJsonStr(list.dump());
}

void setLastLogin(const Json& inMemory, const Json& onDevice) {
    ShellState::getInstance().g_lastLoginUserAccountInfo = inMemory.dump();
    GameController::getInstance().setLastLoginUserAccountInfo(onDevice.dump());
}

}  // namespace

std::optional<AccountRecord> lastLogin() {
    return AccountRecord::fromJson(Json::parse(GameController::getInstance().getLastLoginUserAccountInfo()));
}

std::vector<AccountRecord> remembered() {
    std::vector<AccountRecord> accounts;
    for (const Json& record : Json::parse(GameController::getInstance().getUserAccountDataJsonStr())) {
        if (const auto account = AccountRecord::fromJson(record)) accounts.push_back(*account);
    }
    return accounts;
}

std::optional<AccountRecord> loggedIn() {
    return AccountRecord::fromJson(Json::parse(ShellState::getInstance().g_lastLoginUserAccountInfo));
}

void save(const AccountRecord& account) {
    setLastLogin(account.toJson(), storedForm(account));
    std::vector<AccountRecord> accounts = remembered();
    std::erase_if(accounts, [&](const AccountRecord& each) { return each.userName == account.userName; });
    accounts.insert(accounts.begin(), account);
    storeList(accounts);
}

void saveChannelLogin(const AccountRecord& account) {
    Json onDevice = storedForm(account);
    onDevice.set("userName", "");
    setLastLogin(account.toJson(), onDevice);
}

void forgetGuest(const std::string& userName) {
    std::vector<AccountRecord> accounts = remembered();
    std::erase_if(accounts,
                  [&](const AccountRecord& each) { return each.isGuest() && each.userName == userName; });
    storeList(accounts);
}

void forgetLastLogin() {
    setLastLogin({}, {});
}

}  // namespace AccountStore
