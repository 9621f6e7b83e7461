#include "sandbox/rules/Expression.h"

#include <cctype>
#include <charconv>

#include "base/Error.h"
#include "base/Text.h"

namespace sandbox {
namespace {

struct Operator {
    std::string_view sign;
    int precedence;
    Json (*apply)(Json, Json);
};

/// What was never set counts as 0, and a flag as 0 or 1.
double number(const Json& value) {
    return value.isBool() ? value.asBool() : value.asReal();
}

bool equal(const Json& left, const Json& right) {
    const auto isWord = [](const Json& value) { return value.isText() || value.isTable(); };
    return left == right || (!isWord(left) && !isWord(right) && number(left) == number(right));
}

double quotient(const Json& left, const Json& right) {
    return number(right) == 0 ? 0 : std::floor(number(left) / number(right));
}

// A sign stands before any shorter one that it starts with. Tests give 1 or 0, as the protocol's flags do.
constexpr Operator kOperators[] = {
    {"||", 1, [](Json a, Json b) { return isTrue(a) ? a : b; }},
    {"&&", 2, [](Json a, Json b) { return Json(int{isTrue(a) && isTrue(b)}); }},
    {"==", 3, [](Json a, Json b) { return Json(int{equal(a, b)}); }},
    {"!=", 3, [](Json a, Json b) { return Json(int{!equal(a, b)}); }},
    {"<=", 4, [](Json a, Json b) { return Json(int{number(a) <= number(b)}); }},
    {">=", 4, [](Json a, Json b) { return Json(int{number(a) >= number(b)}); }},
    {"<", 4, [](Json a, Json b) { return Json(int{number(a) < number(b)}); }},
    {">", 4, [](Json a, Json b) { return Json(int{number(a) > number(b)}); }},
    {"+", 5, [](Json a, Json b) { return Json(number(a) + number(b)); }},
    {"-", 5, [](Json a, Json b) { return Json(number(a) - number(b)); }},
    {"*", 6, [](Json a, Json b) { return Json(number(a) * number(b)); }},
    {"/", 6, [](Json a, Json b) { return Json(quotient(a, b)); }},
    {"%", 6, [](Json a, Json b) { return Json(number(a) - quotient(a, b) * number(b)); }},
};

/// Works an expression out while it reads it. Both sides of every choice are read, so that checking a file
/// meets every name.
class Reader {
public:
    Reader(std::string_view text, Names& names) : text_(text), names_(names) {}

    Json whole() {
        Json value = choice();
        expectEnd();
        return value;
    }

    std::vector<Json> place() {
        std::vector<Json> keys{word()};
        while (const std::optional<Json> key = accessor()) keys.push_back(*key);
        expectEnd();
        return keys;
    }

private:
    Json choice() {
        Json condition = binary(0);
        if (!take("?")) return condition;
        const Json whenTrue = choice();
        expect(":");
        const Json whenFalse = choice();
        return isTrue(condition) ? whenTrue : whenFalse;
    }

    Json binary(int above) {
        Json left = unary();
        while (const Operator* next = nextOperator()) {
            if (next->precedence <= above) break;
            at_ += next->sign.size();
            left = next->apply(left, binary(next->precedence));
        }
        return left;
    }

    Json unary() {
        if (take("!")) return int{!isTrue(unary())};
        if (take("-")) return -number(unary());
        Json value = primary();
        while (const std::optional<Json> key = accessor()) {
            value = key->isText() && !value.isArray() ? value[key->asText()] : value[key->asInt64()];
        }
        return value;
    }

    std::optional<Json> accessor() {
        if (take(".")) return word();
        if (!take("[")) return std::nullopt;
        const Json key = choice();
        expect("]");
        return key.absent() ? Json(0) : key;
    }

    Json primary() {
        if (take("(")) {
            Json value = choice();
            expect(")");
            return value;
        }
        if (take("[")) {
            Json list = Json::array();
            for (const Json& element : listUpTo("]")) list.push(element);
            return list;
        }
        if (take("'")) {
            const std::string_view text = span([](unsigned char letter) { return letter != '\''; });
            expect("'");
            return text;
        }
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            return literal(span([](unsigned char letter) { return std::isdigit(letter) || letter == '.'; }));
        return named();
    }

    Json named() {
        std::string name = word();
        std::optional<Json> value = take("(") ? names_.call(name, listUpTo(")")) : names_.value(name);
        if (!value && take(".")) value = names_.value(name += "." + word());
        if (!value) throw Error("unknown name " + name);
        return *value;
    }

