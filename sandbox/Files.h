#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace sandbox {

/// Throws, with file and line, when the file is missing or malformed.
Json readJson(const std::string& path);
bool fileExists(const std::string& path);
/// Readable by its owner only. A process that is killed meanwhile leaves the former file.
void replaceFile(const std::string& path, std::string_view content);

struct JsonFile {
    /// Without folder and extension.
    std::string name;
    Json content;
};
/// The `.json` files of a folder, in the order of their names.
std::vector<JsonFile> readJsonFolder(const std::string& folder);

/// The folder of the running program.
std::string programDir();

}  // namespace sandbox
