#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"

enum class Platform { Android, Ios, Windows, Mac };

/// The platform that this client behaves as.
Platform currentPlatform();
bool isPhone();

/// "android", "ios", "windows" or "mac".
const char* platformName(Platform platform);
std::optional<Platform> platformNamed(std::string_view name);

/// The app around the game: Android's bridge class, `iOS_GameHelper`, or the desktop. Messages are JSON
/// texts.
class AppShell : public Object {
public:
    using Entry = Callback<void(const std::string& message)>;

    /// The client's own; a stand-in for Windows where it was given none.
    static AppShell& getInstance();

    explicit AppShell(Platform platform) : platform_(platform) {}
    Platform platform() const { return platform_; }

    // Phones. False or absent: the call failed.
    virtual bool recvGameMsg_kiv(const std::string& message) = 0;
    /// The shell calls `entry` with each message of its own, never inside a call to it.
    virtual bool registPlatHandle_Kiv(Entry entry) = 0;

    // Android
    virtual std::optional<std::string> recvGameMsg_kiv_sync(const std::string& message) = 0;

    // iOS
    /// A JSON text with `bid`, `packageName` and `versionCode`.
    virtual std::string getAppInfo() = 0;
    virtual std::optional<std::string> getAppConfig(const std::string& mode, const std::string& key,
                                                    const std::string& fallback) = 0;
    virtual std::string getPhoneID() = 0;
    virtual int getNetState() = 0;
    /// In percent.
    virtual int getBatteryLevel() = 0;

    // Desktop
    virtual std::string getSimulatorMacAddress() = 0;
    virtual void showDebugMessageBox(const std::string& text, const std::string& title) = 0;

private:
    Platform platform_;
};
