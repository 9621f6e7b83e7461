#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Character.h"
#include "sandbox/Deployment.h"

namespace sandbox {

using AccountId = int;

/// The accounts, their characters and the deployment's keys, which all survive a restart.
class Accounts {
public:
    /// Keeps nothing on disk when `saveDir` is empty. A damaged file is set aside, and the last good copy
    /// taken in its place, if there is one.
    explicit Accounts(const std::string& saveDir);
    /// Writes the file, if anything has changed.
    void save();
    /// Keeps what was last read or written as the good copy, for a file that is damaged later.
    void keepGoodCopy() const;
    /// For the player, when the file was damaged at the start; else empty.
    const std::string& notice() const { return notice_; }

    const Keys& keys() const { return keys_; }
    /// A number that no account, character or order has had.
    int nextSerial();

    /// The guest of a device, or the player whom a sales channel knows by `identity`; made on first use.
    AccountId guestOf(const std::string& device);
    AccountId channelUser(const std::string& identity);
    /// Absent when the name is taken.
    std::optional<AccountId> create(const std::string& name, const std::string& password);
    /// Turns a guest into a named account. False when the name is taken.
    bool bind(AccountId guest, const std::string& name, const std::string& password);
    std::optional<AccountId> checkPassword(const std::string& name, const std::string& password) const;

    bool exists(AccountId account) const { return recordOf(account).present(); }
    bool isGuest(AccountId account) const { return recordOf(account).has("device"); }
    std::string nameOf(AccountId account) const { return recordOf(account)["name"].asText(); }

    /// Tokens last until the sandbox stops.
    std::string issueToken(AccountId account);
    std::optional<AccountId> holderOf(const std::string& token) const;

    /// An order that a store is to pay for. It stays open across restarts until it is settled.
    std::string openOrder(AccountId account, int item);
    /// Closes an open order of `account`, and gives its recharge item.
    std::optional<int> closeOrder(const std::string& number, AccountId account);

    std::vector<Character> charactersOf(AccountId account, int realm) const;
    /// `facts` gives its realm, name, job, sex and `createdAt`. Absent when the realm has a character of that
    /// name.
    std::optional<Character> createCharacter(AccountId account, Json facts);
    void deleteCharacter(AccountId account, int64_t character);

private:
    Json load();
    Json recordOf(AccountId account) const { return data_["accounts"][account]; }
    std::optional<AccountId> find(std::string_view key, const std::string& value) const;
    AccountId add(Json record);
    AccountId findOrAdd(std::string_view key, const std::string& value, std::string_view namePrefix);

    std::string path_;
    Json data_;
    std::string saved_;
    std::string notice_;
    Keys keys_;
    std::map<std::string, AccountId> tokens_;
};

}  // namespace sandbox
