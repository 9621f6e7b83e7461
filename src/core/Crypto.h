#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Texts here are bytes. What cannot be decoded is absent.
namespace Crypto {

/// In lower-case hexadecimal.
std::string md5(std::string_view text);

std::string toBase64(std::string_view bytes);
/// Blanks and line breaks are skipped.
std::optional<std::string> fromBase64(std::string_view text);

/// DES in ECB mode with PKCS #7 padding, as the account and recharge services speak it. The key is cut, or
/// filled with zeros, to 8 bytes.
std::string encryptDes(std::string_view plain, std::string_view key);
std::optional<std::string> decryptDes(std::string_view cipher, std::string_view key);

inline constexpr size_t kSealKeyBytes = 32;
std::string randomBytes(size_t count);
/// AES-256-GCM, for what the client stores itself. `unseal` notices a wrong key and any damage.
std::string seal(std::string_view plain, std::string_view key);
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace Crypto
