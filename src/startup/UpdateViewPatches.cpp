/*
 * Fetches the list of update packages and applies them one after another, then goes on to onReady.
 * updateAssets_ holds the state of the chain: its front is the package in hand and leaves the
 * queue only once its target version is stored. A success therefore returns to doDL_assets for the
 * next package, and the retry after a failure enters there as well and takes the same package
 * again.
 */
#include "app/Config.h"
#include "app/ServerConfig.h"
#include "engine/services/Disk.h"
#include "engine/services/Url.h"
#include "engine/text/Label.h"
#include "startup/UpdateFolder.h"
#include "startup/UpdateView.h"

namespace {

std::string updateURL(std::string_view path) {
    return Url::join(ServerConfig::getInstance().UPDATE_URL, path);
}

}  // namespace

void UpdateView::doDl_resInfo() {
    showProgress("正在检查更新", "", 0);
    HttpClient::getInstance().get(*this, updateURL("project.txt"), guarded(&UpdateView::doParse_resInfo));
}

void UpdateView::doParse_resInfo(const HttpResponse& response) {
    const Json list = response.json();
    // Servers write an empty list either way.
    if (!list.isArray() && list != Json::object()) {
        // "1.0.1000" gives "1000". Without a dot, rfind returns npos, which wraps to 0 when 1 is
        // added, so the whole text is shown.
        const std::string build = currVersion_.substr(currVersion_.rfind('.') + 1);
        return openDialog(fmt::format("查询异常，请检查网络环境！[{}]\n", build),
                          {"重试", guarded(&UpdateView::doDl_resInfo)});
    }
    updateAssets_ = selectPatches(list, currVersion_, ServerConfig::getInstance().UPDATE_VERSION);
    // Recorded before the chain starts, since the queue is empty again by the time onReady runs.
    NOT_RELOAD_UPDATEVIEW_ = updateAssets_.empty();
    doDL_assets();
}

void UpdateView::doDL_assets() {
    if (updateAssets_.empty()) {
        onReady();
    } else {
        doDL_assetsItem(updateAssets_.front());
    }
}

void UpdateView::doDL_assetsItem(const PatchEntry& patch) {
    // Not skipped: the later packages would then store a version whose files are not all there.
    if (!Disk::isPlainName(patch.packageName)) return onFailure_dlAssets();

    showProgress("正在更新至 " + patch.targetVersion, "", 0);
    const std::string folder = updateURL(patch.version + '/');
    download_ = make<AssetsManager>(
        AssetsManager::Source{folder + Url::encode(patch.packageName), folder + AssetsManager::kVersionFile},
        UpdateFolder::path());
    download_->start(guarded(&UpdateView::onDownloadProgress), guarded(&UpdateView::onDownloadEnded));
}

void UpdateView::onDownloadEnded(AssetsManager::Result result) {
    // Dropped before the next step, which may put the next package's download into this same
    // member.
    download_.reset();
    if (result == AssetsManager::Result::Success || result == AssetsManager::Result::NoNewVersion) {
        onSuccess_dlAssets();
    } else {
        onFailure_dlAssets();
    }
}

void UpdateView::onDownloadProgress(float percent) {
    const std::string text =
        percent < 100 ? fmt::format("下载进度: {}%", static_cast<int>(percent)) : "游戏初始中...";
    showProgress(std::nullopt, text, percent);
}

void UpdateView::onSuccess_dlAssets() {
    // Popped only after the version is stored, because the failure dialog and its retry still read
    // the front.
    if (!setCurrVersion(updateAssets_.front().targetVersion)) return onFailure_dlAssets();
    updateAssets_.pop_front();
    doDL_assets();
}

void UpdateView::onFailure_dlAssets() {
    openDialog(fmt::format("更新异常，请检查网络环境！[{}]\n", updateAssets_.front().version),
               {"重试", guarded(&UpdateView::doDL_assets)});
}

bool UpdateView::setCurrVersion(const std::string& version) {
    // Stored first: on failure both copies in memory keep the old version.
    if (!UpdateFolder::storeVersion(version)) return false;
    Config::getInstance().GAMEVERSION = currVersion_ = version;
    showVersion(version);
    return true;
}
