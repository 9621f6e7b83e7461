#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/services/Disk.h"

/// Finds resources by name ("layouts/reward/daySign.xml") on the search path, and knows the user's data
/// folder. A name that is absolute or has a ".." part is never found. Folders are given with no slash at
/// their end.
class FileUtils : public Object {
public:
    static FileUtils& getInstance();

    /// The folder of the running program.
    static std::string programFolder();
    /// The resources that came with the program: at first the only search path.
    static std::string shippedFolder();
    /// Where this system keeps a user's data for this program.
    static std::string standardDataFolder();

    FileUtils();

    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    /// Puts `folder` before all others, or moves it there.
    void addSearchPathInFront(const std::string& folder);
    void removeSearchPath(const std::string& folder);

    /// The full path of the first file of that name.
    std::optional<std::string> resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return resolve(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;
    /// Absent when the file is missing. One that is malformed is also reported as an error, with its line.
    Json readJson(std::string_view name) const;
    /// The names, `folder` included, of the files below `folder` on any search path that end in `suffix`.
    /// Sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view suffix = {}) const;

    /// Where preferences, updates and the log go. Until one is set it is a temporary folder that ends with
    /// the client, so that a test never touches the user's own.
    const std::string& dataFolder();
    /// False when the folder cannot be made.
    bool setDataFolder(const std::string& folder);
    /// The full path of `name` in the data folder, for `Disk`.
    std::string dataPath(std::string_view name);

private:
    std::vector<std::string> searchPaths_;
    std::string dataFolder_;
    std::optional<Disk::TemporaryFolder> temporaryData_;
};
