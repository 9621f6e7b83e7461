#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Json.h"

/// One file of the theme: a JSON record. Only the names of its members and of theirs are read at first; the
/// record is built when it is first needed, as most lookups need few of the files.
struct ThemeFile : Object {
    /// A member's name, and whether its value is a record. The name lies in a text that its file keeps.
    struct Key {
        std::string_view name;
        bool isRecord = false;
    };

    /// Where a member's value's text lies in the file, in bytes; a length of 0 where that is not known.
    struct Span {
        size_t offset = 0;
        size_t length = 0;
    };
    /// What the build noted of a file: its members, where their values lie, and the members of each, which
    /// only a file of styles notes. They are kept as they are read, each beside the others.
    struct Noted {
        std::vector<Key> keys;
        std::vector<Span> spans;
        std::vector<std::vector<Key>> sections;
    };

    struct Outline;
    /// A file's text and the outline of its names, where the quick reader was sure of them, which lie in
    /// `names`. Read on any thread, so that many files are read side by side.
    struct Scanned {
        std::string text;
        std::optional<std::vector<Outline>> outline;
        std::shared_ptr<const std::string> names;
    };
    static Scanned scan(const std::string& folder, const std::string& fileName, bool withSections);

    /// Throws, with file and line, when it is malformed. With `withSections`, the names of the members of
    /// each member are read too, for `keys(section)`.
    ThemeFile(const std::string& folder, std::string fileName, bool withSections = false);
    ThemeFile(std::string fileName, Scanned scanned, bool withSections);
    /// What the build noted of the files of `folder` (cmake/theme_names.py writes it): the outlines of the
    /// files whose size and time of change are still those noted, by file name, and, while no file has come
    /// or gone since, the names of all the files, sorted. The outlines' names lie in `text`.
    struct Notes {
        std::shared_ptr<const std::string> text;
        std::unordered_map<std::string_view, Noted> outlines;
        std::optional<std::vector<std::string>> files;
    };
    static Notes readNotes(const std::string& path, const std::string& folder);
    /// Known by an outline noted before, whose names lie in `names`: its text is read when first needed.
    ThemeFile(const std::string& folder, std::string fileName, Noted noted,
              std::shared_ptr<const std::string> names);
    /// "file:line" of a key; of the first one after the key `section`, when that is given.
    std::string place(std::string_view key, std::string_view section = {}) const;
    /// The members of the record, or those of its member `section` when read with sections, in the order of
    /// the file.
    const std::vector<Key>& keys(std::string_view section = {}) const;
    const Json& record() const;
    /// The value of the record's member `keys()[index]`. Where the place of its text is known, only that
    /// text is parsed, once.
    Json member(size_t index) const;
    /// The text of the member `keys()[index]` where it is a text without escapes at a known place, read
    /// there without parsing.
    std::optional<std::string_view> plainText(size_t index) const;
    /// Whether the record, or a member of it, has been parsed.
    bool isParsed() const {
        return parsed_.load(std::memory_order_acquire) || partlyParsed_.load(std::memory_order_acquire);
    }
    const std::string& text() const;

    std::string name;

    struct Outline {
        Key key;
        std::vector<Key> members;
        /// Where the value's text lies in the file, in bytes; a length of 0 where that is not known.
        size_t offset = 0;
        size_t length = 0;
    };

private:
    class Outliner;

    void take(std::vector<Outline> outline);
    /// Copies the outline's names into a text of their own, which is given, as they lie in one that will not
    /// last.
    static std::shared_ptr<const std::string> keepNames(std::vector<Outline>& outline);
    void parse() const;

    std::string path_;
    /// Where the names of its keys lie, when not in its own text.
    std::shared_ptr<const std::string> names_;
    mutable std::once_flag reading_;
    mutable std::string text_;
    std::vector<Key> top_;
    /// The members of each member, beside `top_` as far as the last whose members were read.
    std::vector<std::vector<Key>> sections_;
    std::vector<Span> spans_;
    mutable std::once_flag parsing_;
    mutable std::atomic<bool> parsed_ = false;
    mutable Json record_;
    mutable std::atomic<bool> partlyParsed_ = false;
    mutable std::mutex parsingMembers_;
    mutable std::vector<Json> members_;
};

/// Records under names and patterns, gathered from many files. res/theme/README.md has the rules.
class ThemeTable {
public:
    /// A record with its `like` merged in, its choices made and its captures filled in.
    struct Found {
        Json record;
        const ThemeFile* file;
        std::string_view key;
        std::string_view section;

        std::string place() const { return file->place(key, section); }
    };

    /// With `chooses`, a value that is a list or a record stands for the one element that a capture picks.
    explicit ThemeTable(bool chooses = false) : chooses_(chooses) {}

    /// Adds the file's records, or those under its key `section`. Of two with one name the first holds.
    void add(const Ref<ThemeFile>& file, std::string_view section = {});
    /// Makes room for this many names at once.
    void reserve(size_t names) { names_.reserve(names); }
    /// Throws, with file and line, when a `like` names nothing or leads in a circle. A name that fits a
    /// pattern whose `like` takes a capture is not found when that names nothing.
    std::optional<Found> find(std::string_view name) const;
    /// Each name, and one that fits each pattern for which a number will do.
    std::vector<std::string> sampleNames() const;
    /// A message for each name that was added twice.
    const std::vector<std::string>& duplicates() const { return duplicates_; }

private:
    struct Captures;
    /// Its texts are those of its file, which the table keeps.
    struct Entry {
        std::string_view name;
        const ThemeFile* file = nullptr;
        std::string_view section;
        /// Among the keys of its file: its own, or its section's.
        size_t index = 0;
        /// Where a pattern's first star is.
        size_t star = std::string_view::npos;
    };
    /// Entries by their names: the entries side by side, and an array of slots that holds their places. A
    /// first start adds a thousand names, which a table of nodes would each allocate, and whose memory it
    /// meets fresh: slots of whole entries, half of them free, would take twice the pages.
    class Names {
    public:
        void reserve(size_t count);
        /// The entry that holds the name, which is `entry` unless another held it first, and whether it was
        /// added. It lasts until the next name is added.
        std::pair<const Entry*, bool> add(const Entry& entry);
        const Entry* find(std::string_view name) const;
        /// In the order added.
        std::vector<std::string_view> names() const;

    private:
        void makeRoom(size_t count);
        size_t slotOf(std::string_view name) const;

        std::vector<Entry> entries_;
        /// A power of two of them, at most half taken: 1 and more for `entries_[slot - 1]`, 0 for none.
        std::vector<uint32_t> slots_;
    };

    /// Parses the entry's file, or only the entry's text of it, when it is first read.
    static Json recordOf(const Entry& entry);
    void noteDuplicate(const Entry& entry, const Entry& first);

    const Entry* match(std::string_view name, Captures& captures, int depth = 0) const;
    /// Whether what a pattern's record is `like`, with the captures put in, exists.
    bool hasLikeness(const Json& record, const Captures& captures, int depth) const;
    Json resolve(const Json& record, const Captures& captures, int depth) const;
    Json inherit(const Json& record, const Captures& captures, int depth) const;

    bool chooses_;
    std::vector<Ref<ThemeFile>> files_;
    Names names_;
    /// Sorted by name.
    std::vector<Entry> patterns_;
    std::vector<std::string> duplicates_;
};
