/*
 * Turns tagged text into a flat list of spans, each carrying its whole look, and a list of links
 * that the spans point into by index. The parser walks the source once: it tries a tag on a copy
 * of its cursor, and what does not read as a tag goes on as text. Open tags form a stack whose top
 * is the look of whatever comes next, so closing a tag brings back the look beneath it. Entities
 * are undone piece by piece, after the tags have been told apart, so an escaped bracket cannot
 * begin one.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "base/Text.h"
#include "engine/theme/Theme.h"

namespace {

constexpr double kMinFontSize = 6;
constexpr double kMaxFontSize = 96;
// The ampersand has to stay last: unescape runs forwards through this table and escape backwards.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}, {"&", "&amp;"}};

std::string unescape(std::string_view text) {
    std::string plain(text);
    if (text.find('&') == text.npos) return plain;
    // With the ampersand undone last, "&amp;lt;" comes out as "&lt;"; undone first, it would go on
    // to become a bracket.
    for (const auto& [letter, entity] : kEntities) plain = replaceAll(plain, entity, letter);
    return plain;
}

// The name and the attribute names are views into the source, so a tag must not outlive it. The
// values are copies, as unescaping may change them.
struct Tag {
    std::string_view name;
    bool closing = false;
    bool empty = false;
    std::map<std::string_view, std::string> attributes;
};

/// Reads from the front of a text.
struct Cursor {
    bool take(std::string_view token) {
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }
    // A length of npos, which the find calls give when nothing is found, takes all the rest, since
    // substr cuts it to what is there.
    std::string_view takeUpTo(size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    }
    std::string_view takeWord() { return takeUpTo(rest.find_first_of(" \t\r\n=/<>'\"")); }
    void skipBlanks() { takeUpTo(rest.find_first_not_of(" \t\r\n")); }

    std::optional<std::string_view> takeValue() {
        skipBlanks();
        if (!take("=")) return {};
        skipBlanks();
        // The quote that opens a value must also close it, so the other kind may stand inside.
        // Without a closing one the result is null, and takeTag refuses the whole tag.
        for (const std::string_view quote : {"'", "\""}) {
            if (!take(quote)) continue;
            const std::string_view value = takeUpTo(rest.find(quote));
            return take(quote) ? std::optional(value) : std::nullopt;
        }
        return takeWord();
    }

    // On failure the cursor is left somewhere inside the tag, which is why parse calls this on a
    // copy.
    std::optional<Tag> takeTag() {
        Tag tag;
        take("<");
        tag.closing = take("/");
        tag.name = takeWord();
        if (tag.name != "font" && tag.name != "link" && tag.name != "br" && tag.name != "emoji") return {};
        while (true) {
            skipBlanks();
            tag.empty = take("/>");
            if (tag.empty || take(">")) return tag;
            const std::string_view name = takeWord();
            const std::optional<std::string_view> value = takeValue();
            // Refusing an empty name also ends the loop at the end of the text or at a stray sign,
            // where takeWord takes nothing.
            if (name.empty() || !value) return {};
            tag.attributes[name] = unescape(*value);
        }
    }

    std::string_view rest;
};

std::optional<Color> hexColor(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    if (digits.size() == 6) return Color::rgb(value);
    // The top byte is the alpha: 80FF0000 gives 0x80, which is 128.
    if (digits.size() == 8) return Color::rgb(value).withAlpha(static_cast<uint8_t>(value >> 24));
    return {};
}

class Parser {
public:
    explicit Parser(const Markup::ColorLookup& colorRecord) : colorRecord_(colorRecord) {}

    Markup parse(std::string_view source) {
        Cursor cursor{source};
        while (!cursor.rest.empty()) {
            Cursor ahead = cursor;
            if (std::optional<Tag> tag = cursor.rest.starts_with('<') ? ahead.takeTag() : std::nullopt) {
                apply(*tag);
                cursor = ahead;
            } else {
                // The search starts at 1 so that a bracket that began no tag is taken as text and
                // the loop moves on: "a < b" becomes the spans "a " and "< b".
                addText(unescape(cursor.takeUpTo(cursor.rest.find('<', 1))));
            }
        }
        return std::move(markup_);
    }

private:
    struct Open {
        std::string_view name;
        Markup::Span look;
    };

    std::optional<Color> colorOf(std::string_view text) const {
        text = trim(text);
        if (text.starts_with("0x") || text.starts_with("0X")) return hexColor(text.substr(2));
        if (const auto record = parseInt(text)) return colorRecord_(static_cast<int>(*record));
        return text.empty() ? std::nullopt : Theme::getInstance().findColor(text);
    }

    void addText(const std::string& text) {
        if (text.empty()) return;
        Markup::Span& span = markup_.spans.emplace_back(open_.back().look);
        span.text = text;
        if (span.link >= 0) markup_.links[span.link].text += text;
    }

    void apply(Tag& tag) {
        if (tag.name == "br") return addText("\n");
        if (tag.closing) return close(tag.name);
        if (tag.name == "emoji") {
            markup_.spans.emplace_back(open_.back().look).emoji = tag.attributes["name"];
            return;
        }
        open(tag);
        if (tag.name == "link") addText(tag.attributes["text"]);
        if (tag.empty) close(tag.name);
    }

    void open(Tag& tag) {
        Markup::Span look = open_.back().look;
        if (tag.name == "link") {
            look.link = static_cast<int>(markup_.links.size());
            markup_.links.push_back({tag.attributes["data"], {}, colorOf(tag.attributes["linkcolor"])});
            // The link's colour serves its text too, but a "color" on the same tag, read next,
            // replaces it for the text alone.
            if (markup_.links.back().underline) look.color = markup_.links.back().underline;
        }
        if (const auto color = colorOf(tag.attributes["color"])) look.color = color;
        // A missing or unreadable size compares as less than 0, so the surrounding size stays. A
        // size of 200 becomes 96.
        if (const auto size = parseReal(tag.attributes["size"]); size > 0) {
            look.size = static_cast<float>(std::clamp(*size, kMinFontSize, kMaxFontSize));
        }
        open_.push_back({tag.name, look});
    }

    void close(std::string_view name) {
        const auto last = std::find_if(open_.rbegin(), open_.rend(),
                                       [name](const Open& open) { return open.name == name; });
        // Tags opened inside the one being closed go with it. A closing tag that matches nothing
        // is ignored.
        if (last != open_.rend()) open_.erase(last.base() - 1, open_.end());
    }

    const Markup::ColorLookup& colorRecord_;
    Markup markup_;
    // The nameless bottom entry is the look outside any tag. No tag has an empty name, so close
    // never removes it and back() always has an entry.
    std::vector<Open> open_{Open{}};
};

}  // namespace

Markup Markup::parse(std::string_view source, const ColorLookup& colorRecord) {
    return Parser(colorRecord).parse(source);
}

std::string Markup::escape(std::string_view text) {
    std::string escaped(text);
    // Backwards, so that the ampersands of the other entities are left alone.
    for (auto entry = std::rbegin(kEntities); entry != std::rend(kEntities); ++entry) {
        escaped = replaceAll(escaped, entry->first, entry->second);
    }
    return escaped;
}

std::string Markup::plainText() const {
    std::string text;
    for (const Span& span : spans) text += span.text;
    return text;
}
