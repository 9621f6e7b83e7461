/*
 * Seals texts under a device key and keeps them in the preferences as Base64, since sealed bytes
 * are not text; reading undoes these steps in reverse.
 */
#include "core/SecretStore.h"

#include "base/Log.h"
#include "base/Runtime.h"
#include "core/Crypto.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace {

struct DeviceKey : Object {
    DeviceKey() {
        const std::string path = FileUtils::getInstance().dataPath("device.key");
        bytes = Disk::read(path).value_or("");
        // A missing or wrongly sized key is replaced. Texts sealed under the former key then no
        // longer open, and `read` gives the empty text for them.
        if (bytes.size() == Crypto::kSealKeyBytes) return;
        bytes = Crypto::randomBytes(Crypto::kSealKeyBytes);
        // When this fails, the new key lasts only as long as this object.
        if (!Disk::writeAtomically(path, bytes))
            Log::warning("accounts will not be remembered: cannot write {}", path);
    }

    std::string bytes;
};

}  // namespace

std::string SecretStore::read(std::string_view name) {
    const std::string sealed =
        Crypto::fromBase64(UserDefault::getInstance().getStringForKey(name)).value_or("");
    return sealed.empty() ? "" : Crypto::unseal(sealed, appInstance<DeviceKey>().bytes).value_or("");
}

void SecretStore::write(std::string_view name, std::string_view text) {
    UserDefault& preferences = UserDefault::getInstance();
    if (text.empty()) {
        preferences.deleteValueForKey(name);
    } else {
        preferences.setStringForKey(name,
                                    Crypto::toBase64(Crypto::seal(text, appInstance<DeviceKey>().bytes)));
    }
    preferences.flush();
}
