/*
 * Turns a folder of JSON theme files into tables by name and answers lookups of pictures, styles,
 * colours and animations from them. Constructing Files does the reading: the texts are scanned by
 * a few threads, then each file is sorted into a table by the prefix of its name. From then on
 * Files is const, and default-constructed themes share one. Each Theme adds its own caches of
 * pictures and styles, filled as names are first asked for. Palette faults throw while Files is
 * built, whereas a faulty recipe throws when its picture is loaded.
 */
#include "engine/theme/Theme.h"

#include <algorithm>
#include <charconv>
#include <future>
#include <thread>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/services/Disk.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/theme/RecipeArtwork.h"
#include "engine/theme/ThemeTable.h"

namespace {

// Artwork of a decoded picture file. The size it gives for painting elsewhere is capped at the
// bitmap's own on each side: a 100 by 50 bitmap asked for 200 by 40 gives 100 by 40.
class FileArtwork : public Artwork {
public:
    explicit FileArtwork(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
    // Has to be called here and not left to the base destructor, which runs when bitmap_ and this
    // class's paint() are already gone.
    ~FileArtwork() override { endPaintingAhead(); }

protected:
    Bitmap paint(int width, int height) const override { return bitmap_.shrunk(width, height); }
    std::optional<Size> paintsElsewhere(int width, int height) const override {
        return Size{std::min(width, bitmap_.width), std::min(height, bitmap_.height)};
    }

private:
    Bitmap bitmap_;
};

std::optional<Color> hexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end of the text, so "#12345g" is refused although its first five
    // digits are read. Eight digits at most fit the 32 bits, so the value cannot overflow.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    return text.size() == 7 ? Color::rgb(value)
                            : Color::rgb(value >> 8).withAlpha(static_cast<uint8_t>(value));
}

/// Threads that share the reading of the theme's files; more would cost more to start than they save.
constexpr size_t kMostReaders = 4;

}  // namespace

