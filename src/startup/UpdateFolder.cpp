#include "startup/UpdateFolder.h"

#include "app/Config.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/services/AssetsManager.h"
#include "engine/services/FileUtils.h"
#include "startup/Version.h"

namespace UpdateFolder {
namespace {

std::string versionPath() {
    return path() + '/' + AssetsManager::kVersionFile;
}

std::optional<std::string> asVersion(const std::optional<std::string>& text) {
    if (!text || !parseVersion(trim(*text))) return std::nullopt;
    return std::string(trim(*text));
}

std::optional<std::string> storedVersion() {
    return asVersion(Disk::read(versionPath()));
}

std::string shippedVersion() {
    return asVersion(readShipped(AssetsManager::kVersionFile)).value_or(Config::getInstance().GAMEVERSION);
}

}  // namespace

std::string path() {
    return FileUtils::getInstance().dataPath("update");
}

void mount() {
    AssetsManager::finishInstalling(path());
    const auto stored = storedVersion();
    if (stored && parseVersion(shippedVersion()) > parseVersion(*stored)) {
        Log::info("discarding the updates up to {}: this program is newer", *stored);
        if (!Disk::remove(path())) Log::warning("cannot remove {}", path());
    }
    FileUtils::getInstance().addSearchPathInFront(path());
}

std::string currentVersion() {
    return storedVersion().value_or(shippedVersion());
}

bool storeVersion(const std::string& version) {
    return Disk::writeAtomically(versionPath(), version);
}

std::optional<std::string> readShipped(std::string_view name) {
    if (!Disk::isContainedName(name)) return std::nullopt;
    for (const std::string& folder : FileUtils::getInstance().searchPaths()) {
        if (folder == path()) continue;
        if (auto text = Disk::read(fmt::format("{}/{}", folder, name))) return text;
    }
    return std::nullopt;
}

}  // namespace UpdateFolder
