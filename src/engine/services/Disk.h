#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Files by their full paths. Nothing here throws. Resources are found by name, through `FileUtils`.
namespace Disk {

/// Whether `name` stays inside any folder that it is appended to: relative, and with no ".." part.
bool isContainedName(std::string_view name);
/// A contained name with no folder in it.
bool isPlainName(std::string_view name);

bool isFile(const std::string& path);
/// A file's or a folder's size and the time of its last change, in nanoseconds: whether it changed since they
/// were noted. A folder changes when a file comes or goes.
struct Stamp {
    int64_t size = 0;
    int64_t changed = 0;
    bool operator==(const Stamp&) const = default;
};
std::optional<Stamp> stampOf(const std::string& path);
/// The stamps of files and folders named relative to `folder`, in the order of `names`: the folder's path is
/// followed once for them all, not once each.
std::vector<std::optional<Stamp>> stampsOf(const std::string& folder,
                                           std::span<const std::string_view> names);
std::optional<std::string> read(const std::string& path);
/// The files below `folder`, at any depth, by their names relative to it, sorted.
std::vector<std::string> list(const std::string& folder);

/// Replaces the file in one move, so that a crash leaves the old content or the new. Only the user can read
/// it. Missing folders are made.
bool writeAtomically(const std::string& path, std::string_view content);
/// Renames a file, over any that is there. Missing folders are made.
bool move(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all that it holds. True when nothing is left.
bool remove(const std::string& path);
bool makeFolder(const std::string& path);
/// Makes a missing folder that only the user can enter; one that is there is left as it is.
bool makePrivateFolder(const std::string& path);

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// With no slash at its end.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Disk
