/*
 * Keeps one built prototype for each short name and hands out clones of it. The first request
 * reads the layout file or, when there is none, turns the theme's animation of that name into a
 * tag, and both go through the same build. A `LayoutBuilder` comes back here for its includes, so
 * builds nest; `building_` is the stack of sources in progress and stops loops and excessive
 * depth.
 */
#include "engine/layout/LayoutLibrary.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/layout/AnimationTag.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Font.h"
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
    constexpr std::string_view kFolder = "csb/";
    if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
    // The suffixes are tried in this order, one after the other, so "hero.atlas.json" loses both
    // and gives "hero". The result is a view into the argument and lasts no longer than its text.
    for (const std::string_view suffix : {".csb", ".json", ".atlas"}) {
        if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    }
    return name;
}

const Node& LayoutLibrary::prototype(std::string_view name) {
    auto found = prototypes_.find(shortName(name));
    if (found == prototypes_.end()) {
        // The prototype is stored once its build has succeeded, so after a failure the next
        // request tries again. It then stays in the library, which is why it leaves the count of
        // live nodes.
        found = prototypes_.emplace(shortName(name), build(name)).first;
        found->second->stopCounting();
    }
    return *found->second;
}

bool LayoutLibrary::has(std::string_view name) const {
    // Looks in the places that a load would use, but builds nothing: a malformed file still counts
    // as present.
    return prototypes_.contains(shortName(name)) || FileUtils::getInstance().exists(fileOf(name)) ||
           Theme::getInstance().animation(shortName(name)).present();
}

std::vector<std::string> LayoutLibrary::allFiles() {
    return FileUtils::getInstance().list("layouts", ".xml");
}

Ref<Node> LayoutLibrary::build(std::string_view name) {
    // Its texts need the faces, which take longer to open than the file to be read and built.
    Font::openAhead();
    const std::string file = fileOf(name);
    if (const std::optional<std::string> xml = FileUtils::getInstance().read(file)) {
        loadedFiles_.insert(file);
        return build(Tag::parse(*xml, file), file);
    }
    const Json animation = Theme::getInstance().animation(shortName(name));
    if (animation.absent())
        throw Error(fmt::format("there is no {}, and the theme has no such animation", file));
    const std::string source = fmt::format("the theme's animation {}", shortName(name));
    return build(animationTag(animation, source), source);
}

Ref<Node> LayoutLibrary::build(const Tag& tag, const std::string& source) {
    // If a includes b and b includes a, the stack holds a and b when a comes up again, and the
    // build ends here instead of recursing.
    if (std::ranges::count(building_, source) > 0) throw Error(source + " includes itself");
    if (building_.size() == kMaxIncludeDepth) throw Error("includes nest too deeply at " + source);
    building_.push_back(source);
    try {
        Ref<Node> root = LayoutBuilder(source).build(tag);
        building_.pop_back();
        return root;
    } catch (...) {
        // Without this a source that failed would stay on the stack, and its next load would be
        // reported as including itself.
        building_.pop_back();
        throw;
    }
}
