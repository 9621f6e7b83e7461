#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/stage/View.h"
#include "engine/services/AssetsManager.h"
#include "startup/PatchList.h"

/// Starts a pass through the update screen: the first screen of every start. The server parameters return to
/// their defaults, and the applied updates go first on the search path.
void ShowUpdateView();

/// Fetches the server parameters, compares versions, applies update packages and hands over to the game
/// entry. Each step that fails waits on a dialog whose button repeats it.
class UpdateView : public View {
protected:
    void onEnter() override;

private:
    struct Choice {
        std::string_view caption;
        Callback<> action;
    };

    // The parameters and the version check
    const std::string& getServerURL();
    void postServerConfig();
    void onServerConfig(const HttpResponse& response);
    void onGetVersionResult();
    void onUpdate_assetsManager();
    void offerNewApp();
    void onReady();

    // The download chain, in UpdateViewPatches.cpp
    void doDl_resInfo();
    void doParse_resInfo(const HttpResponse& response);
    void doDL_assets();
    void doDL_assetsItem(const PatchEntry& patch);
    void onDownloadProgress(float percent);
    void onDownloadEnded(AssetsManager::Result result);
    void onSuccess_dlAssets();
    void onFailure_dlAssets();
    /// False when the version could not be stored.
    bool setCurrVersion(const std::string& version);
    void showVersion(const std::string& version);

    // The look
    void openDialog(std::string_view message, const Choice& first, const std::optional<Choice>& second = {});
    void offerChoice(std::string_view buttonName, const std::optional<Choice>& choice);
    void showProgress(std::optional<std::string_view> tip, std::string_view text, float percent);

    std::string currVersion_;
    /// The patches that are still to be applied, the next one first.
    std::deque<PatchEntry> updateAssets_;
    Ref<AssetsManager> download_;
    /// False once a package was selected: the versions are then checked again, on a fresh screen.
    bool NOT_RELOAD_UPDATEVIEW_ = true;
};
