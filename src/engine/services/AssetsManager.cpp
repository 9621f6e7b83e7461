#include "engine/services/AssetsManager.h"

#include "base/Log.h"
#include "engine/services/Disk.h"
#include "engine/services/ZipArchive.h"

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
    stamp_ = source_.packageUrl + '\n' + response.body;
    if (Disk::read(stampPath()) == stamp_) return onDone_(Result::NoNewVersion);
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
    Result result = Result::Success;
    try {
        if (!Disk::remove(staging)) throw Error("cannot clear " + staging);
        unpackZip(std::exchange(package_, {}), staging);
        moveIntoPlace(staging);
    } catch (const Error& error) {
        Log::warning("update package refused: {}", error.what());
        result = Result::UnpackError;
    }
    Disk::remove(staging);
    onDone_(result);
}

void AssetsManager::moveIntoPlace(const std::string& staging) const {
    for (const std::string& name : Disk::list(staging)) {
        if (name == kVersionFile) continue;
        if (!Disk::move(staging + '/' + name, destination_ + '/' + name))
            throw Error("cannot replace " + name);
    }
    if (!Disk::writeAtomically(stampPath(), stamp_)) throw Error("cannot write " + stampPath());
}

std::string AssetsManager::stampPath() const {
    return destination_ + "/.last-package";
}