struct Theme::Files {
    /// With `notedNames`, the files named there as they are now are read only when they are first needed.
    explicit Files(std::string themeFolder, const std::string& notedNames = {})
        : folder(std::move(themeFolder)) {
        ThemeFile::Notes notes =
            notedNames.empty() ? ThemeFile::Notes() : ThemeFile::readNotes(notedNames, folder);
        // The noted list of files is present only when the noted folders are unchanged; otherwise
        // the folder is listed afresh. Outlines of unchanged files are used in either case.
        std::vector<std::string> names = notes.files ? std::move(*notes.files) : Disk::list(folder);
        std::erase_if(names, [](const std::string& name) { return !name.ends_with(".json"); });
        std::unordered_map<std::string_view, ThemeFile::Noted>& noted = notes.outlines;
        std::vector<std::string> unknown;
        // Keeps the order of names, which the walk with `next` below relies on to pair each
        // scanned text with its file.
        for (const std::string& name : names) {
            if (!noted.contains(name)) unknown.push_back(name);
        }
        // Reading the files is most of what a first open spends on the theme, so a few threads share it.
        const size_t readers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostReaders);
        // Sized before any thread starts and never resized, so each reader can write its own
        // elements without a lock.
        std::vector<ThemeFile::Scanned> scanned(unknown.size());
        // Declared after what the readers refer to: if a get() below throws, these futures are
        // destroyed first and wait for the threads still running.
        std::vector<std::future<void>> reading;
        for (size_t reader = 0; reader < std::min(readers, unknown.size()); ++reader) {
            // The first part is read here as it is waited for, and so is any for which no thread can be had.
            const std::launch policy =
                reader == 0 ? std::launch::deferred : std::launch::async | std::launch::deferred;
            reading.push_back(std::async(policy, [&, reader] {
                // Readers take every readers-th file: with 4 readers and 10 files, reader 1 takes
                // 1, 5 and 9. With fewer files than readers, each started reader takes just one.
                for (size_t i = reader; i < unknown.size(); i += readers)
                    scanned[i] = ThemeFile::scan(folder, unknown[i], isStyles(unknown[i]));
            }));
        }
        for (std::future<void>& part : reading) part.get();
        // The files are made here, where they stay, in the order of their names.
        auto next = scanned.begin();
        size_t pictureNames = 0;
        for (const std::string& name : names) {
            const auto known = noted.find(name);
            // A noted file's keys are views into the text of the notes, so it is handed shared
            // ownership of that text.
            all.push_back(known != noted.end()
                              ? make<ThemeFile>(folder, name, std::move(known->second), notes.text)
                              : make<ThemeFile>(name, std::move(*next++), isStyles(name)));
            if (name.starts_with("pictures")) pictureNames += all.back()->keys().size();
        }
        pictures.reserve(pictureNames);
        // A second pass, because the room for pictures is known only once every file has been
        // counted. names and all run in parallel here.
        for (size_t i = 0; i < names.size(); ++i) add(names[i], all[i]);
    }

    static bool isStyles(std::string_view name) { return name.starts_with("styles"); }

    // A file with none of these prefixes stays in `all` but enters no table.
    void add(std::string_view name, const Ref<ThemeFile>& file) {
        if (name.starts_with("pictures")) {
            pictures.add(file);
        } else if (name.starts_with("animations")) {
            animations.add(file);
        } else if (name.starts_with("styles")) {
            // The top names of a styles file are elements and the names within them are styles.
            // Several files may add to the same element's table.
            for (const ThemeFile::Key& element : file->keys())
                styles[std::string(element.name)].add(file, element.name);
        } else if (name.starts_with("palette")) {
            addPalette(*file);
        }
    }

    void addPalette(const ThemeFile& file) {
        const std::vector<ThemeFile::Key>& keys = file.keys();
        palette.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            // A colour is a plain text, read where it lies in the file rather than parsed with the others.
            const std::optional<std::string_view> plain = file.plainText(i);
            // Kept in a variable of its own because `text` below is only a view and would
            // otherwise outlive the letters it points at.
            const std::string parsed = plain ? std::string() : file.member(i).asText();
            const std::string_view text = plain ? *plain : parsed;
            const std::optional<Color> color = hexColor(text);
            if (!color) throw Error(fmt::format("{}: not a colour: {}", file.place(keys[i].name), text));
            // A colour named again in a later file replaces the earlier one.
            palette[std::string(keys[i].name)] = *color;
        }
    }

    std::string folder;
    std::vector<Ref<ThemeFile>> all;
    ByName<Color> palette;
    ThemeTable pictures{true};
    ThemeTable animations;
    ByName<ThemeTable> styles;
};

Theme& Theme::getInstance() {
    return appInstance<Theme>();
}

Theme::Theme() {
    // The first screen's texts follow its pictures: the faces open while the theme's names are read.
    Font::openAhead();
    // Built by the first default-constructed Theme. If that throws, the static stays uninitialised
    // and the next one tries again.
    static const auto shipped = std::make_shared<const Files>(
        FileUtils::shippedFolder() + "/theme", FileUtils::programFolder() + "/theme-names.txt");
    files_ = shipped;
}

Theme::Theme(const std::string& folder, const std::string& notedNames)
    : files_(std::make_shared<const Files>(folder, notedNames)) {}

Theme::~Theme() = default;

// The recipe is read even when a picture file will replace it, because the file's picture takes
// over the recipe's slice; its size comes from the bitmap. A fault in the recipe therefore throws
// whether or not such a file exists.
std::optional<Theme::Loaded> Theme::load(std::string_view name) const {
    std::optional<Loaded> loaded;
    if (const auto found = files_->pictures.find(name)) {
        try {
            const Recipe recipe = Recipe::read(found->record, *this, files_->folder);
            // A recipe without layers gives a picture with size and slice but null artwork.
            loaded = {{recipe.size, recipe.slice},
                      recipe.layers.empty() ? nullptr : make<RecipeArtwork>(recipe)};
        } catch (const Error& error) {
            throw Error(found->place() + ": " + error.what());
        }
    }
    if (const auto bytes = FileUtils::getInstance().read(name)) {
        Bitmap bitmap = Bitmap::decode(*bytes);
        // A file that decodes to nothing leaves the recipe's picture standing, or no picture if
        // there is no recipe.
        if (bitmap.empty()) return loaded;
        // Takes the size before the next line moves the bitmap away.
        const Picture picture{{bitmap.width, bitmap.height}, loaded ? loaded->picture.slice : Insets{}};
        loaded = {picture, make<FileArtwork>(std::move(bitmap))};
    }
    return loaded;
}

