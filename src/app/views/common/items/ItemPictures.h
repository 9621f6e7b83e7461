#pragma once

#include <span>
#include <string>

class Node;

/// The frame of a quality. One outside 0 to 5 gives the nearest.
std::string qualityFramePicture(int quality);
/// The picture of that number, or a plain bundle when the theme has none.
std::string itemPicture(int picID);
/// The same for the item with that identifier. A negated one, as for both kinds of gold, counts as itself.
std::string itemPictureOf(int itemID);
/// Empty when the static data lacks the item.
std::string itemNameOf(int itemID);

/// Replaces the children of `row` by one mark for each grade that has a picture, centred in it.
void showRareMarks(Node& row, std::span<const int> grades);
/// Replaces the stars over the row's background, "Image_BG".
void showStarRow(Node& row, int stars);
