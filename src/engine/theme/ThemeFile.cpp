#include "engine/theme/ThemeTable.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/render/PaintingThreads.h"
#include "engine/services/Disk.h"

namespace {

/// More digits than a count of bytes or names in the notes has.
constexpr size_t kMostDigits = 12;

/// A count as the build wrote it; 0, which makes a place unknown, for anything else. A first start reads
/// a few thousand of them.
size_t countOf(std::string_view text) {
    if (text.empty() || text.size() > kMostDigits) return 0;
    size_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return 0;
        value = value * 10 + static_cast<size_t>(digit - '0');
    }
    return value;
}

/// The stamps of the noted files that one painting thread asks for at a time.
constexpr size_t kStampsAPart = 24;

/// A line "K<TAB>1|0<TAB>name<TAB>offset<TAB>length" of the notes, most of their lines, read without
/// splitting it into fields first; absent for any other line.
bool addKeyLine(std::string_view line, ThemeFile::Noted& file) {
    if (line.size() < 4 || line[0] != 'K' || line[1] != '\t' || (line[2] != '0' && line[2] != '1') ||
        line[3] != '\t')
        return false;
    const size_t nameEnd = line.find('\t', 4);
    const size_t offsetEnd = line.find('\t', nameEnd + 1);
    if (offsetEnd == line.npos || line.find('\t', offsetEnd + 1) != line.npos) return false;
    file.keys.push_back({line.substr(4, nameEnd - 4), line[2] == '1'});
    file.spans.push_back(
        {countOf(line.substr(nameEnd + 1, offsetEnd - nameEnd - 1)), countOf(line.substr(offsetEnd + 1))});
    return true;
}

}  // namespace

/// A strict reader of JSON that skips the values and gathers the names of the record's members and of theirs,
/// at a small part of the cost of a parse. It accepts only what the parse accepts and gives up on whatever it
/// is unsure of (an escape in a name, a number with an exponent or many digits, a repeated name, deep
/// nesting): the file is then parsed at once, which gives the same record and the same errors as ever.
class ThemeFile::Outliner {
public:
    Outliner(std::string_view text, bool withSections) : text_(text), withSections_(withSections) {}

    std::optional<std::vector<Outline>> outline() {
        std::vector<Outline> outline;
        skipSpace();
        if (!at('{') || !record(1, &outline, nullptr)) return {};
        skipSpace();
        if (at_ != text_.size()) return {};
        return outline;
    }

private:
    static constexpr int kDeepest = 64;
    static constexpr size_t kMostDigits = 15;
    enum class Kind : uint8_t { Record, Null, Other };

    bool at(char letter) const { return at_ < text_.size() && text_[at_] == letter; }
    uint8_t byte() const { return at_ < text_.size() ? static_cast<uint8_t>(text_[at_]) : 0; }

    void skipSpace() {
        while (at(' ') || at('\n') || at('\r') || at('\t')) ++at_;
    }

    /// The members of the record that starts here go into `outline`, or their names into `keys`.
    bool record(int depth, std::vector<Outline>* outline, std::vector<Key>* keys) {
        ++at_;
        if (depth > kDeepest) return false;
        // Records below the top are small: a list is quicker to search than a set is to fill.
        std::unordered_set<std::string_view> seenAtTop;
        std::vector<std::string_view> seen;
        skipSpace();
        if (at('}')) return ++at_, true;
        while (true) {
            skipSpace();
            const size_t start = at_ + 1;
            if (!at('"') || !string()) return false;
            const std::string_view name = text_.substr(start, at_ - 1 - start);
            const bool gathering = outline || keys;
            if (gathering &&
                (name.find('\\') != name.npos || !firstTime(name, outline ? &seenAtTop : nullptr, seen)))
                return false;
            skipSpace();
            if (!at(':')) return false;
            ++at_;
            skipSpace();
            Kind kind = Kind::Other;
            std::vector<Key> inner;
            const size_t valueStart = at_;
            if (!value(depth + 1, kind, outline && withSections_ ? &inner : nullptr)) return false;
            // A null member is left out of the record.
            if (outline && kind != Kind::Null) {
                outline->push_back(
                    {{name, kind == Kind::Record}, std::move(inner), valueStart, at_ - valueStart});
            } else if (keys && kind != Kind::Null) {
                keys->push_back({name, kind == Kind::Record});
            }
            skipSpace();
            if (at('}')) return ++at_, true;
            if (!at(',')) return false;
            ++at_;
        }
    }

