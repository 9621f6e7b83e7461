/*
 * Reads the JSON files of the conf folder when the tables are built and merges them into one
 * object, through which helpText walks key by key.
 */
#include "app/conf/Conf.h"

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/services/FileUtils.h"

namespace {

/// The files write a long text as a list of its lines.
bool holdsLines(std::string_view key) {
    return key.starts_with("desc_");
}

std::string joinedLines(const Json& list) {
    std::vector<std::string> lines;
    for (const Json& line : list) lines.push_back(line.asText());
    return join(lines, "\n");
}

// Objects are merged key by key, so several files can fill one section. For any other value the
// file read later wins.
void merge(Json& into, const Json& from) {
    for (const auto& [key, value] : from.members()) {
        if (value.isObject()) {
            Json section = into[key].isObject() ? into[key] : Json::object();
            merge(section, value);
            into.set(key, section);
        } else {
            // A "desc_help" list of "a" and "b" becomes one text of two lines; a list under a key
            // without that prefix stays a list.
            into.set(key, value.isArray() && holdsLines(key) ? Json(joinedLines(value)) : value);
        }
    }
}

struct Tables : Object {
    Tables() {
        const FileUtils& files = FileUtils::getInstance();
        for (const std::string& name : files.list("conf", ".json")) merge(root, files.readJson(name));
    }

    Json root = Json::object();
};

}  // namespace

const Json& conf() {
    return appInstance<Tables>().root;
}

std::string helpText(std::string_view path) {
    Json entry = conf();
    for (const std::string& key : stringSplit(path, ".")) entry = entry[key];
    return entry["desc_help"].asText();
}
