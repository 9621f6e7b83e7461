/*
 * Reads JSON files and replaces files in one step, reporting failure by exceptions. `replaceFile`
 * writes a neighbour of the target, forces it to disk and renames it over the target, so a reader
 * finds either the old content or the new, not a part. The folder is synced last, once the rename
 * is done.
 */
#include "sandbox/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/Error.h"

namespace fs = std::filesystem;

namespace sandbox {
namespace {

// `write` may take only part of the content, so the rest is offered again until nothing is left.
bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written <= 0) return false;
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Makes a rename in `folder` last through a power cut.
void syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

Json readJson(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read " + path);
    std::string text(fs::file_size(path), '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));

    std::string error;
    Json content = Json::parse(text, &error);
    if (content.absent()) throw Error(path + ": " + error);
    return content;
}

bool fileExists(const std::string& path) {
    return fs::exists(path);
}

void replaceFile(const std::string& path, std::string_view content) {
    const std::string partial = path + ".partial";
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder);
    // Made afresh, so that one left by an older writer lends it no looser permissions.
    ::unlink(partial.c_str());
    const int file = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) throw Error("cannot write " + partial);
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    const bool written = writeAll(file, content) && ::fsync(file) == 0;
    // `close` stands first, so that the handle is released after a failed write too.
    if (::close(file) != 0 || !written) {
        ::unlink(partial.c_str());
        throw Error("cannot write " + partial);
    }
    fs::rename(partial, path);
    syncFolder(folder);
}

std::vector<JsonFile> readJsonFolder(const std::string& folder) {
    std::vector<JsonFile> files;
    // The set sorts the paths, as a directory is listed in no fixed order.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (path.extension() == ".json") files.push_back({path.stem(), readJson(path)});
    }
    return files;
}

std::string programDir() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace sandbox
