#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Config.h"
#include "protocol/LoginEnums.h"

/// "phoneID", "macAddress", "netState", "batteryLevel" or "clientInfo". Absent or 0 where the device has
/// none.
Json getSystemInfo(std::string_view key);

/// A JSON text for the game server.
std::optional<std::string> getClientInfo();
/// Empty when the device has neither an identifier nor a network address.
std::string getPhoneID();
int getNetState();
/// In percent.
int getBatteryLevel();
DeviceType getDeviceType();
/// The `ClientKind` that the account and recharge services are told; 0 on a platform that has none.
int getClientKind();

std::optional<ApplicationInfo> getApplicationInfo();
/// A configuration value of the app shell; `fallback` where there is no shell or it does not answer.
std::string getAppConfig(const std::string& mode, const std::string& key, const std::string& fallback);
