#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

struct Tag;

/// Builds each layout file and animation once, and hands out clones.
class LayoutLibrary : public Object {
public:
    static LayoutLibrary& getInstance();

    /// "csb/reward/daySign.csb" gives "reward/daySign". A skeleton's ".json" or ".atlas" goes too.
    static std::string_view shortName(std::string_view name);

    Ref<Node> load(std::string_view name) { return prototype(name).clone(); }
    const Node& prototype(std::string_view name);
    bool has(std::string_view name) const;

    /// The resource names ("layouts/reward/daySign.xml") of the files that were loaded or included so far.
    const std::set<std::string>& loadedFiles() const { return loadedFiles_; }
    /// The same names for all the files on the search path.
    static std::vector<std::string> allFiles();

private:
    Ref<Node> build(std::string_view name);
    Ref<Node> build(const Tag& tag, const std::string& source);

    std::map<std::string, Ref<Node>, std::less<>> prototypes_;
    std::set<std::string> loadedFiles_;
    /// The files being built, each included by the one before it.
    std::vector<std::string> building_;
};
