#pragma once

class Node;

/// The tallest band across `area`, in points, in which none of its shown texts, icons, buttons or bars lies:
/// what a page leaves empty, whether above, between or below what it holds. Stretched pictures (stripes,
/// separators, backgrounds) and drawn effects are frame, not content; what a clipping frame cuts off is not
/// seen.
float largestEmptyBand(const Node& area);
