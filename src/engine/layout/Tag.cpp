/*
 * Turns the XML text of a layout into a tree of tags, unrolling repeats and filling in their
 * variables on the way. Parsing builds a Reader, which lets pugixml parse the text and then walks
 * the nodes recursively. Ordinary elements become children of their parent; a repeat instead has
 * its rounds computed and its content read into that same parent. The walk shares a stack of
 * variables, which a round extends and then cuts back, and running totals that stop an expansion
 * that grows too large. The lookups at the end serve whoever interprets a tag, the repeat code
 * here included.
 */
#include "engine/layout/Tag.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Text.h"

namespace {

constexpr int kMaxDepth = 64;
/// Elements and rounds of repeats together.
constexpr int kMaxSteps = 20000;
// Counts the names of nodes and attributes, texts as written, and the values put into them.
constexpr size_t kMaxTextBytes = 4 << 20;

using Variables = std::vector<std::pair<std::string, std::string>>;

/// The variables of each round of a `<repeat>`.
std::vector<Variables> roundsOf(const Tag& repeat) {
    repeat.allowOnly({"count", "from", "step", "values", "as"});
    // A missing attribute reads as 1, so rounds count 1, 2, 3 unless told otherwise.
    const auto integer = [&](std::string_view name) {
        return repeat.find(name).value_or(Attribute(name, "1")).integer();
    };
    const std::vector<std::string_view> names = repeat.find("as").value_or(Attribute("as", "i")).words();

    std::vector<std::string> entries;
    if (const std::optional<Attribute> values = repeat.find("values")) {
        const std::vector<std::string_view> words = values->words();
        // With bars, an entry may hold spaces; without them, each word is an entry.
        const bool hasBars = values->text().find('|') != std::string_view::npos;
        entries =
            hasBars ? stringSplit(values->text(), "|") : std::vector<std::string>(words.begin(), words.end());
    } else {
        const Attribute count = repeat.require("count");
        // Checked before the loop, as the entries are built before any round is charged to the
        // limits.
        if (count.integer() < 0 || count.integer() > kMaxSteps) count.reject("a sensible count");
        for (int64_t i = 0; i < count.integer(); ++i) {
            // A count of 3 from 10 with step 5 gives 10, 15 and 20.
            entries.push_back(std::to_string(integer("from") + i * integer("step")));
        }
    }

    std::vector<Variables> rounds;
    for (const std::string& entry : entries) {
        // With the names x and y, the entry "1,2" sets x to 1 and y to 2. A single name takes its
        // entry whole, commas included.
        const std::vector<std::string> fields =
            names.size() > 1 ? stringSplit(entry, ",") : std::vector{entry};
        if (fields.size() != names.size())
            throw Error(fmt::format("'{}' needs one value for each name", entry));
        // The variable # numbers the rounds one by one and ignores the step: from 10 with step 5
        // it is 10, 11, 12.
        Variables variables{{"#", std::to_string(integer("from") + std::ssize(rounds))}};
        for (size_t i = 0; i < names.size(); ++i) variables.emplace_back(names[i], trim(fields[i]));
        rounds.push_back(std::move(variables));
    }
    return rounds;
}

// Serves one read: the totals are not reset. It only views the text and the file name, which must
// outlive it.
class Reader {
public:
    Reader(std::string_view xml, std::string_view file) : xml_(xml), file_(file) {
        for (size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') lineEnds_.push_back(static_cast<ptrdiff_t>(i));
        }
    }

    Tag read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result =
            document.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) fail(lineAt(result.offset), result.description());
        Tag top{.line = 1};
        readChildren(document, top, 0);
        if (top.children.size() != 1)
            fail(top.children.empty() ? 1 : top.children[1].line, "a layout has one root");
        return std::move(top.children.front());
    }

