#include "sandbox/Files.h"

#include <filesystem>
#include <fstream>

#include "base/Error.h"

namespace fs = std::filesystem;

namespace sandbox {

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
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(partial, std::ios::binary);
    fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write);
    file << content;
    file.close();
    if (!file) throw Error("cannot write " + partial);
    fs::rename(partial, path);
}

std::vector<JsonFile> readJsonFolder(const std::string& folder) {
    std::vector<JsonFile> files;
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (path.extension() == ".json") files.push_back({path.stem(), readJson(path)});
    }
    return files;
}

std::string programDir() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace sandbox
