/*
 * Packs patches into zip archives in memory and hands them out by path. Publishing adds an entry
 * to the list and stores two files under the version's name; serving answers "project.txt" with
 * the list and other paths from the stored files, so a published patch can be fetched at once.
 */
#include "sandbox/web/UpdateService.h"

#include <zip.h>

#include "base/Error.h"

namespace sandbox {
namespace {

constexpr const char* kPackageName = "patch.zip";

}  // namespace

std::string zipped(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_source_keep(buffer.get());  // closing the archive would free it
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [path, content] : files) {
        // The source borrows the content without a copy, so `files` has to stay alive until the
        // archive is closed.
        zip_file_add(archive, path.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    zip_stat_t facts;
    // Closing is what writes the archive, so its size can be asked, and the buffer opened for
    // reading, only afterwards.
    if (zip_close(archive) != 0 || zip_source_stat(buffer.get(), &facts) != 0 ||
        zip_source_open(buffer.get()) != 0) {
        throw Error("cannot pack a patch");
    }
    std::string bytes(facts.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

void UpdateService::publish(const Patch& patch) {
    Json entry = Json::object({{"version", patch.version}, {"assets", Json::object({{kPackageName, 1}})}});
    if (!patch.targetVersion.empty()) entry.set("targetVersion", patch.targetVersion);
    list_.push(entry);
    files_[patch.version + "/version.txt"] = patch.version;
    files_[patch.version + "/" + kPackageName] = zipped(patch.files);
}

WebResponse UpdateService::serve(const std::string& path) const {
    if (path == "project.txt") return WebResponse::json(list_);
    const auto file = files_.find(path);
    if (file == files_.end()) return WebResponse::failure(404);
    return {.body = file->second, .contentType = "application/octet-stream"};
}

}  // namespace sandbox