private:
    int lineAt(ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1;
    }

    [[noreturn]] void fail(int line, std::string_view message) const {
        throw Error(fmt::format("{}:{}: {}", file_, line, message));
    }

    void spend(int line, int steps, size_t bytes) {
        steps_ += steps;
        bytes_ += bytes;
        if (steps_ > kMaxSteps || bytes_ > kMaxTextBytes) fail(line, "the layout is too large");
    }

    /// Puts in the values of the variables, the innermost first. Braces around anything else stay.
    std::string expand(std::string_view text, int line) {
        spend(line, 0, text.size());
        // Noted even when the brace names no variable; that costs only the reuse of a repeat's
        // first round.
        if (text.find('{') != std::string_view::npos) sawBrace_ = true;
        if (text.find_first_of("}\\") == std::string_view::npos) return std::string(text);
        std::string result;
        while (!text.empty()) {
            const size_t close = text.find('}');
            // The last opening brace before the first closing one gives the innermost pair. Values
            // put in are not searched again: with i as 3, "{a{i}}" becomes "{a3}" and stays so.
            const size_t open = close == std::string_view::npos ? close : text.rfind('{', close);
            const std::string* value =
                open < close ? valueOf(text.substr(open + 1, close - open - 1)) : nullptr;
            // Without a closing brace this is all the text that is left, which ends the loop.
            const size_t length = std::min(close, text.size() - 1) + 1;
            result += text.substr(0, value ? open : length);
            if (value) {
                spend(line, 0, value->size());
                result += *value;
            }
            text.remove_prefix(length);
        }
        return replaceAll(result, "\\n", "\n");
    }

    const std::string* valueOf(std::string_view name) const {
        // Searched from the back, so that an inner repeat's variable hides an outer one of the
        // same name.
        const auto found =
            std::ranges::find(variables_.rbegin(), variables_.rend(), name, &Variables::value_type::first);
        return found == variables_.rend() ? nullptr : &found->second;
    }

    void readChildren(pugi::xml_node source, Tag& parent, int depth) {
        if (depth > kMaxDepth) fail(parent.line, "elements nest too deeply");
        for (const pugi::xml_node child : source.children()) {
            const int line = lineAt(child.offset_debug());
            spend(line, 1, std::string_view(child.name()).size());
            if (child.type() != pugi::node_element) {
                // Comes after the attributes written in the tag itself, since those are added
                // before its children are read.
                parent.attributes.emplace_back("text", expand(trim(child.value()), line));
                continue;
            }
            Tag tag{child.name(), line};
            tag.attributes.reserve(std::ranges::distance(child.attributes()));
            for (const pugi::xml_attribute attribute : child.attributes()) {
                spend(line, 0, std::string_view(attribute.name()).size());
                tag.attributes.emplace_back(attribute.name(), expand(attribute.value(), line));
            }
            if (tag.name == "repeat") {
                // The repeat's own attributes are already expanded, so they may use the variables
                // of the repeats around it.
                readRounds(child, tag, parent, depth + 1);
            } else {
                readChildren(child, tag, depth + 1);
                parent.children.push_back(std::move(tag));
            }
        }
    }

    void readRounds(pugi::xml_node source, const Tag& repeat, Tag& parent, int depth) {
        const size_t outer = variables_.size();
        // Where the text of the rounds names no variable at all, every round reads as the first.
        std::optional<std::vector<Tag>> same;
        int sameSteps = 0;
        size_t sameBytes = 0;
        // Only the making of the rounds runs inside atLine. Errors from the content already carry
        // their own line and would otherwise get a second prefix.
        for (const Variables& round : atLine(file_, repeat.line, [&] { return roundsOf(repeat); })) {
            spend(repeat.line, 1, 0);
            if (same) {
                // A reused round is charged what reading it cost, so the limits hold for the
                // expanded layout.
                spend(repeat.line, sameSteps, sameBytes);
                if (same->size() == 1) {
                    ++parent.children.back().copies;
                } else {
                    parent.children.insert(parent.children.end(), same->begin(), same->end());
                }
                continue;
            }
            // Cleared so that it tells of this round alone; the earlier value is merged back
            // below, for a repeat around this one.
            const bool sawBefore = std::exchange(sawBrace_, false);
            const int steps = steps_;
            const size_t bytes = bytes_;
            const size_t children = parent.children.size();
            const size_t texts = parent.attributes.size();
            variables_.insert(variables_.end(), round.begin(), round.end());
            readChildren(source, parent, depth);
            // Drops this round's variables, so that neither the next round nor what follows the
            // repeat sees them.
            variables_.resize(outer);
            // Text directly inside the repeat goes to the parent's attributes, which the kept
            // children would not reproduce, so such rounds are read anew.
            if (!sawBrace_ && parent.attributes.size() == texts) {
                same.emplace(parent.children.begin() + static_cast<ptrdiff_t>(children),
                             parent.children.end());
                sameSteps = steps_ - steps;
                sameBytes = bytes_ - bytes;
            }
            sawBrace_ = sawBrace_ || sawBefore;
        }
    }

    std::string_view xml_;
    std::string_view file_;
    std::vector<ptrdiff_t> lineEnds_;
    Variables variables_;
    int steps_ = 0;
    size_t bytes_ = 0;
    /// Whether a text read so far holds an opening brace, which may name a variable.
    bool sawBrace_ = false;
};

}  // namespace

Tag Tag::parse(std::string_view xml, std::string_view file) {
    return Reader(xml, file).read();
}

std::optional<Attribute> Tag::find(std::string_view attribute) const {
    // Where a key occurs twice, the first one counts.
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return Attribute(key, value);
    }
    return std::nullopt;
}

// The message names the tag but no line; a caller can add that with atLine, as is done for
// repeats.
Attribute Tag::require(std::string_view attribute) const {
    if (const std::optional<Attribute> found = find(attribute)) return *found;
    throw Error(fmt::format("<{}> needs the attribute '{}'", name, attribute));
}

void Tag::allowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : attributes) {
        if (std::ranges::count(known, key) == 0) rejectAttribute(key);
    }
}

void Tag::rejectAttribute(std::string_view attribute) const {
    throw Error(fmt::format("<{}> has no attribute '{}'", name, attribute));
}
