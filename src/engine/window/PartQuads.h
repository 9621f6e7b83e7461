#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ShownFrame.h"

/// The quads of a frame sorted into the changed parts of the window that they reach, each part's in the
/// frame's order: the renderer would cut every quad to each changed part, only to find most of them outside
/// it. Each quad is tried only against the parts whose bands of rows and columns reach its own, which its
/// trace keeps: a frame's quads tried against every part would cost more as the parts grow many and small.
class PartQuads {
public:
    /// Begins a sort into `parts` of the quads whose boxes are `traces`, whose bands it finds where they
    /// lack them. Both are read until the next sort begins.
    void begin(std::span<const PixelBox> parts, std::span<ShownFrame::QuadTrace> traces);
    /// Sorts the quads from `first` to `end`, after those sorted before.
    void sort(int first, int end);
    /// Leaves out of each part the quads that draw in it only where a later part lies, once all are sorted:
    /// each part is cleared and drawn whole, so that what a quad draws where a later part lies is drawn over
    /// there.
    void leaveOutWhatLaterPartsDraw();
    /// The quads that reach part `part`, in order.
    const std::vector<int>& of(size_t part) const { return lists_[part]; }

private:
    static constexpr size_t kBands = ShownFrame::kLastBand + 1;
    /// For each band of rows, the parts that begin in or above it and those that end in or below it, a bit
    /// each; the same for the columns. Every band a trace can hold has its entry.
    struct Bands {
        std::array<uint32_t, kBands> begun{}, ended{};
    };
    void prepare(Bands& bands, float PixelBox::*from, float PixelBox::*to);

    std::span<const PixelBox> parts_;
    std::span<ShownFrame::QuadTrace> traces_;
    /// A single part is tried at once: its bands would cost more than the one test that they spare.
    bool banded_ = false;
    std::vector<std::vector<int>> lists_;
    Bands rows_, columns_;
};
