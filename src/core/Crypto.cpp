/*
 * Wraps OpenSSL for digests, Base64, DES and authenticated AES. The encrypting and decrypting
 * functions each build a Cipher for one direction and run it once over the whole input, which
 * finishes its context. Input that cannot be decoded comes back as an absent value, whereas a
 * missing algorithm or a lack of random bytes throws an Error.
 */
#include "core/Crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "base/Bytes.h"
#include "base/Error.h"

namespace Crypto {
namespace {

constexpr size_t kDesKeyBytes = 8;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

// OpenSSL is not told how long the key is and reads as many bytes as the cipher needs, so the key
// must have exactly that length.
std::string fitted(std::string_view key, size_t length) {
    std::string bytes(key);
    bytes.resize(length);
    return bytes;
}

class Cipher {
public:
    enum Direction { Decrypt, Encrypt };

    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view nonce = {}) {
        if (!EVP_CipherInit_ex(context_.get(), kind, nullptr, bytesOf(key), bytesOf(nonce), direction)) {
            throw Error("the cipher is not available");
        }
    }

    std::optional<std::string> run(std::string_view input) {
        // One block more than the input leaves room for padding: 8 bytes under DES become 16.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        if (!EVP_CipherUpdate(context_.get(), bufferOf(output), &body, bytesOf(input), int(input.size())) ||
            !EVP_CipherFinal_ex(context_.get(), bufferOf(output) + body, &tail)) {
            // On decryption the final call checks the padding or the GCM tag, so no plain text is
            // returned before that check has passed.
            return std::nullopt;
        }
        output.resize(body + tail);
        return output;
    }

    // A tag can be read only after encryption has finished, and must be set before decryption
    // finishes. `tag` must already have its full size, since its length is passed along.
    void control(int command, std::string& tag) {
        EVP_CIPHER_CTX_ctrl(context_.get(), command, int(tag.size()), tag.data());
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free};
};

/// Triple DES with one key thrice is plain DES, which the library offers only through its legacy provider.
Cipher des(Cipher::Direction direction, std::string_view key) {
    const std::string single = fitted(key, kDesKeyBytes);
    return {EVP_des_ede3_ecb(), direction, single + single + single};
}

}  // namespace

std::string md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    std::string hex;
    for (unsigned i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string toBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing zero, hence the extra byte: 5 bytes need 8 characters
    // and a buffer of 9. The resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), int(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  &EVP_ENCODE_CTX_free);
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    if (EVP_DecodeUpdate(context.get(), bufferOf(bytes), &body, bytesOf(text), int(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bufferOf(bytes) + body, &tail) < 0) {
        return std::nullopt;
    }
    bytes.resize(body + tail);
    return bytes;
}

std::string encryptDes(std::string_view plain, std::string_view key) {
    return des(Cipher::Encrypt, key).run(plain).value();
}

std::optional<std::string> decryptDes(std::string_view cipher, std::string_view key) {
    return des(Cipher::Decrypt, key).run(cipher);
}

std::string randomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bufferOf(bytes), int(count)) != 1) throw Error("the system gives no random bytes");
    return bytes;
}

std::string seal(std::string_view plain, std::string_view key) {
    // Drawn anew for each call, since GCM must not use a nonce twice under the same key.
    const std::string nonce = randomBytes(kNonceBytes);
    Cipher cipher(EVP_aes_256_gcm(), Cipher::Encrypt, fitted(key, kSealKeyBytes), nonce);
    const std::string body = cipher.run(plain).value();
    std::string tag(kTagBytes, '\0');
    cipher.control(EVP_CTRL_GCM_GET_TAG, tag);
    // unseal relies on this order: 12 bytes of nonce, 16 of tag, then a body as long as the plain
    // text, so 5 bytes seal to 33.
    return nonce + tag + body;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
    // Exactly 28 bytes are a sealed empty text; fewer cannot hold both nonce and tag.
    if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    Cipher cipher(EVP_aes_256_gcm(), Cipher::Decrypt, fitted(key, kSealKeyBytes),
                  sealed.substr(0, kNonceBytes));
    std::string tag(sealed.substr(kNonceBytes, kTagBytes));
    cipher.control(EVP_CTRL_GCM_SET_TAG, tag);
    return cipher.run(sealed.substr(kNonceBytes + kTagBytes));
}

}  // namespace Crypto
