/*
 * Turns resource names into full paths by trying the search folders in order, and keeps the data
 * folder's path. `read`, `readJson` and `exists` all go through `resolve`, so the name check and
 * the precedence of folders are settled there once. The data folder is chosen lazily:
 * `setDataFolder` must come before the first `dataPath` whose result is kept, since paths already
 * handed out do not follow a change.
 */
#include "engine/services/FileUtils.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "base/Runtime.h"

FileUtils& FileUtils::getInstance() {
    return appInstance<FileUtils>();
}

std::string FileUtils::programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string FileUtils::shippedFolder() {
    return programFolder() + "/res";
}

std::string FileUtils::standardDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With "/x" the result is "/x/cloudmarch".
    if (dataHome && *dataHome) return fmt::format("{}/cloudmarch", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/cloudmarch", home ? home : ".");
}

FileUtils::FileUtils() : searchPaths_{shippedFolder()} {}

void FileUtils::addSearchPathInFront(const std::string& folder) {
    // Removed first, so that a folder is listed only once and `list` does not walk it twice.
    removeSearchPath(folder);
    searchPaths_.insert(searchPaths_.begin(), folder);
}

void FileUtils::removeSearchPath(const std::string& folder) {
    std::erase(searchPaths_, folder);
}

// The first folder that has the file wins, so one put in front can replace single shipped files
// while the rest are still found behind it.
std::optional<std::string> FileUtils::resolve(std::string_view name) const {
    if (!Disk::isContainedName(name)) return std::nullopt;
    for (const std::string& folder : searchPaths_) {
        std::string path = fmt::format("{}/{}", folder, name);
        if (Disk::isFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> FileUtils::read(std::string_view name) const {
    const auto path = resolve(name);
    return path ? Disk::read(*path) : std::nullopt;
}

Json FileUtils::readJson(std::string_view name) const {
    const auto text = read(name);
    if (!text) return {};
    std::string error;
    Json json = Json::parse(*text, &error);
    if (!error.empty()) reportError(fmt::format("{}: {}", name, error));
    return json;
}

std::vector<std::string> FileUtils::list(std::string_view folder, std::string_view suffix) const {
    if (!Disk::isContainedName(folder)) return {};
    if (folder.ends_with('/')) folder.remove_suffix(1);
    // The set merges a name found under several search paths into one entry, and gives the sorted
    // order.
    std::set<std::string> names;
    for (const std::string& root : searchPaths_) {
        for (const std::string& name : Disk::list(fmt::format("{}/{}", root, folder))) {
            if (name.ends_with(suffix)) names.insert(fmt::format("{}/{}", folder, name));
        }
    }
    return {names.begin(), names.end()};
}

const std::string& FileUtils::dataFolder() {
    // The temporary folder is made only when first asked for without one being set, and lives as
    // long as this object.
    if (dataFolder_.empty()) dataFolder_ = temporaryData_.emplace().path();
    return dataFolder_;
}

bool FileUtils::setDataFolder(const std::string& folder) {
    // It holds the accounts, the characters and the log.
    if (!Disk::makePrivateFolder(folder)) return false;
    dataFolder_ = folder;
    return true;
}

std::string FileUtils::dataPath(std::string_view name) {
    if (!Disk::isContainedName(name)) throw Error(fmt::format("\"{}\" would leave the data folder", name));
    return fmt::format("{}/{}", dataFolder(), name);
}
