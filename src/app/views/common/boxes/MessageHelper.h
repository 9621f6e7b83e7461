#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"

class Node;
struct ButtonInfo;

/// Texts and boxes that many screens confirm with.
namespace MessageHelper {

/// Opens a span in the colour of confirmations; close it with "</font>".
inline constexpr std::string_view defaultRichTextColorPrefixTag = "<font color = \"0xFFFFE8AB\">";

std::string makeDestroyItemTipRichText(std::string_view name, int quality);
std::string makeDropItemTipRichText(std::string_view name, int quality);
std::string makeDecomposeHeroTipRichText(std::string_view name, int quality);
/// For the card of a hero who is not recruited yet.
std::string makeDecomposeHeroStoneTipRichText(std::string_view name, int quality);
std::string makeDecomposeItemTipRichText(std::string_view name, int quality, int subRace);

/// Whether this character ticked "do not remind" for the prompt today. The caller then acts as if confirmed.
bool isPromptSkippedToday(std::string_view promptKey);
void skipPromptToday(std::string_view promptKey);
/// Asks, with a do-not-remind row; the text is markup. False, with nothing shown or called, when the prompt
/// is skipped today.
bool showDayPrompt(std::string promptKey, std::string text, Callback<> confirm, Callback<> cancel = {},
                   Node* parent = nullptr);
/// The same, with the buttons that the caller names, in its order.
bool showDayPrompt(std::string promptKey, std::string text, std::vector<ButtonInfo> buttons,
                   Node* parent = nullptr);

struct MissingResource {
    int itemID;
    int64_t count;
};
/// Offers help with the first of the missing resources, and closes no other screen.
void buyLessResDialog(const std::vector<MissingResource>& missing);
/// Lists what is missing, and offers to pay `ingots` instead.
void buyLessResDialogEx(int64_t ingots, const std::vector<MissingResource>& missing, Callback<> confirm,
                        bool ingotsOnly, Node* parent = nullptr);

}  // namespace MessageHelper
