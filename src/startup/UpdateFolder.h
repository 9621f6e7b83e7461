#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The folder "update/" of the user's data: the files of the applied packages, and the version that they add
/// up to.
namespace UpdateFolder {

std::string path();

/// Puts the folder first on the search path. It is emptied first when the program itself has become newer
/// than it.
void mount();

/// The stored version, or else the shipped one.
std::string currentVersion();
bool storeVersion(const std::string& version);

/// Reads from the search path without this folder: settings never come from a package.
std::optional<std::string> readShipped(std::string_view name);

}  // namespace UpdateFolder
