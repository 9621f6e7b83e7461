/*
 * Loads a word list and masks those words in text. List and text are both decoded to UTF-32 and
 * lowered alike, so one position is one code point.
 */
#include "core/KeyWordFilter.h"

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/services/FileUtils.h"

namespace {

// Changes no length, so a position found in the lowered text also fits the original.
std::u32string lowered(std::u32string text) {
    for (char32_t& character : text) {
        if (character >= U'A' && character <= U'Z') character += U'a' - U'A';
    }
    return text;
}

}  // namespace

KeyWordFilter& KeyWordFilter::getInstance() {
    return appInstance<KeyWordFilter>();
}

void KeyWordFilter::loadKeyWordInfo(std::string_view path) {
    // Loading again replaces the former list.
    words_.clear();
    for (const std::string& line : stringSplit(FileUtils::getInstance().read(path).value_or(""), "\n")) {
        if (!trim(line).empty()) words_.push_back(lowered(utf8::decode(trim(line))));
    }
}

std::string KeyWordFilter::filter(std::string_view text) const {
    std::u32string shown = utf8::decode(text);
    // Matches are sought in the untouched text, so that words which overlap are all hidden.
    const std::u32string searched = lowered(shown);
    for (const std::u32string& word : words_) {
        // Advancing by one finds overlapping matches: "aa" in "aaa" hides all three characters.
        for (size_t at = searched.find(word); at != searched.npos; at = searched.find(word, at + 1)) {
            shown.replace(at, word.size(), word.size(), U'*');
        }
    }
    return utf8::encode(shown);
}
