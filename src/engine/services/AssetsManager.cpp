/*
 * Fetches an update in steps, each begun by the one before: version file, package, unpacking,
 * moving into place. start() stores both callbacks first, since results go out through onDone_.
 * stamp_ is compared with the one in the destination, and later written into the unpacked package.
 * That package is built in a staging folder and then becomes the ready folder, from which
 * finishInstalling() moves it file by file or folder by folder.
 */
#include "engine/services/AssetsManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/services/Disk.h"
#include "engine/services/ZipArchive.h"

namespace {

constexpr const char* kStampFile = ".last-package";
/// Of the folder that holds a package which is unpacked whole, and not yet all in place.
constexpr const char* kReadySuffix = ".ready";

}  // namespace

AssetsManager::AssetsManager(Source source, std::string destination)
    : source_(std::move(source)), destination_(std::move(destination)) {}

void AssetsManager::start(HttpClient::OnProgress onProgress, Callback<void(Result)> onDone) {
    onProgress_ = std::move(onProgress);
    onDone_ = std::move(onDone);
    HttpClient::getInstance().send(*this, {.url = source_.versionFileUrl, .timeoutSeconds = kTimeoutSeconds},
                                   guarded(&AssetsManager::onVersionFile));
}

void AssetsManager::onVersionFile(const HttpResponse& response) {
    if (!response.ok()) return onDone_(Result::NetworkError);
    // The same version text under another package address makes another stamp, so that package is
    // fetched too.
    stamp_ = source_.packageUrl + '\n' + response.body;
    if (Disk::read(destination_ + '/' + kStampFile) == stamp_) return onDone_(Result::NoNewVersion);
    HttpClient::getInstance().send(*this, {.url = source_.packageUrl, .timeoutSeconds = kTimeoutSeconds},
                                   guarded(&AssetsManager::onPackage), onProgress_);
}

void AssetsManager::onPackage(const HttpResponse& response) {
    if (!response.ok()) return onDone_(Result::NetworkError);
    package_ = response.body;
    onProgress_(100);
    after(0, guarded(&AssetsManager::install));
}

void AssetsManager::install() {
    const std::string staging = destination_ + ".staging";
    const std::string ready = destination_ + kReadySuffix;
    Result result = Result::UnpackError;
    try {
        // What an earlier attempt left there would otherwise be mixed into this package.
        if (!Disk::remove(staging)) throw Error("cannot clear " + staging);
        unpackZip(std::exchange(package_, {}), staging);
        if (!Disk::writeAtomically(staging + '/' + kStampFile, stamp_) || !Disk::move(staging, ready))
            throw Error("cannot complete " + staging);
        if (finishInstalling(destination_)) result = Result::Success;
    } catch (const Error& error) {
        Log::warning("update package refused: {}", error.what());
    }
    Disk::remove(staging);
    onDone_(result);
}

bool AssetsManager::finishInstalling(const std::string& destination) {
    const std::string ready = destination + kReadySuffix;
    const auto moveIntoPlace = [&](const std::string& name) {
        const bool moved = Disk::move(ready + '/' + name, destination + '/' + name);
        if (!moved) Log::warning("update package refused: cannot replace {}", name);
        return moved;
    };
    // Names that an interrupted run has already moved are no longer in this folder, so only the
    // rest is handled.
    std::vector<std::string> names = Disk::list(ready);
    std::erase(names, kVersionFile);
    // The stamp goes last, since it says that the whole package is there.
    std::ranges::stable_partition(names, [](const std::string& name) { return name != kStampFile; });
    // Stops at the first name that fails. The stamp has then not been moved, so the next start()
    // still sees a difference and fetches the package again.
    const bool complete = std::ranges::all_of(names, moveIntoPlace);
    Disk::remove(ready);
    return complete;
}
