/*
 * Wraps OpenSSL's digests, DES and random source in functions that take and return strings and
 * share no state of their own. `seal` encrypts with `des` and encodes the result as Base64;
 * `unseal` undoes both in reverse order and gives nothing when either step fails. Digests and
 * `randomHex` come out as lower-case hexadecimal text, two digits a byte.
 */
#include "sandbox/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>

#include "base/Bytes.h"
#include "base/Error.h"

namespace sandbox {
namespace {

constexpr size_t kDesBlock = 8;
// The count is not stored with a hash, so after a change the passwords saved before no longer
// match.
constexpr int kHashRounds = 20000;

int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string hex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

std::string lowerCase(std::string_view text) {
    std::string lower;
    for (const unsigned char letter : text) lower += static_cast<char>(std::tolower(letter));
    return lower;
}

std::optional<std::string> des(std::string_view input, std::string_view key, bool encrypt) {
    // Triple DES with one key three times is DES, and needs no legacy provider.
    std::string single(key);
    // Cuts a longer key and fills a shorter one with zero bytes, since the cipher reads exactly 24
    // bytes of `triple`.
    single.resize(kDesBlock);
    const std::string triple = single + single + single;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size() + kDesBlock, '\0');
    int body = 0;
    int tail = 0;
    // When decrypting, the final step checks the padding, which is where a wrong key usually
    // shows.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_ecb(), nullptr, bytesOf(triple), nullptr, encrypt) ||
        !EVP_CipherUpdate(cipher.get(), bufferOf(output), &body, bytesOf(input), lengthOf(input)) ||
        !EVP_CipherFinal_ex(cipher.get(), bufferOf(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

std::string randomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bufferOf(bytes), count) != 1) throw Error("the system gives no random numbers");
    return bytes;
}

}  // namespace

std::string md5Hex(std::string_view text) {
    std::string digest(EVP_MD_size(EVP_md5()), '\0');
    EVP_Digest(text.data(), text.size(), bufferOf(digest), nullptr, EVP_md5(), nullptr);
    return hex(digest);
}

bool sameDigest(std::string_view left, std::string_view right) {
    // Equal sizes come first, because the comparison reads `left.size()` bytes of both.
    return left.size() == right.size() &&
           CRYPTO_memcmp(lowerCase(left).data(), lowerCase(right).data(), left.size()) == 0;
}

std::string seal(std::string_view text, std::string_view key) {
    const std::string bytes = des(text, key, true).value();
    // Four characters for every three bytes or part of them, and one for the zero that the encoder
    // appends: 8 bytes need 12 + 1, and `resize` drops the extra one.
    std::string sealed((bytes.size() + 2) / 3 * 4 + 1, '\0');
    sealed.resize(EVP_EncodeBlock(bufferOf(sealed), bytesOf(bytes), lengthOf(bytes)));
    return sealed;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
    std::string bytes(sealed.size(), '\0');
    const int length = EVP_DecodeBlock(bufferOf(bytes), bytesOf(sealed), lengthOf(sealed));
    if (length <= 0) return std::nullopt;
    // Example: the 12 characters of an 8-byte block decode to a length of 9, which is cut to 8.
    bytes.resize(length - length % kDesBlock);  // the decoder counts the padding too
    return des(bytes, key, false);
}

std::string randomHex(int bytes) {
    return hex(randomBytes(bytes));
}

std::string randomDigits() {
    constexpr uint64_t kLeast = 100'000'000'000'000'000;
    uint64_t number = 0;
    for (const unsigned char byte : randomBytes(sizeof number)) number = number << 8 | byte;
    // `kLeast` is the smallest number of 18 digits and the remainder stays below nine times that,
    // so the sum ends at 999'999'999'999'999'999 and keeps 18 digits.
    return std::to_string(kLeast + number % (9 * kLeast));
}

std::string hashPassword(std::string_view password, std::string_view salt) {
    const std::string lower = lowerCase(password);  // clients send a digest, in either case
    std::string hash(EVP_MD_size(EVP_sha256()), '\0');
    PKCS5_PBKDF2_HMAC(lower.data(), lengthOf(lower), bytesOf(salt), lengthOf(salt), kHashRounds, EVP_sha256(),
                      lengthOf(hash), bufferOf(hash));
    return hex(hash);
}

}  // namespace sandbox
