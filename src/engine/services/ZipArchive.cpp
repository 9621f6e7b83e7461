/*
 * Unpacks a zip held in memory into a folder, one entry after another in the archive's order. An
 * entry's name and type are checked before its content is read; the content is then read whole and
 * only afterwards written. All entries draw on one allowance of unpacked bytes, and the first
 * failure throws, leaving the files already written in place.
 */
#include "engine/services/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>

#include "base/Error.h"
#include "engine/services/Disk.h"

namespace {

constexpr size_t kMaxUnpackedBytes = 1 << 30;
constexpr size_t kChunkBytes = 1 << 16;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads from `bytes` without copying them, so they must outlive it. Opening takes over
// the source only when it succeeds; after a failure the source must be freed here, and freeing
// null does nothing.
Archive open(std::string_view bytes) {
    zip_source_t* source =
        bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    if (archive) return archive;
    zip_source_free(source);
    throw Error("not a zip archive");
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Unix keeps the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, whose type is a
    // link, so it is refused. An entry from another system, or one without a type, passes as
    // plain.
    const mode_t type = system == ZIP_OPSYS_UNIX ? attributes >> 16 & S_IFMT : 0;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Reads to the very end, whatever size the entry claims: only there is the checksum compared.
std::string readEntry(zip_t* archive, zip_uint64_t index, size_t limit) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  &zip_fclose);
    if (!file) throw Error(zip_strerror(archive));
    std::string content;
    std::string chunk(kChunkBytes, '\0');
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) throw Error(zip_file_strerror(file.get()));
        content.append(chunk, 0, count);
        // Compared after each chunk, so the content outgrows the limit by one chunk at most.
        if (content.size() > limit) throw Error("the archive is too large");
    }
    return content;
}

}  // namespace

void unpackZip(std::string_view bytes, const std::string& folder) {
    const Archive archive = open(bytes);
    size_t room = kMaxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* storedName = zip_get_name(archive.get(), index, 0);
        const std::string name = storedName ? storedName : "";
        if (!Disk::isContainedName(name)) throw Error("an entry would leave the folder");
        if (!isFileOrFolder(archive.get(), index)) throw Error(name + " is not a plain file");
        if (name.ends_with('/')) continue;

        const std::string content = readEntry(archive.get(), index, room);
        // Cannot wrap below zero: `readEntry` throws before it returns more than `room`.
        room -= content.size();
        if (!Disk::writeAtomically(folder + '/' + name, content)) throw Error("cannot write " + name);
    }
}
