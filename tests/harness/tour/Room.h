#pragma once

#include <vector>

class Node;

/// The tallest band across `area`, in points, in which none of its shown texts, icons, buttons or bars lies:
/// what a page leaves empty, whether above, between or below what it holds. Stretched pictures (stripes,
/// separators, backgrounds) and drawn effects are frame, not content; what a clipping frame cuts off is not
/// seen.
float largestEmptyBand(const Node& area);

class ScrollView;

/// The heights shown of the rows that `list`'s view cuts part-way through: none when every row stands whole
/// in sight or wholly out of it. A track that runs the list's length (a ladder's progress bar) is no row.
std::vector<float> rowsCutByTheView(const ScrollView& list);
