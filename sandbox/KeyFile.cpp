/*
 * Loads the stored keys, makes those that are missing and writes the file only if one was made.
 * `keyOf` fills the gaps of the stored table in place, and a comparison of its dumps tells whether
 * anything is new. The password suffix only passes through to the result and is not stored here.
 */
#include "sandbox/KeyFile.h"

#include "base/Log.h"
#include "sandbox/Crypto.h"
#include "sandbox/Files.h"

namespace sandbox {
namespace {

constexpr int kSecretBytes = 16;
constexpr int kCipherKeyBytes = 4;  // eight hexadecimal digits

Json readKeys(const std::string& path) try {
    return fileExists(path) ? readJson(path) : Json();
} catch (const std::exception& error) {
    Log::warning("sandbox: new keys, for {}", error.what());
    return {};
}

/// The stored key, or else a new one.
std::string keyOf(Json& stored, std::string_view name, int bytes) {
    // An empty or non-text value counts as missing and is replaced alone; the other keys stay
    // valid.
    if (stored[name].isText() && !stored[name].asText().empty()) return stored[name].asText();
    stored.set(name, randomHex(bytes));
    return stored[name].asText();
}

}  // namespace

Keys loadKeys(const std::string& saveDir, std::string passwordSuffix) {
    const std::string path = saveDir.empty() ? "" : saveDir + "/keys.json";
    Json stored = path.empty() ? Json() : readKeys(path);
    // Covers a missing file, a damaged one and no folder at all: `keyOf` needs a table to write
    // to.
    if (!stored.isObject()) stored = Json::object();
    const std::string before = stored.dump();
    Keys keys{.passwordSuffix = std::move(passwordSuffix),
              .accountSign = keyOf(stored, "accountSign", kSecretBytes),
              .appSecret = keyOf(stored, "appSecret", kSecretBytes),
              .orderCipher = keyOf(stored, "orderCipher", kCipherKeyBytes),
              .orderSign = keyOf(stored, "orderSign", kSecretBytes)};
    if (!path.empty() && stored.dump() != before) replaceFile(path, stored.dump());
    return keys;
}

}  // namespace sandbox
