#include "app/views/hud/HudLayouts.h"

#include "engine/services/FileUtils.h"

std::vector<std::string> hudLayouts() {
    constexpr std::string_view kFolder = "layouts/", kSuffix = ".xml";
    std::vector<std::string> names;
    for (std::string file : FileUtils::getInstance().list("layouts/mainUIView", kSuffix)) {
        names.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kSuffix.size()));
    }
    return names;
}
