/*
 * Resolves a theme name to one finished record, looking among plain names first and then among
 * patterns with stars. `add` sorts records into those two groups and keeps their file, as entries
 * only point into what it holds. `find` lets `match` choose an entry and take the captures;
 * `resolve` and `inherit` then climb the chain of `like` and lay each record over its parent.
 * Captures travel up that chain, so a parent can choose and fill by what the child's stars stood
 * for.
 */
#include "engine/theme/ThemeTable.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Math.h"
#include "base/Text.h"

namespace {

// Past this depth `inherit` throws, while `match` takes a pattern without following its `like`, so
// that a circle ends in that error.
constexpr int kMaxLikeDepth = 16;
/// A table's slots at first.
constexpr size_t kFewestSlots = 16;

// Each star takes at least one character, the shortest run first, and a failed try takes its
// capture back. `item_*_*` on `item_a_b_c` gives `a` and `b_c`, as the last star must grow until
// the name is used up.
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
    // Unsigned, so it wraps on overflow and is never negative: `ab` gives 97 * 31 + 98 = 3105.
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

    // `pick` counts from 1; one beyond the captures gives an empty text.
    std::string_view picked() const {
        return pick >= 1 && pick <= std::ssize(texts) ? texts[pick - 1] : std::string_view();
    }

    bool inRange() const {
        const std::optional<int64_t> number = parseInt(picked());
        // An empty `number` compares less than any value, so a capture that is no number fails a
        // range.
        return !range || (number >= range->low && number <= range->high);
    }

    // A record is asked for the capture as a key, then for `*`. A list is indexed from the range's
    // low end and wraps: with range `10 13` and four elements, `12` takes index 2 and `14` index
    // 0.
    Json choose(const Json& value) const {
        if (value.isObject()) return value.has(picked()) ? value[picked()] : value["*"];
        if (!value.isArray()) return value;
        return value[floorMod(numberOf(picked()) - (range ? range->low : 0), value.size())];
    }

    // Only a text is filled, `$1` with the first capture; a list or record comes back with its
    // texts unfilled.
    Json fill(const Json& value) const {
        if (!value.isText() || texts.empty()) return value;
        std::string text = value.asText();
        if (text.find('$') == std::string::npos) return value;
        for (size_t i = 0; i < texts.size(); ++i)
            text = replaceAll(text, fmt::format("${}", i + 1), texts[i]);
        return text;
    }

    std::vector<std::string> texts;
    int pick = 1;
    std::optional<Range> range;
};

void ThemeTable::add(const Ref<ThemeFile>& file, std::string_view section) {
    // The section's name as the file holds it, which lasts as long as the file.
    std::string_view held;
    size_t sectionIndex = 0;
    const std::vector<ThemeFile::Key>& top = file->keys();
    for (size_t i = 0; !section.empty() && i < top.size(); ++i) {
        if (top[i].name == section) {
            held = top[i].name;
            sectionIndex = i;
        }
    }
    const std::vector<ThemeFile::Key>& keys = file->keys(section);
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& [name, isRecord] = keys[i];
        if (!isRecord) throw Error(fmt::format("{}: {} is not a record", file->place(name, section), name));
        // Under a section the index is the section's, as `recordOf` fetches that member and then
        // looks the name up in it.
        const Entry entry{name, file.get(), held, held.empty() ? i : sectionIndex, name.find('*')};
        if (entry.star == name.npos) {
            if (const auto [first, added] = names_.add(entry); !added) noteDuplicate(entry, *first);
        } else if (const auto at = std::ranges::lower_bound(patterns_, name, {}, &Entry::name);
                   at != patterns_.end() && at->name == name) {
            noteDuplicate(entry, *at);
        } else {
            patterns_.insert(at, entry);  // they are few
        }
    }
    files_.push_back(file);
}

void ThemeTable::Names::reserve(size_t count) {
    entries_.reserve(count);
    makeRoom(count);
}

// Keeps at least half the slots free, so that the search in `slotOf` meets a free one and ends.
// Nine names need 18 slots, so 16 grow to 32.
void ThemeTable::Names::makeRoom(size_t count) {
    size_t size = std::max<size_t>(slots_.size(), kFewestSlots);
    while (size < 2 * count) size *= 2;
    if (size == slots_.size()) return;
    // The mask changes with the size, so each name needs its slot found anew.
    slots_.assign(size, 0);
    for (size_t i = 0; i < entries_.size(); ++i)
        slots_[slotOf(entries_[i].name)] = static_cast<uint32_t>(i + 1);
}

// Gives the slot that holds the name, or else the free one where it belongs. The mask stands for a
// modulo only because the size is a power of two, and there must be slots already.
size_t ThemeTable::Names::slotOf(std::string_view name) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = std::hash<std::string_view>()(name) & mask;
    while (slots_[slot] != 0 && entries_[slots_[slot] - 1].name != name) slot = (slot + 1) & mask;
    return slot;
}