    static bool firstTime(std::string_view name, std::unordered_set<std::string_view>* set,
                          std::vector<std::string_view>& list) {
        if (set) return set->insert(name).second;
        if (std::ranges::find(list, name) != list.end()) return false;
        list.push_back(name);
        return true;
    }

    bool list(int depth) {
        ++at_;
        if (depth > kDeepest) return false;
        skipSpace();
        if (at(']')) return ++at_, true;
        while (true) {
            skipSpace();
            Kind kind = Kind::Other;
            if (!value(depth + 1, kind, nullptr)) return false;
            skipSpace();
            if (at(']')) return ++at_, true;
            if (!at(',')) return false;
            ++at_;
        }
    }

    bool value(int depth, Kind& kind, std::vector<Key>* keys) {
        switch (byte()) {
            case '{': kind = Kind::Record; return record(depth, nullptr, keys);
            case '[': return list(depth);
            case '"': return string();
            case 't': return word("true");
            case 'f': return word("false");
            case 'n': kind = Kind::Null; return word("null");
            default: return number();
        }
    }

    bool word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    size_t digits() {
        const size_t start = at_;
        while (byte() >= '0' && byte() <= '9') ++at_;
        return at_ - start;
    }

    bool number() {
        if (at('-')) ++at_;
        if (at('0')) {
            ++at_;
        } else if (const size_t whole = digits(); whole == 0 || whole > kMostDigits) {
            return false;
        }
        if (at('.')) {
            ++at_;
            if (const size_t fraction = digits(); fraction == 0 || fraction > kMostDigits) return false;
        }
        return !at('e') && !at('E');
    }

    static bool isPlain(uint8_t letter) {
        return letter >= 0x20 && letter < 0x80 && letter != '"' && letter != '\\';
    }

    /// Past the closing quote, when the text up to it is well formed.
    bool string() {
        ++at_;
        while (true) {
            while (at_ < text_.size() && isPlain(static_cast<uint8_t>(text_[at_]))) ++at_;
            const uint8_t letter = byte();
            if (at_ >= text_.size() || letter < 0x20) return false;
            ++at_;
            if (letter == '"') return true;
            if (letter == '\\') {
                if (!escape()) return false;
            } else if (letter >= 0x80 && !restOfLetter(letter)) {
                return false;
            }
        }
    }

