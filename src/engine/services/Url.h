#pragma once

#include <string>
#include <string_view>

namespace Url {

/// In lower case; empty when the text does not start with one.
std::string scheme(std::string_view url);
/// Without user or port; empty when the address has none or is malformed.
std::string host(std::string_view url);
/// "scheme://host": all of an address that a log may hold.
std::string origin(std::string_view url);
/// A well-formed http or https address.
bool isWeb(std::string_view url);

/// Percent-encodes every byte but letters, digits and "-._~".
std::string encode(std::string_view text);
/// Undoes percent-encoding. A "+" stays as it is.
std::string decode(std::string_view text);

/// `base` and `path` with a slash between them, unless `base` ends in one.
std::string join(std::string_view base, std::string_view path);

}  // namespace Url
