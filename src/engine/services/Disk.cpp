/*
 * Wraps file system calls so that failure comes back as false or an empty optional. Writing goes
 * through a temporary file beside the target, which is synced, closed and then renamed over it;
 * `move` and `writeAtomically` first make the missing parent folders. The name checks look at the
 * text alone and never touch the disk, so callers apply them before joining a name to a folder.
 */
#include "engine/services/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/Error.h"
#include "base/Text.h"

namespace fs = std::filesystem;

namespace Disk {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// A bare file name has no parent, which counts as success: there is nothing to make.
bool makeParentOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() || makeFolder(parent);
}

// One `write` may take only part of the content, so the rest is offered again until none is left.
// The sync comes last, so that the bytes are handed to the disk before the caller renames the
// file.
bool writeThrough(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return fsync(descriptor) == 0;
}

}  // namespace

bool isContainedName(std::string_view name) {
    // A backslash or a colon would be a separator or a drive on another system.
    constexpr std::string_view kForbidden("\\:\0", 3);
    // The explicit length 3 keeps the zero byte in the set; without it the text would end after
    // the colon.
    if (name.empty() || name.front() == '/' || name.find_first_of(kForbidden) != std::string_view::npos)
        return false;
    // The cheap search spares most names the split. Only a whole part counts: "a..b/c" is
    // accepted, "a/../c" is not.
    return name.find("..") == std::string_view::npos || std::ranges::count(stringSplit(name, "/"), "..") == 0;
}

bool isPlainName(std::string_view name) {
    return isContainedName(name) && name != "." && name.find('/') == std::string_view::npos;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The size is taken first, and a path that has none, such as a missing file, is not opened. If the
// file shrinks before it is read, the short read gives nothing rather than content padded with
// zeros.
std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

namespace {

Stamp stampFrom(const struct stat& status) {
    // Seconds are widened to 64 bits before they are multiplied: 2 s and 5 ns become
    // 2,000,000,005.
    return {status.st_size, int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

}  // namespace

std::optional<Stamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return stampFrom(status);
}

// A name that cannot be examined leaves its own entry empty, so results still match `names` by
// index. If the folder itself cannot be opened, every entry is empty.
std::vector<std::optional<Stamp>> stampsOf(const std::string& folder,
                                           std::span<const std::string_view> names) {
    std::vector<std::optional<Stamp>> stamps(names.size());
    const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return stamps;
    std::string name;
    for (size_t i = 0; i < names.size(); ++i) {
        // The views need not end in a zero byte, which the system call requires; one string is
        // reused to save allocations.
        name.assign(names[i]);
        struct stat status {};
        if (::fstatat(opened, name.c_str(), &status, 0) == 0) stamps[i] = stampFrom(status);
    }
    ::close(opened);
    return stamps;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Each entry's path is the folder's followed by the relative name, and its kind came with the listing:
    // the theme's first read lists a hundred files, and asking for each one's kind again would cost more.
    const size_t start = (fs::path(folder) / "").native().size();
    // A missing folder sets the error at once and gives an empty list. An error on the way ends
    // the walk, and the names found so far are returned.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kindError;
        if (entry->is_regular_file(kindError)) names.push_back(entry->path().native().substr(start));
    }
    std::ranges::sort(names);
    return names;
}

bool writeAtomically(const std::string& path, std::string_view content) {
    if (!makeParentOf(path)) return false;
    // In the same folder as the target, because a rename cannot cross file systems. `mkstemp`
    // fills in the X's and creates the file for the user alone.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    const bool written = writeThrough(descriptor, content);
    // `close` stands first so that the descriptor is closed even when writing failed. Any failure,
    // the rename's included, falls through to removing the temporary file.
    if (close(descriptor) == 0 && written && move(temporary, path)) return true;
    remove(temporary);
    return false;
}

bool move(const std::string& from, const std::string& to) {
    return makeParentOf(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    // The return value is ignored because it is false for a folder that already exists; only the
    // error tells of failure.
    fs::create_directories(path, error);
    return !error;
}

bool makePrivateFolder(const std::string& path) {
    fs::path folder(path);
    if (!folder.has_filename()) folder = folder.parent_path();  // a trailing slash
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && !makeFolder(parent)) return false;
    // `mkdir` sets the permissions as it creates, so the folder is never open to others even
    // briefly. Only the last folder is private; parents get the usual permissions.
    if (::mkdir(folder.c_str(), S_IRWXU) == 0) return true;
    std::error_code error;
    return errno == EEXIST && fs::is_directory(folder, error);
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "cloudmarch-XXXXXX") {
    // `mkdtemp` writes the chosen name over the X's in `path_`.
    if (!mkdtemp(path_.data())) throw Error("cannot make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    remove(path_);
}

}  // namespace Disk
