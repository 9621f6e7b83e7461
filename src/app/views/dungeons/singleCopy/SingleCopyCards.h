#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

class Node;

/// What the chapter, stage and abyss cards share: they are clones of a few layouts whose parts may be
/// missing, so each setter passes over a part that is not there.
namespace singleCopyCard {

void setText(Node& card, std::string_view name, std::string_view text);
void setPicture(Node& card, std::string_view name, const std::string& picture);
void setShown(Node& card, std::string_view name, bool shown);
/// The card's scene, `kind` followed by its chapter, where the theme draws one; else the layout's own.
void showScene(Node& card, std::string_view kind, int chapter);
/// The entries left today, red at none.
void showTimesLeft(Node& card, const Json& progress);
/// The stars a stage offers, lit as far as they are won.
void onRefresh_subCopy(Node& card, const Json& conf, const Json& progress);

}  // namespace singleCopyCard
