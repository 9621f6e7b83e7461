#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "engine/render/Picture.h"

/// The look, from the files of res/theme/. A picture file of the name asked for on the search path wins over
/// the theme's recipe.
class Theme : public Object {
public:
    static Theme& getInstance();

    /// The shipped theme. Its files are read once for the process.
    Theme();
    /// Throws, with file and line, when a file is malformed. With `notedNames`, the names that the build
    /// noted of the files stand in for the files that have not changed since.
    explicit Theme(const std::string& folder, const std::string& notedNames = {});
    ~Theme() override;

    /// Null when neither a file nor the theme has that name.
    const Picture* findPicture(std::string_view name);
    bool hasPicture(std::string_view name) { return findPicture(name) != nullptr; }
    /// For a picture that is to be shown: an unknown name is reported as an error and gives null.
    const Picture* picture(std::string_view name);
    /// Calls back in a later step, with null when there is no such picture.
    void loadPictureLater(std::string name, Callback<void(const Picture*)> loaded);

    /// Pictures are found by their own names, so unloading a sprite sheet never loses one.
    void loadSpriteSheet(std::string_view name) { sheets_.emplace(name); }
    void unloadSpriteSheet(std::string_view name) { sheets_.erase(std::string(name)); }
    bool isSpriteSheetLoaded(std::string_view name) const { return sheets_.contains(std::string(name)); }

    /// The layout attributes that `<element style="name">` stands for, as a record of texts; absent when the
    /// theme has no such style. The style "default" applies to every element of its kind.
    Json style(std::string_view element, std::string_view name) const;
    /// "#rrggbb", "#rrggbbaa" or a name of the palette, which "/40" makes 40% opaque. Throws for anything
    /// else.
    Color color(std::string_view text) const;
    std::optional<Color> findColor(std::string_view text) const;
    /// The record that describes an animation file; absent when the theme lacks it.
    Json animation(std::string_view name) const;

    /// Reads every recipe, style and animation, and gives what is wrong with them, with file and line.
    std::vector<std::string> findFaults() const;
    /// How many of the theme's files have been parsed; the others are known only by the names they hold.
    int parsedFiles() const;

private:
    struct Files;
    struct Loaded {
        Picture picture;
        Ref<Artwork> artwork;
    };
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    std::optional<Loaded> load(std::string_view name) const;

    std::shared_ptr<const Files> files_;
    ByName<Loaded> pictures_;
    mutable ByName<ByName<Json>> styles_;
    std::set<std::string> sheets_;
};