std::pair<const ThemeTable::Entry*, bool> ThemeTable::Names::add(const Entry& entry) {
    // Comes first, since growing would invalidate the reference taken next.
    makeRoom(entries_.size() + 1);
    uint32_t& slot = slots_[slotOf(entry.name)];
    if (slot != 0) return {&entries_[slot - 1], false};
    entries_.push_back(entry);
    slot = static_cast<uint32_t>(entries_.size());
    return {&entries_.back(), true};
}

const ThemeTable::Entry* ThemeTable::Names::find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const uint32_t slot = slots_[slotOf(name)];
    return slot != 0 ? &entries_[slot - 1] : nullptr;
}

std::vector<std::string_view> ThemeTable::Names::names() const {
    std::vector<std::string_view> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

void ThemeTable::noteDuplicate(const Entry& entry, const Entry& first) {
    duplicates_.push_back(fmt::format("{}: {} is also at {}", entry.file->place(entry.name, entry.section),
                                      entry.name, first.file->place(first.name, first.section)));
}

Json ThemeTable::recordOf(const Entry& entry) {
    const Json member = entry.file->member(entry.index);
    return entry.section.empty() ? member : member[entry.name];
}

// A plain name beats the patterns and leaves `captures` as the caller set it, which `inherit`
// relies on. Among fitting patterns the longest wins, and on equal length the first by name.
// `captures` then gets the texts alone, as `resolve` applies the record's `pick` and `range`
// itself.
const ThemeTable::Entry* ThemeTable::match(std::string_view name, Captures& captures, int depth) const {
    if (const Entry* exact = names_.find(name)) return exact;
    const Entry* best = nullptr;
    for (const Entry& entry : patterns_) {
        if (best && entry.name.size() <= best->name.size()) continue;
        if (!name.starts_with(entry.name.substr(0, entry.star))) continue;
        Captures found;
        if (!fits(entry.name, name, found.texts)) continue;
        const Json record = recordOf(entry);
        const Captures chosen = found.under(record);
        if (!chosen.inRange()) continue;
        // A pattern made like another family, as an item's icon is like its picture, holds only the members
        // whose likeness exists: a picture for an unknown item is missing, not a fault of the table.
        if (depth < kMaxLikeDepth && !hasLikeness(record, chosen, depth)) continue;
        best = &entry;
        captures = std::move(found);
    }
    return best;
}

bool ThemeTable::hasLikeness(const Json& record, const Captures& captures, int depth) const {
    const Json like = record["like"];
    // A fixed name is not looked up here, so that a wrong one still becomes an error in `inherit`.
    if (like.absent() || like.dump().find('$') == std::string::npos) return true;
    Captures parentCaptures = captures;
    return match(captures.fill(captures.choose(like)).asText(), parentCaptures, depth + 1) != nullptr;
}

Json ThemeTable::inherit(const Json& record, const Captures& captures, int depth) const {
    const Json like = record["like"];
    if (like.absent()) return Json::object();
    const std::string name = captures.fill(captures.choose(like)).asText();
    // The first `like` has depth 0, so 17 in a row are allowed and the next one throws.
    if (depth > kMaxLikeDepth) throw Error(name + " is like itself");
    Captures parentCaptures = captures;  // a plain name passes them on
    const Entry* parent = match(name, parentCaptures);
    if (!parent) throw Error("there is no " + name + " to be like");
    return resolve(recordOf(*parent), parentCaptures, depth + 1);
}

// The parent is finished first and the record's own members are laid over it, so the child wins. A
// parent under a plain name also takes over the child's `pick` and `range` where it has none.
Json ThemeTable::resolve(const Json& record, const Captures& outer, int depth) const {
    const Captures captures = outer.under(record);
    Json result = inherit(record, captures, depth);
    for (const auto& [key, value] : record.members()) {
        if (key == "like" || key == "range" || key == "pick") continue;
        if (chooses_ && key == "layers") {
            // Layers add up where other members replace: the parent's come first, then this
            // record's, each resolved with its own `like`.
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
    const Entry* entry = match(name, captures);
    if (!entry) return {};
    // For a pattern the key is the pattern, not the name asked for, as `place` has to find it in
    // the file.
    Found found{{}, entry->file, entry->name, entry->section};
    try {
        found.record = resolve(recordOf(*entry), captures, 0);
    } catch (const Error& error) {
        throw Error(found.place() + ": " + error.what());
    }
    return found;
}

// Plain names come sorted, then the samples in the order of the patterns. All stars of a pattern
// get the same number: `unit_*_*` with range `5 9` gives `unit_5_5`.
std::vector<std::string> ThemeTable::sampleNames() const {
    std::vector<std::string> names;
    for (const std::string_view name : names_.names()) names.emplace_back(name);
    std::ranges::sort(names);
    for (const Entry& entry : patterns_) {
        const std::string_view pattern = entry.name;
        const Json record = recordOf(entry);
        // Without a range, a capture that goes into a value may have to be any word.
        const std::optional<Range> range = rangeOf(record);
        if (range || record.dump().find('$') == std::string::npos) {
            names.push_back(replaceAll(pattern, "*", std::to_string(range ? range->low : 1)));
        }
    }
    return names;
}