// The pointers handed out stay valid as more pictures are loaded, since a growing unordered_map
// does not move its elements. Misses are not remembered, so an unknown name is searched for anew
// each time.
const Picture* Theme::findPicture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return &known->second.picture;
    std::optional<Loaded> loaded = load(name);
    if (!loaded) return nullptr;
    // The picture holds a bare pointer; the Ref beside it in the same map entry keeps the artwork
    // alive.
    loaded->picture.artwork = loaded->artwork.get();
    return &pictures_.emplace(name, std::move(*loaded)).first->second.picture;
}

const Picture* Theme::picture(std::string_view name) {
    const Picture* found = findPicture(name);
    if (!found) reportError(fmt::format("unknown picture \"{}\"", name));
    return found;
}

void Theme::loadPictureLater(std::string name, Callback<void(const Picture*)> loaded) {
    // The lambda owns the name, as this call has returned by the time the step runs. The lookup
    // itself also waits for that step.
    Runtime::current().defer(guarded([this, name = std::move(name), loaded] { loaded(findPicture(name)); }));
}

Json Theme::style(std::string_view element, std::string_view name) const {
    const auto table = files_->styles.find(element == "rich" ? "text" : element);
    if (table == files_->styles.end()) return {};
    // Keyed by the table's name, so "rich" and "text" share their cached styles.
    ByName<Json>& known = styles_[table->first];
    if (const auto found = known.find(name); found != known.end()) return found->second;

    Json attributes;
    if (const auto found = table->second.find(name)) {
        attributes = Json::object();
        for (const auto& [key, value] : found->record.members()) {
            attributes.set(key, value.isBool() ? value.dump() : value.asText());
        }
    }
    // A missing style is cached too, as an absent record, and is not searched for again.
    return known[std::string(name)] = attributes;
}

std::optional<Color> Theme::findColor(std::string_view text) const {
    const size_t slash = text.find('/');
    const auto named = files_->palette.find(text.substr(0, slash));
    // Palette names go first, and only they take a percentage: "#112233/40" is no palette name and
    // fails as a hex colour.
    if (named == files_->palette.end()) return hexColor(text);
    if (slash == text.npos) return named->second;
    const std::optional<int64_t> percent = parseInt(text.substr(slash + 1));
    // An empty optional compares less than any number, so a percentage that cannot be read is
    // refused here just like 120.
    if (!(percent >= 0 && percent <= 100)) return {};
    // Scales the colour's own alpha, rounding down: 40 percent of 255 gives 102, and of 128 gives
    // 51.
    return named->second.withAlpha(static_cast<uint8_t>(named->second.a * *percent / 100));
}

Color Theme::color(std::string_view text) const {
    const std::optional<Color> found = findColor(text);
    if (!found) throw Error(fmt::format("not a colour: \"{}\"", text));
    return *found;
}

Json Theme::animation(std::string_view name) const {
    const auto found = files_->animations.find(name);
    return found ? found->record : Json();
}

int Theme::parsedFiles() const {
    return static_cast<int>(
        std::ranges::count_if(files_->all, [](const auto& file) { return file->isParsed(); }));
}

std::vector<std::string> Theme::findFaults() const {
    std::vector<std::string> faults;
    const auto check = [&faults](const ThemeTable& table, auto read) {
        faults.insert(faults.end(), table.duplicates().begin(), table.duplicates().end());
        for (const std::string& name : table.sampleNames()) {
            try {
                // The result is dropped; only a thrown Error counts. It is caught for each name,
                // so one fault does not hide those of later names.
                read(name);
            } catch (const Error& error) {
                faults.emplace_back(error.what());
            }
        }
    };
    // Calls load() rather than findPicture(), so pictures already cached are checked again and the
    // checked ones are not kept.
    check(files_->pictures, [this](std::string_view name) { load(name); });
    check(files_->animations, [this](std::string_view name) { animation(name); });
    for (const auto& element : files_->styles) {
        check(element.second, [&](std::string_view name) { style(element.first, name); });
    }
    return faults;
}
