/*
 * Keeps accounts, characters and open orders in one JSON tree, `data_`, which is loaded at
 * construction and written back whole. Json values are handles into that tree, so changing a
 * record that was looked up changes `data_`; it reaches the disk only when `save` runs. `saved_`
 * holds the text last read or written, by which `save` skips needless writes and `keepGoodCopy`
 * knows what to copy. Tokens live beside the tree and are not stored. With an empty path the same
 * code works in memory alone.
 */
#include "sandbox/Accounts.h"

#include <filesystem>

#include "base/Error.h"
#include "base/Log.h"
#include "sandbox/Crypto.h"
#include "sandbox/Files.h"
#include "sandbox/KeyFile.h"

namespace sandbox {
namespace {

constexpr int kFirstSerial = 10001;
constexpr int kSecretBytes = 16;

void setPassword(Json& account, const std::string& password) {
    const std::string salt = randomHex(kSecretBytes);
    account.set("salt", salt);
    account.set("hash", hashPassword(password, salt));
}

Json newData() {
    return Json::object({{"serial", kFirstSerial},
                         {"passwordSuffix", randomHex(kSecretBytes)},
                         {"accounts", Json::object()}});
}

/// Absent when the file is missing, unreadable or holds no accounts.
Json readAccounts(const std::string& path) try {
    Json data = readJson(path);
    if (!data["accounts"].isTable()) throw Error(path + " holds no accounts");
    return data;
} catch (const std::exception& error) {
    Log::warning("sandbox: {}", error.what());
    return {};
}

std::string goodCopyOf(const std::string& path) {
    return path + ".good";
}

}  // namespace

Accounts::Accounts(const std::string& saveDir) : path_(saveDir.empty() ? "" : saveDir + "/accounts.json") {
    data_ = load();
    // Every stored password depends on the suffix, so it lies with the accounts.
    keys_ = loadKeys(saveDir, data_["passwordSuffix"].asText());
}

Json Accounts::load() {
    if (path_.empty() || !fileExists(path_)) return newData();
    if (Json data = readAccounts(path_); data.present()) {
        // The dump is kept, not the file's own text, since `save` compares dumps; a file that
        // differs only in layout is not rewritten.
        saved_ = data.dump();
        keepGoodCopy();
        return data;
    }
    std::string aside = path_ + ".damaged";
    // Looks for a free name, so that an earlier damaged file is not overwritten: `.damaged`, then
    // `.damaged2`, `.damaged3`.
    for (int number = 2; fileExists(aside); ++number) aside = fmt::format("{}.damaged{}", path_, number);
    std::error_code kept;
    std::filesystem::rename(path_, aside, kept);
    if (kept) Log::warning("sandbox: cannot keep {} aside: {}", path_, kept.message());
    Json good = fileExists(goodCopyOf(path_)) ? readAccounts(goodCopyOf(path_)) : Json();
    notice_ = good.present() ? "本地存档已损坏，已另行保存，并从上一次完好的存档恢复。"
                             : "本地存档已损坏，已另行保存。没有完好的存档可用，账号与角色需重新创建。";
    Log::warning("sandbox: {} is damaged; kept as {}, {}", path_, aside,
                 good.present() ? "and started from the good copy" : "and started afresh");
    // `saved_` is still empty on this path, so the next `save` writes the file even if nothing
    // changes, and until then `keepGoodCopy` leaves the old good copy alone.
    return good.present() ? good : newData();
}

// Failures are only logged, as this also runs while the servers are being destroyed, where an
// escaping exception would end the program.
void Accounts::keepGoodCopy() const try {
    if (!path_.empty() && !saved_.empty()) replaceFile(goodCopyOf(path_), saved_);
} catch (const std::exception& error) {
    Log::warning("sandbox: no good copy: {}", error.what());
}

void Accounts::save() {
    if (path_.empty()) return;
    std::string text = data_.dump();
    if (text == saved_) return;
    replaceFile(path_, text);
    // Set only after the write has succeeded; when `replaceFile` throws, the next call still sees
    // a difference and tries again.
    saved_ = std::move(text);
}

// Accounts, characters and orders draw from this one counter: in new data the first call gives
// 10001 and stores 10002.
int Accounts::nextSerial() {
    const int serial = data_["serial"].asInt();
    data_.set("serial", serial + 1);
    return serial;
}

// Walks the accounts and gives the first match. `has` comes first, so that a record without the
// key cannot match an empty value.
std::optional<AccountId> Accounts::find(std::string_view key, const std::string& value) const {
    for (const Json& account : data_["accounts"]) {
        if (account.has(key) && account[key].asText() == value) return account["id"].asInt();
    }
    return std::nullopt;
}

AccountId Accounts::add(Json record) {
    const AccountId id = nextSerial();
    record.set("id", id);
    record.set("characters", Json::array());
    data_["accounts"].set(std::to_string(id), record);
    return id;
}

AccountId Accounts::findOrAdd(std::string_view key, const std::string& value, std::string_view namePrefix) {
    if (const auto known = find(key, value)) return *known;
    const AccountId id = add(Json::object({{std::string(key), value}}));
    // The name contains the id, so the record must be added first; a device's account 10001
    // becomes `游客10001`.
    recordOf(id).set("name", fmt::format("{}{}", namePrefix, id));
    return id;
}

AccountId Accounts::guestOf(const std::string& device) {
    return findOrAdd("device", device, "游客");
}

AccountId Accounts::channelUser(const std::string& identity) {
    return findOrAdd("channel", identity, "玩家");
}

std::optional<AccountId> Accounts::create(const std::string& name, const std::string& password) {
    if (find("name", name)) return std::nullopt;
    Json record = Json::object({{"name", name}});
    setPassword(record, password);
    return add(record);
}

bool Accounts::bind(AccountId guest, const std::string& name, const std::string& password) {
    if (find("name", name)) return false;
    // A handle to the stored record: the guest keeps its id and characters, and the lines below
    // change the account in place.
    Json record = recordOf(guest);
    record.set("name", name);
    // `isGuest` and `guestOf` go by this entry; once it is cleared, the device gets a new guest
    // account next time.
    record.set("device", {});
    setPassword(record, password);
    return true;
}

std::optional<AccountId> Accounts::checkPassword(const std::string& name, const std::string& password) const {
    const std::optional<AccountId> account = find("name", name);
    if (!account) return std::nullopt;
    const Json record = recordOf(*account);
    const bool right = sameDigest(record["hash"].asText(), hashPassword(password, record["salt"].asText()));
    return right ? account : std::nullopt;
}

std::string Accounts::issueToken(AccountId account) {
    return tokens_.emplace(randomHex(kSecretBytes), account).first->first;
}

std::optional<AccountId> Accounts::holderOf(const std::string& token) const {
    const auto found = tokens_.find(token);
    return found == tokens_.end() ? std::nullopt : std::optional(found->second);
}

std::string Accounts::openOrder(AccountId account, int item) {
    std::string number = fmt::format("CM{}", nextSerial());
    if (!data_["orders"].isTable()) data_.set("orders", Json::object());
    data_["orders"].set(number, Json::object({{"account", account}, {"item", item}}));
    return number;
}

std::optional<int> Accounts::closeOrder(const std::string& number, AccountId account) {
    const Json order = data_["orders"][number];
    if (order.absent() || order["account"] != account) return std::nullopt;
    // Cleared before the item is given out, so a second call with the same number finds nothing;
    // `order` still holds the record.
    data_["orders"].set(number, Json());
    return order["item"].asInt();
}

std::vector<Character> Accounts::charactersOf(AccountId account, int realm) const {
    std::vector<Character> characters;
    for (const Json& record : recordOf(account)["characters"]) {
        if (Character(record).realm() == realm) characters.emplace_back(record);
    }
    return characters;
}

std::optional<Character> Accounts::createCharacter(AccountId account, Json facts) {
    const Character created(facts);
    for (const Json& other : data_["accounts"]) {
        for (const Character& character : charactersOf(other["id"].asInt(), created.realm())) {
            // Names must be unique within a realm, across all accounts; the same name in another
            // realm is no clash.
            if (character.name() == created.name()) return std::nullopt;
        }
    }
    // Drawn after the name check, so a refused name uses up no number. `created` shares the record
    // with `facts` and thus shows the new id.
    facts.set("id", nextSerial());
    recordOf(account)["characters"].push(facts);
    return created;
}

void Accounts::deleteCharacter(AccountId account, int64_t character) {
    Json characters = recordOf(account)["characters"];
    for (int index = 0; index < characters.size(); ++index) {
        // Returns at once, since removal shifts the later indices. An id that the account does not
        // have changes nothing.
        if (Character(characters[index]).id() == character) return characters.removeAt(index);
    }
}

}  // namespace sandbox
