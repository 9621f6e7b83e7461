#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

/// A face's advance widths, read straight from its font file's tables: texts are measured while the face
/// itself opens, which takes a millisecond and a megabyte. It reads what the font library reads for an
/// advance without scaling: the letter's glyph in the face's Unicode map of full codes and the glyph's
/// width in the horizontal metrics.
class FaceMetrics {
public:
    /// The face at `index` of the collection, or the font, in `file`. Where the file cannot be read or lacks
    /// those tables, `advance` has no answer.
    FaceMetrics(const char* file, int index);
    ~FaceMetrics();
    FaceMetrics(const FaceMetrics&) = delete;
    FaceMetrics& operator=(const FaceMetrics&) = delete;

    /// How far the pen moves for the letter, in ems; nothing where the tables do not say.
    std::optional<float> advance(char32_t code) const;

private:
    struct Table {
        size_t offset = 0;
        size_t length = 0;
    };
    void read(int index);
    uint32_t glyphOf(char32_t code) const;

    const uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
    Table unicodeMap_;  // its groups
    uint32_t groups_ = 0;
    Table widths_;
    uint32_t widthCount_ = 0;
    uint32_t glyphCount_ = 0;
    float unitsPerEm_ = 0;
};