    bool escape() {
        const uint8_t letter = byte();
        ++at_;
        if (std::string_view("\"\\/bfnrt").find(static_cast<char>(letter)) != std::string_view::npos)
            return letter != 0;
        if (letter != 'u') return false;
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const uint8_t digit = byte();
            const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (value < 0) return false;
            code = code * 16 + value;
        }
        return code < 0xD800 || code > 0xDFFF;  // halves of a pair are left to the parse
    }

    /// The continuation bytes of a letter of UTF-8 that starts with `lead`; overlong forms and halves of a
    /// pair are not letters.
    bool restOfLetter(uint8_t lead) {
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        int count = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            count = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            count = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            count = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (int i = 0; i < count; ++i, ++at_) {
            const uint8_t next = byte();
            if (next < low || next > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        return true;
    }

    std::string_view text_;
    bool withSections_;
    size_t at_ = 0;
};

ThemeFile::Scanned ThemeFile::scan(const std::string& folder, const std::string& fileName,
                                   bool withSections) {
    Scanned scanned{Disk::read(folder + "/" + fileName).value_or("")};
    scanned.outline = Outliner(scanned.text, withSections).outline();
    // A short text moves with its letters.
    if (scanned.outline) scanned.names = keepNames(*scanned.outline);
    return scanned;
}

ThemeFile::ThemeFile(const std::string& folder, std::string fileName, bool withSections)
    : ThemeFile(fileName, scan(folder, fileName, withSections), withSections) {}

ThemeFile::ThemeFile(std::string fileName, Scanned scanned, bool withSections) : name("theme/" + fileName) {
    std::vector<Outline> outline;
    if (scanned.outline) {
        outline = std::move(*scanned.outline);
        names_ = std::move(scanned.names);
        std::call_once(reading_, [&] { text_ = std::move(scanned.text); });
    } else {
        std::call_once(reading_, [&] { text_ = std::move(scanned.text); });
        parse();
        const std::vector<Json::Member> members = record_.members();
        std::vector<std::vector<Json::Member>> sections;
        for (const auto& [key, value] : members) {
            outline.push_back({{key, value.isObject()}, {}});
            if (!withSections || !value.isObject()) continue;
            for (const auto& [inner, innerValue] : sections.emplace_back(value.members()))
                outline.back().members.push_back({inner, innerValue.isObject()});
        }
        names_ = keepNames(outline);
    }
    take(std::move(outline));
}

ThemeFile::ThemeFile(const std::string& folder, std::string fileName, Noted noted,
                     std::shared_ptr<const std::string> names)
    : name("theme/" + fileName),
      path_(folder + "/" + fileName),
      names_(std::move(names)),
      top_(std::move(noted.keys)),
      sections_(std::move(noted.sections)),
      spans_(std::move(noted.spans)) {}

std::shared_ptr<const std::string> ThemeFile::keepNames(std::vector<Outline>& outline) {
    size_t length = 0;
    for (const Outline& member : outline) {
        length += member.key.name.size();
        for (const Key& inner : member.members) length += inner.name.size();
    }
    auto names = std::make_shared<std::string>();
    names->reserve(length);
    const auto keep = [&names](std::string_view& name) {
        const size_t at = names->size();
        names->append(name);
        name = std::string_view(*names).substr(at, name.size());
    };
    for (Outline& member : outline) {
        keep(member.key.name);
        for (Key& inner : member.members) keep(inner.name);
    }
    return names;
}

void ThemeFile::take(std::vector<Outline> outline) {
    top_.reserve(outline.size());
    sections_.reserve(outline.size());
    spans_.reserve(outline.size());
    for (Outline& member : outline) {
        top_.push_back(member.key);
        sections_.push_back(std::move(member.members));
        spans_.push_back({member.offset, member.length});
    }
}

const std::string& ThemeFile::text() const {
    std::call_once(reading_, [this] { text_ = Disk::read(path_).value_or(""); });
    return text_;
}

ThemeFile::Notes ThemeFile::readNotes(const std::string& path, const std::string& folder) {
    Notes noted;
    std::optional<std::string> read = Disk::read(path);
    if (!read || !read->starts_with("theme names 4\n")) return noted;
    const auto text = std::make_shared<const std::string>(std::move(*read));
    noted.text = text;
    // The folders and files whose stamps are compared once the names are read, and whether each is a folder.
    std::vector<std::string_view> stamped;
    std::vector<std::pair<Disk::Stamp, bool>> wereStamped;
    bool folders = false;
    std::vector<std::string> files;
    Noted* file = nullptr;
    std::array<std::string_view, 5> fields;
    for (size_t start = 0; start < text->size();) {
        const size_t end = std::min(text->find('\n', start), text->size());
        const std::string_view line(text->data() + start, end - start);
        start = end + 1;
        if (file && addKeyLine(line, *file)) continue;
        size_t count = 0;
        for (size_t from = 0; count < fields.size();) {
            const size_t tab = std::min(line.find('\t', from), line.size());
            fields[count++] = line.substr(from, tab - from);
            if (tab == line.size()) break;
            from = tab + 1;
        }
        const auto stamp = [&](bool isFolder) {
            stamped.push_back(fields[1]);
            wereStamped.push_back(
                {{parseInt(fields[2]).value_or(-1), parseInt(fields[3]).value_or(-1)}, isFolder});
        };
        if (count == 4 && fields[0] == "D") {
            folders = true;
            stamp(true);
        } else if (count == 5 && fields[0] == "F") {
            files.emplace_back(fields[1]);
            stamp(false);
            file = &noted.outlines[fields[1]];
            // Room for all its names at once: a file's fresh memory costs more than reading its names.
            file->keys.reserve(countOf(fields[4]));
            file->spans.reserve(countOf(fields[4]));
        } else if (count == 2 && fields[0] == "X") {
            files.emplace_back(fields[1]);
            file = nullptr;
        } else if (count == 3 && file && !file->keys.empty() && fields[0] == "S") {
            file->sections.resize(file->keys.size());
            file->sections.back().push_back({fields[2], fields[1] == "1"});
        }
    }

    // What changed since is read as before: a file from its text, and every file while one came or went.
    // The stamps are asked for a part at a time, each part's following the folder's path once rather than
    // once for each, and the parts side by side on the painting threads: a hundred system calls before the
    // first frame.
    bool sameFiles = true;
    std::vector<std::optional<Disk::Stamp>> stamps(stamped.size());
    PaintingThreads::share((stamped.size() + kStampsAPart - 1) / kStampsAPart, [&](size_t part) {
        const size_t from = part * kStampsAPart;
        const std::span<const std::string_view> names =
            std::span(stamped).subspan(from, std::min(kStampsAPart, stamped.size() - from));
        std::ranges::move(Disk::stampsOf(folder, names), stamps.begin() + static_cast<ptrdiff_t>(from));
    });
    for (size_t i = 0; i < stamped.size(); ++i) {
        const auto& [stamp, isFolder] = wereStamped[i];
        if (stamps[i] == stamp) continue;
        if (isFolder) {
            sameFiles = false;
        } else {
            noted.outlines.erase(stamped[i]);
        }
    }
    if (folders && sameFiles) noted.files = std::move(files);
    return noted;
}

void ThemeFile::parse() const {
    std::call_once(parsing_, [this] {
        std::string error = "line 1: not a record";
        record_ = Json::parse(text(), &error);
        if (!record_.isObject()) throw Error(name + ": " + error);
        parsed_.store(true, std::memory_order_release);
    });
}

const Json& ThemeFile::record() const {
    parse();
    return record_;
}

Json ThemeFile::member(size_t index) const {
    const Span span = index < spans_.size() ? spans_[index] : Span{0, 0};
    if (span.length == 0 || parsed_.load(std::memory_order_acquire)) return record()[top_.at(index).name];
    const std::scoped_lock lock(parsingMembers_);
    members_.resize(top_.size());
    Json& member = members_[index];
    if (member.absent()) {
        const std::string& all = text();
        // A text that is not what was noted (a file changed meanwhile) is parsed whole, which names its
        // fault.
        if (span.offset + span.length <= all.size())
            member = Json::parse(std::string_view(all).substr(span.offset, span.length));
        if (member.absent()) return record()[top_[index].name];
        partlyParsed_.store(true, std::memory_order_release);
    }
    return member;
}

std::optional<std::string_view> ThemeFile::plainText(size_t index) const {
    const Span span = index < spans_.size() ? spans_[index] : Span{0, 0};
    const std::string& all = text();
    if (span.length < 2 || span.offset + span.length > all.size()) return {};
    const std::string_view value = std::string_view(all).substr(span.offset + 1, span.length - 2);
    if (all[span.offset] != '"' || all[span.offset + span.length - 1] != '"' ||
        value.find_first_of("\\\"") != value.npos)
        return {};
    return value;
}

const std::vector<ThemeFile::Key>& ThemeFile::keys(std::string_view section) const {
    static const std::vector<Key> none;
    if (section.empty()) return top_;
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (top_[i].name == section) return sections_[i];
    }
    return none;
}

std::string ThemeFile::place(std::string_view key, std::string_view section) const {
    const std::string& all = text();
    const auto after = [&all](std::string_view wanted, size_t from) {
        return std::min(all.find(fmt::format("\"{}\":", wanted), from), all.size());
    };
    const size_t offset = after(key, section.empty() ? 0 : after(section, 0));
    return fmt::format("{}:{}", name, 1 + std::count(all.begin(), all.begin() + offset, '\n'));
}