    /// Read in place: rules name numbers in every row of their lists, too often for a parser of documents.
    static Json literal(std::string_view digits) {
        const char* const end = digits.data() + digits.size();
        int64_t whole = 0;
        if (const auto read = std::from_chars(digits.data(), end, whole);
            read.ec == std::errc() && read.ptr == end)
            return whole;
        double real = 0;
        const auto read = std::from_chars(digits.data(), end, real);
        return read.ec == std::errc() && read.ptr == end ? Json(real) : Json();
    }

    std::vector<Json> listUpTo(std::string_view end) {
        std::vector<Json> values;
        if (take(end)) return values;
        do {
            values.push_back(choice());
        } while (take(","));
        expect(end);
        return values;
    }

    std::string word() {
        skipBlanks();
        std::string name(span([](unsigned char letter) { return std::isalnum(letter) || letter == '_'; }));
        if (name.empty()) fail("a name");
        return name;
    }

    std::string_view span(bool (*belongs)(unsigned char)) {
        const size_t start = at_;
        while (at_ < text_.size() && belongs(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }

    const Operator* nextOperator() {
        for (const Operator& candidate : kOperators) {
            if (sees(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool sees(std::string_view sign) {
        skipBlanks();
        return at_ < text_.size() && text_[at_] == sign[0] && text_.substr(at_).starts_with(sign);
    }
    bool take(std::string_view sign) {
        if (!sees(sign)) return false;
        at_ += sign.size();
        return true;
    }
    void expect(std::string_view sign) {
        if (!take(sign)) fail(sign);
    }
    void expectEnd() {
        skipBlanks();
        if (at_ < text_.size()) fail("the end");
    }
    [[noreturn]] void fail(std::string_view wanted) const {
        throw Error(fmt::format("expected {} after \"{}\" in \"{}\"", wanted, text_.substr(0, at_), text_));
    }

    std::string_view text_;
    Names& names_;
    size_t at_ = 0;
};

Json expandText(const Json& pattern, Names& names) {
    const std::string text = pattern.asText();
    std::string result;
    size_t done = 0;
    for (size_t open; (open = text.find("${", done)) != std::string::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw Error("no closing brace in " + text);
        const Json value = evaluate(std::string_view(text).substr(open + 2, close - open - 2), names);
        if (open == 0 && close + 1 == text.size()) return names.isDryRun() ? Json() : value.clone();
        result += std::string_view(text).substr(done, open - done);
        result += value.isTable() ? value.dump() : value.asText("0");
        done = close + 1;
    }
    return done == 0 ? pattern : Json(result + text.substr(done));
}

Json expandEach(const Json& pattern, Names& names) {
    Json source = evaluate(pattern["$each"].asText(), names);
    if (names.isDryRun()) source = Json::array({0});
    const std::string name = pattern["as"].asText("it");

    Json result = pattern.has("key") ? Json::object() : Json::array();
    LocalNames locals(names);
    int index = 0;
    for (const Json& element : source) {
        locals.define(name, element);
        locals.define("index", index++);
        if (pattern.has("where") && !isTrue(evaluate(pattern["where"].asText(), locals)) && !names.isDryRun())
            continue;
        const Json value = pattern.has("do") ? expand(pattern["do"], locals) : element.clone();
        if (pattern.has("key")) {
            result.set(expand(pattern["key"], locals).asText(), value);
        } else {
            result.push(value);
        }
    }
    return names.isDryRun() ? Json() : result;
}

}  // namespace

std::optional<Json> LocalNames::value(const std::string& name) {
    const auto found = values_.find(name);
    return found != values_.end() ? std::optional<Json>(found->second) : outer_.value(name);
}

bool isTrue(const Json& value) {
    if (value.isTable()) return !value.empty();
    return value.isText() ? !value.asText().empty() : value.asBool();
}

Json evaluate(std::string_view expression, Names& names) {
    return Reader(expression, names).whole();
}

std::vector<Json> evaluatePlace(std::string_view place, Names& names) {
    return Reader(place, names).place();
}

Json expand(const Json& pattern, Names& names) {
    if (pattern.isText()) return expandText(pattern, names);
    if (pattern.isArray()) {
        Json list = Json::array();
        for (const Json& element : pattern) list.push(expand(element, names));
        return list;
    }
    if (!pattern.isObject()) return pattern;
    if (pattern.has("$each")) return expandEach(pattern, names);

    Json record = Json::object();
    for (const auto& [key, value] : pattern.members()) {
        if (key == "$with") {
            for (const auto& [name, field] : evaluate(value.asText(), names).members())
                record.set(name, field.clone());
        } else if (key.starts_with('$')) {
            throw Error("unknown name " + key);
        } else {
            record.set(key, expand(value, names));
        }
    }
    return record;
}

}  // namespace sandbox
