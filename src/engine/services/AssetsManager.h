#pragma once

#include <string>

#include "engine/services/HttpClient.h"

/// Downloads one update package and unpacks it over a folder. A package is unpacked beside the folder first,
/// so one that is refused changes nothing. Dropping the manager ends the download.
class AssetsManager : public Owner {
public:
    enum class Result { Success, NoNewVersion, NetworkError, UnpackError };

    struct Source {
        std::string packageUrl;
        std::string versionFileUrl;
    };

    /// The destination's version file is its user's to write, after the package: no package replaces it.
    static constexpr const char* kVersionFile = "version.txt";
    static constexpr double kTimeoutSeconds = 30;

    AssetsManager(Source source, std::string destination);

    /// `onProgress` reaches 100 a step before the unpacking starts, so that a screen can say so.
    void start(HttpClient::OnProgress onProgress, Callback<void(Result)> onDone);

    /// Puts in place what is left of a package that a killed process was installing, so that the folder never
    /// serves half of one. False when a file could not be replaced.
    static bool finishInstalling(const std::string& destination);

private:
    void onVersionFile(const HttpResponse& response);
    void onPackage(const HttpResponse& response);
    void install();

    Source source_;
    std::string destination_;
    /// Tells this package from any other: its address and its version file.
    std::string stamp_;
    std::string package_;
    HttpClient::OnProgress onProgress_;
    Callback<void(Result)> onDone_;
};
