/*
 * Maps a font file into memory and looks up letter widths in its tables. The constructor maps the
 * file and `read` checks the tables once; any failure leaves `groups_` at zero, which `advance`
 * takes as having no answer. Otherwise `advance` gets the letter's glyph from `glyphOf` and reads
 * that glyph's width. Nothing is written after construction.
 */
#include "engine/text/FaceMetrics.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Packs the letters in the order in which a big-endian number is read from the file: "head" is
// 0x68656164.
constexpr uint32_t tagOf(std::string_view name) {
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 |
           uint32_t(uint8_t(name[2])) << 8 | uint8_t(name[3]);
}

constexpr uint16_t kWindows = 3;
constexpr uint16_t kWindowsFullCodes = 10;
constexpr uint16_t kUnicode = 0;
constexpr uint16_t kUnicodeFullCodes = 4;
constexpr uint16_t kGroupsFormat = 12;
constexpr size_t kGroupSize = 12;

}  // namespace

FaceMetrics::FaceMetrics(const char* file, int index) {
    const int descriptor = ::open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
        // The mapping stays valid after the descriptor is closed. An empty file is passed over,
        // since a length of zero cannot be mapped.
        void* mapped = ::mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapped != MAP_FAILED) {
            bytes_ = static_cast<const uint8_t*>(mapped);
            size_ = size_t(status.st_size);
        }
    }
    ::close(descriptor);
    if (bytes_) read(index);
}

FaceMetrics::~FaceMetrics() {
    if (bytes_) ::munmap(const_cast<uint8_t*>(bytes_), size_);
}

void FaceMetrics::read(int index) {
    // Big-endian numbers at `at`, or zero past the end of the file.
    const auto u16 = [this](size_t at) -> uint32_t {
        return at + 2 <= size_ ? uint32_t(bytes_[at]) << 8 | bytes_[at + 1] : 0;
    };
    const auto u32 = [&](size_t at) -> uint32_t { return at + 4 <= size_ ? u16(at) << 16 | u16(at + 2) : 0; };

    size_t directory = 0;
    // A collection holds its number of fonts at byte 8 and their offsets from byte 12, four bytes
    // each, so font 2's stands at byte 20. A file with a single font has its directory at the
    // start and answers to index 0 alone.
    if (u32(0) == tagOf("ttcf")) {
        if (index < 0 || uint32_t(index) >= u32(8)) return;
        directory = u32(12 + 4 * size_t(index));
    } else if (index != 0) {
        return;
    }
    std::array<Table, 5> tables{};  // head, hhea, hmtx, maxp, cmap
    constexpr std::array kTags{tagOf("head"), tagOf("hhea"), tagOf("hmtx"), tagOf("maxp"), tagOf("cmap")};
    const uint32_t count = u16(directory + 4);
    for (uint32_t i = 0; i < count; ++i) {
        // The directory's header takes 12 bytes and each record 16: tag, checksum, offset and
        // length.
        const size_t record = directory + 12 + 16 * size_t(i);
        for (size_t t = 0; t < kTags.size(); ++t) {
            if (u32(record) == kTags[t]) tables[t] = {u32(record + 8), u32(record + 12)};
        }
    }
    for (const Table& table : tables) {
        // A table that the directory lacks still has length 0. All five must lie within the file,
        // because later lookups read the bytes without the bounds checks used here.
        if (table.length == 0 || table.offset + table.length > size_) return;
    }
    const auto [head, hhea, hmtx, maxp, cmap] = tables;

    // The map that the font library takes for Unicode: the last of full codes.
    size_t groups = 0;
    const uint32_t maps = u16(cmap.offset + 2);
    for (uint32_t i = maps; i-- > 0;) {
        const size_t record = cmap.offset + 4 + 8 * size_t(i);
        const uint32_t platform = u16(record);
        const uint32_t encoding = u16(record + 2);
        if ((platform == kWindows && encoding == kWindowsFullCodes) ||
            (platform == kUnicode && encoding == kUnicodeFullCodes)) {
            groups = cmap.offset + u32(record + 4);
            break;
        }
    }
    // Another kind of map is left to the font library.
    if (groups == 0 || u16(groups) != kGroupsFormat) return;
    const uint32_t groupCount = u32(groups + 12);
    // `glyphOf` trusts the group count, so the groups after the 16-byte header must all fit in the
    // map's table.
    if (groups + 16 + size_t(groupCount) * kGroupSize > cmap.offset + cmap.length) return;

    unitsPerEm_ = float(u16(head.offset + 18));
    if (unitsPerEm_ <= 0) return;
    unicodeMap_ = {groups + 16, size_t(groupCount) * kGroupSize};
    groups_ = groupCount;
    widths_ = hmtx;
    widthCount_ = u16(hhea.offset + 34);
    glyphCount_ = u16(maxp.offset + 4);
}

// A binary search over groups sorted by code, each holding its first code, last code and first
// glyph. In a group from 0x41 to 0x5A that starts at glyph 34, code 0x43 gives 36. Glyph 0, the
// font's sign for a missing letter, stands for a code in no group or a glyph past the count.
uint32_t FaceMetrics::glyphOf(char32_t code) const {
    const uint8_t* groups = bytes_ + unicodeMap_.offset;
    const auto u32 = [groups](size_t at) {
        return uint32_t(groups[at]) << 24 | uint32_t(groups[at + 1]) << 16 | uint32_t(groups[at + 2]) << 8 |
               groups[at + 3];
    };
    uint32_t low = 0;
    uint32_t high = groups_;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        const size_t group = size_t(middle) * kGroupSize;
        if (code < u32(group)) {
            high = middle;
        } else if (code > u32(group + 4)) {
            low = middle + 1;
        } else {
            const uint32_t glyph = u32(group + 8) + (code - u32(group));
            return glyph < glyphCount_ ? glyph : 0;
        }
    }
    return 0;
}

// A letter that the map lacks is measured as glyph 0 and still gets an answer. Each full metric
// takes four bytes, the width first: with 100 of them, glyph 250 reads number 99, and a width of
// 500 at 1000 units per em gives 0.5.
std::optional<float> FaceMetrics::advance(char32_t code) const {
    if (groups_ == 0 || widthCount_ == 0) return std::nullopt;
    // Glyphs past the last full metric share its width.
    const size_t metric = widths_.offset + 4 * size_t(std::min(glyphOf(code), widthCount_ - 1));
    // A width table shorter than its count gives zero rather than a read past its end.
    if (metric + 4 > widths_.offset + widths_.length) return 0.f;
    return float(uint32_t(bytes_[metric]) << 8 | bytes_[metric + 1]) / unitsPerEm_;
}
