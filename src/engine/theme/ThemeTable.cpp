#include "engine/theme/ThemeTable.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Math.h"
#include "base/Text.h"
#include "engine/services/Disk.h"

namespace {

constexpr int kMaxLikeDepth = 16;

bool fits(std::string_view pattern, std::string_view name, std::vector<std::string>& captures) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    for (size_t end = star + 1; end <= name.size(); ++end) {
        captures.emplace_back(name.substr(star, end - star));
        if (fits(pattern.substr(star + 1), name.substr(end), captures)) return true;
        captures.pop_back();
    }
    return false;
}

struct Range {
    int64_t low = 0;
    int64_t high = 0;
};

std::optional<Range> rangeOf(const Json& record) {
    const std::vector<std::string> ends = stringSplit(record["range"].asText(), " ");
    if (ends.size() != 2) return {};
    return Range{parseInt(ends[0]).value_or(0), parseInt(ends[1]).value_or(0)};
}

/// A capture that is no number still picks, and always the same.
int64_t numberOf(std::string_view capture) {
    uint32_t hash = 0;
    for (const char letter : capture) hash = hash * 31 + static_cast<uint8_t>(letter);
    return parseInt(capture).value_or(hash);
}

}  // namespace

/// What the stars of a pattern stood for, and how that chooses.
struct ThemeTable::Captures {
    /// With the record's `pick` and `range`, where it has them.
    Captures under(const Json& record) const {
        return {texts, record["pick"].asInt(pick), record.has("range") ? rangeOf(record) : range};
    }

    std::string_view picked() const {
        return pick >= 1 && pick <= std::ssize(texts) ? texts[pick - 1] : std::string_view();
    }

    bool inRange() const {
        const std::optional<int64_t> number = parseInt(picked());
        return !range || (number >= range->low && number <= range->high);
    }

    Json choose(const Json& value) const {
        if (value.isObject()) return value.has(picked()) ? value[picked()] : value["*"];
        if (!value.isArray()) return value;
        return value[floorMod(numberOf(picked()) - (range ? range->low : 0), value.size())];
    }

    Json fill(const Json& value) const {
        if (!value.isText()) return value;
        std::string text = value.asText();
        for (size_t i = 0; i < texts.size(); ++i)
            text = replaceAll(text, fmt::format("${}", i + 1), texts[i]);
        return text;
    }

    std::vector<std::string> texts;
    int pick = 1;
    std::optional<Range> range;
};

ThemeFile::ThemeFile(const std::string& folder, std::string fileName)
    : name("theme/" + fileName), text(Disk::read(folder + "/" + fileName).value_or("")) {
    std::string error = "line 1: not a record";
    record = Json::parse(text, &error);
    if (!record.isObject()) throw Error(name + ": " + error);
}

std::string ThemeFile::place(std::string_view key, std::string_view section) const {
    const auto after = [this](std::string_view wanted, size_t from) {
        return std::min(text.find(fmt::format("\"{}\":", wanted), from), text.size());
    };
    const size_t offset = after(key, section.empty() ? 0 : after(section, 0));
    return fmt::format("{}:{}", name, 1 + std::count(text.begin(), text.begin() + offset, '\n'));
}

void ThemeTable::add(const Ref<ThemeFile>& file, const std::string& section) {
    for (const auto& [name, record] : (section.empty() ? file->record : file->record[section]).members()) {
        if (!record.isObject())
            throw Error(fmt::format("{}: {} is not a record", file->place(name, section), name));
        Entries& entries = name.find('*') == name.npos ? names_ : patterns_;
        const auto [entry, added] = entries.try_emplace(name, Entry{record, file, section});
        if (!added) {
            duplicates_.push_back(fmt::format("{}: {} is also at {}", file->place(name, section), name,
                                              entry->second.file->place(name, section)));
        }
    }
}

const ThemeTable::Entries::value_type* ThemeTable::match(std::string_view name, Captures& captures,
                                                         int depth) const {
    if (const auto exact = names_.find(name); exact != names_.end()) return &*exact;
    const Entries::value_type* best = nullptr;
    for (const auto& entry : patterns_) {
        Captures found;
        if (best && entry.first.size() <= best->first.size()) continue;
        if (!fits(entry.first, name, found.texts) || !found.under(entry.second.record).inRange()) continue;
        // A pattern made like another family, as an item's icon is like its picture, holds only the members
        // whose likeness exists: a picture for an unknown item is missing, not a fault of the table.
        if (depth < kMaxLikeDepth &&
            !hasLikeness(entry.second.record, found.under(entry.second.record), depth))
            continue;
        best = &entry;
        captures = std::move(found);
    }
    return best;
}

bool ThemeTable::hasLikeness(const Json& record, const Captures& captures, int depth) const {
    const Json like = record["like"];
    if (like.absent() || like.dump().find('$') == std::string::npos) return true;
    Captures parentCaptures = captures;
    return match(captures.fill(captures.choose(like)).asText(), parentCaptures, depth + 1) != nullptr;
}

Json ThemeTable::inherit(const Json& record, const Captures& captures, int depth) const {
    const Json like = record["like"];
    if (like.absent()) return Json::object();
    const std::string name = captures.fill(captures.choose(like)).asText();
    if (depth > kMaxLikeDepth) throw Error(name + " is like itself");
    Captures parentCaptures = captures;  // a plain name passes them on
    const Entries::value_type* parent = match(name, parentCaptures);
    if (!parent) throw Error("there is no " + name + " to be like");
    return resolve(parent->second.record, parentCaptures, depth + 1);
}

Json ThemeTable::resolve(const Json& record, const Captures& outer, int depth) const {
    const Captures captures = outer.under(record);
    Json result = inherit(record, captures, depth);
    for (const auto& [key, value] : record.members()) {
        if (key == "like" || key == "range" || key == "pick") continue;
        if (chooses_ && key == "layers") {
            Json layers = result[key];
            for (const Json& layer : value) layers.push(resolve(layer, captures, depth));
            result.set(key, layers);
        } else {
            result.set(key, captures.fill(chooses_ ? captures.choose(value) : value));
        }
    }
    return result;
}

std::optional<ThemeTable::Found> ThemeTable::find(std::string_view name) const {
    Captures captures;
    const Entries::value_type* entry = match(name, captures);
    if (!entry) return {};
    Found found{{}, entry->second.file.get(), entry->first, entry->second.section};
    try {
        found.record = resolve(entry->second.record, captures, 0);
    } catch (const Error& error) {
        throw Error(found.place() + ": " + error.what());
    }
    return found;
}

std::vector<std::string> ThemeTable::sampleNames() const {
    std::vector<std::string> names;
    for (const auto& entry : names_) names.push_back(entry.first);
    for (const auto& [pattern, entry] : patterns_) {
        // Without a range, a capture that goes into a value may have to be any word.
        const std::optional<Range> range = rangeOf(entry.record);
        if (range || entry.record.dump().find('$') == std::string::npos) {
            names.push_back(replaceAll(pattern, "*", std::to_string(range ? range->low : 1)));
        }
    }
    return names;
}
