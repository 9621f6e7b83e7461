#include "sandbox/Accounts.h"

#include "base/Error.h"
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

}  // namespace

Accounts::Accounts(const std::string& saveDir) : path_(saveDir.empty() ? "" : saveDir + "/accounts.json") {
    data_ = fileExists(path_) ? readJson(path_) : newData();
    if (!data_["accounts"].isTable()) throw Error(path_ + " holds no accounts");
    // Every stored password depends on the suffix, so it lies with the accounts.
    keys_ = loadKeys(saveDir, data_["passwordSuffix"].asText());
}

void Accounts::save() {
    if (path_.empty()) return;
    std::string text = data_.dump();
    if (text == saved_) return;
    replaceFile(path_, text);
    saved_ = std::move(text);
}

int Accounts::nextSerial() {
    const int serial = data_["serial"].asInt();
    data_.set("serial", serial + 1);
    return serial;
}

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
    Json record = recordOf(guest);
    record.set("name", name);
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
            if (character.name() == created.name()) return std::nullopt;
        }
    }
    facts.set("id", nextSerial());
    recordOf(account)["characters"].push(facts);
    return created;
}

void Accounts::deleteCharacter(AccountId account, int64_t character) {
    Json characters = recordOf(account)["characters"];
    for (int index = 0; index < characters.size(); ++index) {
        if (Character(characters[index]).id() == character) return characters.removeAt(index);
    }
}

}  // namespace sandbox
