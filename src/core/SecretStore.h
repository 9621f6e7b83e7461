#pragma once

#include <string>
#include <string_view>

/// Preferences that hold passwords or receipts. They are encrypted under a random key that lies in a file of
/// its own, so the preferences alone, in a backup or a bug report, give nothing away.
namespace SecretStore {

/// Empty when there is none, or it cannot be opened.
std::string read(std::string_view name);
/// Writes to the disk at once. The empty text deletes.
void write(std::string_view name, std::string_view text);

}  // namespace SecretStore
