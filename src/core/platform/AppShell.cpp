#include "core/platform/AppShell.h"

#include "base/Math.h"
#include "base/Runtime.h"
#include "core/platform/StandInShell.h"

namespace {

constexpr const char* kPlatformNames[] = {"android", "ios", "windows", "mac"};

}  // namespace

Platform currentPlatform() {
    return AppShell::getInstance().platform();
}

bool isPhone() {
    return currentPlatform() == Platform::Android || currentPlatform() == Platform::Ios;
}

const char* platformName(Platform platform) {
    return kPlatformNames[toInt(platform)];
}

std::optional<Platform> platformNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kPlatformNames); ++i) {
        if (name == kPlatformNames[i]) return static_cast<Platform>(i);
    }
    return std::nullopt;
}

AppShell& AppShell::getInstance() {
    Scope& app = Runtime::current().app();
    AppShell* shell = app.find<AppShell>();
    return shell ? *shell : app.put<AppShell>(make<StandInShell>(Platform::Windows));
}
