/*
 * Reads tour files into named stops and links each to the one it continues. The constructor stores
 * all stops under "file/key" before it links any, so a stop may continue one from a later file.
 * The links are pointers into the map, whose elements keep their addresses as it grows.
 * Stop::options follows the links to gather how the player starts, and the lookups pick stops by
 * name or prefix.
 */
#include "tests/harness/tour/Tour.h"

#include "protocol/Names.h"

namespace {

constexpr std::string_view kStopKeys[] = {"note",  "from",  "start", "steps", "pause",
                                          "front", "allow", "act",   "close"};
constexpr std::pair<std::string_view, StartAt> kStarts[] = {{"nothing", StartAt::Nothing},
                                                            {"update", StartAt::Update},
                                                            {"login", StartAt::Login},
                                                            {"game", StartAt::Game}};

template <class T>
T known(std::optional<T> value, const std::string& name) {
    if (!value) throw Error("unknown name " + name);
    return *value;
}

std::optional<StartAt> startNamed(std::string_view name) {
    for (const auto& [each, start] : kStarts) {
        if (each == name) return start;
    }
    return std::nullopt;
}

void applyStart(PlayerOptions& options, const std::string& key, const Json& value) {
    const std::string name = value.asText();
    if (key == "at") {
        options.start = known(startNamed(name), name);
    } else if (key == "fresh") {
        options.fresh = value.asBool();
    } else if (key == "tutorial") {
        options.tutorial = value.asBool();
    } else if (key == "job") {
        options.job = known(protocol::valueOf<Job>(name), name);
    } else if (key == "sex") {
        options.sex = known(protocol::valueOf<Sex>(name), name);
    } else if (key == "platform") {
        options.platform = known(platformNamed(name), name);
    } else if (key == "parameters") {
        options.parameters = value;
    } else {
        throw Error("unknown name " + key);
    }
}

}  // namespace

PlayerOptions Stop::options(Size size) const {
    // The predecessor's options come first and this stop's "start" overrides them key by key: if
    // the earlier one sets "job" and "fresh" and this one only "job", "fresh" is kept. The size is
    // handed down to the first stop of the chain, and no start key changes it.
    PlayerOptions result = from ? from->options(size) : PlayerOptions{.size = size};
    for (const auto& [key, value] : definition["start"].members()) applyStart(result, key, value);
    return result;
}

const Tour& Tour::project() {
    static const Tour tour(sandbox::readJsonFolder(sandbox::programDir() + "/source/tests/tour"));
    return tour;
}

Tour::Tour(const std::vector<sandbox::JsonFile>& files) {
    for (const sandbox::JsonFile& file : files) {
        for (const auto& [key, definition] : file.content.members()) {
            const std::string name = file.name + "/" + key;
            // A bare list is short for the steps alone: [a, b] is stored as {"steps": [a, b]}.
            stops_[name] = {name, file.name,
                            definition.isArray() ? Json::object({{"steps", definition}}) : definition};
        }
    }
    for (auto& [name, each] : stops_) {
        try {
            link(each);
        } catch (const Error& error) {
            throw Error(fmt::format("tour stop {}: {}", name, error.what()));
        }
    }
}

void Tour::link(Stop& linked) {
    for (const auto& [key, value] : linked.definition.members()) {
        if (std::ranges::count(kStopKeys, key) == 0) throw Error("unknown name " + key);
    }
    // The link is not set yet, so only the stop's own start is tried here; its predecessor's is
    // tried when that one is linked.
    linked.options();  // refuses a faulty start
    if (!linked.definition.has("from")) return;
    const std::string from = linked.definition["from"].asText();
    // Stored names contain a slash, so a bare "sign-in" in the area "welfare" becomes
    // "welfare/sign-in"; a full name can reach into another file.
    const Stop& earlier = stop(stops_.contains(from) ? from : linked.area + "/" + from);
    // Checking before the link is set keeps every chain finite. If a continues b and b continues
    // a, linking a succeeds, and linking b then walks from a to b and throws.
    for (const Stop* each = &earlier; each; each = each->from) {
        if (each == &linked) throw Error("it continues itself");
    }
    linked.from = &earlier;
}

const Stop& Tour::stop(std::string_view name) const {
    const auto found = stops_.find(name);
    if (found == stops_.end()) throw Error(fmt::format("no stop {}", name));
    return found->second;
}

std::vector<const Stop*> Tour::matching(std::string_view prefix) const {
    // An exact name wins over the prefix: "a/b" gives that stop alone even if "a/bc" exists.
    if (stops_.contains(prefix)) return {&stop(prefix)};
    std::vector<const Stop*> found;
    for (const auto& [name, each] : stops_) {
        if (name.starts_with(prefix)) found.push_back(&each);
    }
    return found;
}

std::vector<const Stop*> Tour::named(const std::vector<std::string>& names) const {
    if (names.empty()) return matching();
    std::vector<const Stop*> stops;
    for (const std::string& name : names) {
        // The order of the names is kept, and a stop that two of them match is listed twice.
        const std::vector<const Stop*> found = matching(name);
        if (found.empty()) throw Error("no stop starts with " + name);
        stops.insert(stops.end(), found.begin(), found.end());
    }
    return stops;
}
