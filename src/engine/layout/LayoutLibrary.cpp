#include "engine/layout/LayoutLibrary.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/Theme.h"

namespace {

constexpr size_t kMaxIncludeDepth = 16;

std::string fileOf(std::string_view name) {
    return fmt::format("layouts/{}.xml", LayoutLibrary::shortName(name));
}

}  // namespace

LayoutLibrary& LayoutLibrary::getInstance() {
    return appInstance<LayoutLibrary>();
}

std::string_view LayoutLibrary::shortName(std::string_view name) {
    constexpr std::string_view kFolder = "csb/", kSuffix = ".csb";
    if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
    if (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
    return name;
}

Ref<Node> LayoutLibrary::load(std::string_view name) {
    auto found = prototypes_.find(shortName(name));
    if (found == prototypes_.end()) {
        found = prototypes_.emplace(shortName(name), build(name)).first;
        found->second->stopCounting();
    }
    return found->second->clone();
}

bool LayoutLibrary::has(std::string_view name) const {
    return prototypes_.contains(shortName(name)) || FileUtils::getInstance().exists(fileOf(name));
}

std::vector<std::string> LayoutLibrary::allFiles() {
    return FileUtils::getInstance().list("layouts", ".xml");
}

Ref<Node> LayoutLibrary::build(std::string_view name) {
    const std::string file = fileOf(name);
    const std::optional<std::string> xml = FileUtils::getInstance().read(file);
    if (!xml)
        throw Error(fmt::format("'{}' is neither the file {} nor an animation of the theme", name, file));
    if (std::ranges::count(building_, file) > 0) throw Error(file + " includes itself");
    if (building_.size() == kMaxIncludeDepth) throw Error("includes nest too deeply at " + file);

    loadedFiles_.insert(file);
    building_.push_back(file);
    try {
        Ref<Node> root = parseLayout(*xml, file);
        building_.pop_back();
        return root;
    } catch (...) {
        building_.pop_back();
        throw;
    }
}
