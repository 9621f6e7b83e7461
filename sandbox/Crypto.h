#pragma once

#include <optional>
#include <string>
#include <string_view>

// The servers' own cryptography. The client shares none of it, so a fault on either side shows.
namespace sandbox {

std::string md5Hex(std::string_view text);
/// Compares two secrets in constant time, without regard to the letter case of hexadecimal digits.
bool sameDigest(std::string_view left, std::string_view right);

/// DES in ECB mode with PKCS #7 padding, as Base64.
std::string seal(std::string_view text, std::string_view key);
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

std::string randomHex(int bytes);
/// A random number of 18 digits.
std::string randomDigits();
std::string hashPassword(std::string_view password, std::string_view salt);

}  // namespace sandbox
