/*
 * Reads the expressions of scenario files into trees of forms and works them out against a Names.
 * Reader goes through a text once, from choices down to single values, and stops at the first sign
 * that does not fit. evaluate, evaluatePlace and expand take their forms from stores kept for each
 * thread, so that repeated texts need no second reading. expand walks a Json pattern and returns
 * to evaluate for the expressions in it, with LocalNames in front inside a `$each`.
 */
#include "sandbox/rules/Expression.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <unordered_map>

#include "base/Error.h"
#include "base/Text.h"

namespace sandbox {
namespace {

// A higher precedence binds tighter. `||` hands back one of its operands unchanged, so that `a ||
// 5` supplies a default, whereas `&&` gives a flag.
struct Operator {
    std::string_view sign;
    int precedence;
    Json (*apply)(Json, Json);
};

/// What was never set counts as 0, and a flag as 0 or 1.
double number(const Json& value) {
    return value.isBool() ? value.asBool() : value.asReal();
}

// Values that are neither text nor tables are also compared as numbers, which makes an unset value
// equal to 0 and true equal to 1.
bool equal(const Json& left, const Json& right) {
    const auto isWord = [](const Json& value) { return value.isText() || value.isTable(); };
    return left == right || (!isWord(left) && !isWord(right) && number(left) == number(right));
}

// Rounds down, not towards zero: -7 / 2 is -4, and `%`, which builds on this, gives -7 - (-4 * 2)
// = 1. Dividing by 0 gives 0, so 5 % 0 is 5.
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

/// What an access gives: a record's member, or a list's element.
Json memberOf(const Json& value, const Json& key) {
    // A list takes its key as a number even if the key is text; a record goes by name only for a
    // text key.
    return key.isText() && !value.isArray() ? value[key.asText()] : value[key.asInt64()];
}

/// An expression as read once, to be worked out any number of times. Every operand is worked out, both
/// sides of every choice too, so that checking a file meets every name.
class Form {
public:
    virtual ~Form() = default;
    // Leaves the form unchanged, since one form serves many evaluations; whatever differs between
    // them comes from `names`.
    virtual Json evaluate(Names& names) const = 0;
};
using FormPtr = std::unique_ptr<const Form>;

class Constant final : public Form {
public:
    explicit Constant(Json value) : value_(std::move(value)) {}
    Json evaluate(Names&) const override { return value_; }

private:
    Json value_;
};

class ListOf final : public Form {
public:
    explicit ListOf(std::vector<FormPtr> elements) : elements_(std::move(elements)) {}
    Json evaluate(Names& names) const override {
        // Each evaluation builds a new list, so that adding to one result does not change the
        // next.
        Json list = Json::array();
        for (const FormPtr& element : elements_) list.push(element->evaluate(names));
        return list;
    }

private:
    std::vector<FormPtr> elements_;
};

/// A name or a call. `name.member` is a member of what `name` means, or else a qualified name of its own,
/// such as a table's constant or another file's variable.
class Named final : public Form {
public:
    // The qualified name and the key are made once here, not at each evaluation. They are built
    // from `name_` and `member_`, which must therefore stay declared before them.
    Named(std::string name, std::optional<std::vector<FormPtr>> arguments, std::optional<std::string> member)
        : name_(std::move(name)),
          arguments_(std::move(arguments)),
          member_(std::move(member)),
          qualified_(member_ ? name_ + "." + *member_ : std::string()),
          memberKey_(member_ ? Json(*member_) : Json()) {}

    Json evaluate(Names& names) const override {
        std::optional<Json> value;
        if (arguments_) {
            std::vector<Json> values;
            values.reserve(arguments_->size());
            for (const FormPtr& argument : *arguments_) values.push_back(argument->evaluate(names));
            value = names.call(name_, values);
        } else {
            value = names.value(name_);
        }
        if (!member_) {
            if (!value) throw Error("unknown name " + name_);
            return *value;
        }
        // The plain name goes first: `req.idx` is a member of the request, because `req` has a
        // value. `PanelID.RoleBagPanel` is looked up as a whole only after `PanelID` alone has
        // given nothing.
        if (value) return memberOf(*value, memberKey_);
        value = names.value(qualified_);
        if (!value) throw Error("unknown name " + qualified_);
        return *value;
    }

private:
    std::string name_;
    std::optional<std::vector<FormPtr>> arguments_;
    std::optional<std::string> member_;
    std::string qualified_;
    Json memberKey_;
};

/// `value.member` or `value[key]`; an absent key is 0.
class Access final : public Form {
public:
    Access(FormPtr value, FormPtr key) : value_(std::move(value)), key_(std::move(key)) {}
    Json evaluate(Names& names) const override {
        const Json value = value_->evaluate(names);
        const Json key = key_->evaluate(names);
        return memberOf(value, key.absent() ? Json(0) : key);
    }

private:
    FormPtr value_;
    FormPtr key_;
};

class Not final : public Form {
public:
    explicit Not(FormPtr operand) : operand_(std::move(operand)) {}
    Json evaluate(Names& names) const override { return int{!isTrue(operand_->evaluate(names))}; }

private:
    FormPtr operand_;
};

class Negative final : public Form {
public:
    explicit Negative(FormPtr operand) : operand_(std::move(operand)) {}
    Json evaluate(Names& names) const override { return -number(operand_->evaluate(names)); }

private:
    FormPtr operand_;
};

class Binary final : public Form {
public:
    Binary(const Operator& sign, FormPtr left, FormPtr right)
        : sign_(sign), left_(std::move(left)), right_(std::move(right)) {}
    Json evaluate(Names& names) const override {
        // The left side has a statement of its own because C++ does not fix the order in which
        // arguments are worked out, and calls such as `random` depend on it.
        Json left = left_->evaluate(names);
        return sign_.apply(std::move(left), right_->evaluate(names));
    }

private:
    // Refers to an entry of kOperators, which lasts as long as the program.
    const Operator& sign_;
    FormPtr left_;
    FormPtr right_;
};

class Choice final : public Form {
public:
    Choice(FormPtr condition, FormPtr whenTrue, FormPtr whenFalse)
        : condition_(std::move(condition)),
          whenTrue_(std::move(whenTrue)),
          whenFalse_(std::move(whenFalse)) {}
    Json evaluate(Names& names) const override {
        const Json condition = condition_->evaluate(names);
        // Calls in the branch that is not chosen run as well, so a `random` there still draws a
        // number.
        Json whenTrue = whenTrue_->evaluate(names);
        Json whenFalse = whenFalse_->evaluate(names);
        return isTrue(condition) ? whenTrue : whenFalse;
    }

private:
    FormPtr condition_;
    FormPtr whenTrue_;
    FormPtr whenFalse_;
};

/// A place as read once: its first name, then the forms of its keys.
struct PlaceForm {
    std::string name;
    std::vector<FormPtr> keys;
};

/// Reads an expression or a place into its form.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader. The position moves forward only,
    // which makes a reader good for a single whole() or place().
    explicit Reader(std::string_view text) : text_(text) {}

    FormPtr whole() {
        FormPtr form = choice();
        expectEnd();
        return form;
    }

    // Only `.name` and `[key]` may follow the first name; calls, signs and brackets around the
    // whole are refused by the check for the end.
    PlaceForm place() {
        PlaceForm form{word(), {}};
        while (FormPtr key = accessor()) form.keys.push_back(std::move(key));
        expectEnd();
        return form;
    }

private:
    FormPtr choice() {
        FormPtr condition = binary(0);
        if (!take("?")) return condition;
        FormPtr whenTrue = choice();
        expect(":");
        // Reading a full choice here groups to the right: `a ? 1 : b ? 2 : 3` means `a ? 1 : (b ?
        // 2 : 3)`.
        FormPtr whenFalse = choice();
        return std::make_unique<Choice>(std::move(condition), std::move(whenTrue), std::move(whenFalse));
    }

    // Reads an operand and then every sign that binds tighter than `above`. In `1 + 2 * 3` the
    // right side of `+` is read with 5, accepts `*` with 6 and becomes 2 * 3, which gives 7.
    FormPtr binary(int above) {
        FormPtr left = unary();
        while (const Operator* next = nextOperator()) {
            // Equal precedence stops the inner call, so `1 - 2 - 3` groups as (1 - 2) - 3. The
            // sign has only been looked at so far and stays for the caller, which may accept it.
            if (next->precedence <= above) break;
            at_ += next->sign.size();
            left = std::make_unique<Binary>(*next, std::move(left), binary(next->precedence));
        }
        return left;
    }

    // A leading sign covers the value with all its accessors but no binary sign: `-a.b * 2` is
    // (-(a.b)) * 2, and `!a == b` is (!a) == b.
    FormPtr unary() {
        if (take("!")) return std::make_unique<Not>(unary());
        if (take("-")) return std::make_unique<Negative>(unary());
        FormPtr value = primary();
        while (FormPtr key = accessor()) value = std::make_unique<Access>(std::move(value), std::move(key));
        return value;
    }

    // Null means that no accessor follows, which ends the callers' loops. `.name` becomes a
    // constant text key, while brackets hold a full expression.
    FormPtr accessor() {
        if (take(".")) return std::make_unique<Constant>(word());
        if (!take("[")) return nullptr;
        FormPtr key = choice();
        expect("]");
        return key;
    }

    FormPtr primary() {
        if (take("(")) {
            FormPtr value = choice();
            expect(")");
            return value;
        }
        if (take("[")) return std::make_unique<ListOf>(listUpTo("]"));
        if (take("'")) {
            // There is no escape sign, so a text cannot hold a single quote. Blanks inside the
            // quotes are kept.
            const std::string_view text = span([](unsigned char letter) { return letter != '\''; });
            expect("'");
            return std::make_unique<Constant>(text);
        }
        // The attempts above have already skipped the blanks, which this test needs. A minus never
        // belongs to the number, as unary() reads it first.
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            return std::make_unique<Constant>(
                literal(span([](unsigned char letter) { return std::isdigit(letter) || letter == '.'; })));
        return named();
    }

    FormPtr named() {
        std::string name = word();
        std::optional<std::vector<FormPtr>> arguments;
        if (take("(")) arguments = listUpTo(")");
        std::optional<std::string> member;
        // The first member is taken here and not left to accessor(), because only Named can try
        // `name.member` as one qualified name. In `a.b.c` the `.c` is then an Access around it.
        if (take(".")) member = word();
        return std::make_unique<Named>(std::move(name), std::move(arguments), std::move(member));
    }

    static Json literal(std::string_view digits) {
        const char* const end = digits.data() + digits.size();
        int64_t whole = 0;
        // Whole numbers are tried first, since a double is exact only up to 2^53 and long
        // identifiers would lose digits. For `1.5` this stops at the dot, short of the end, and a
        // number too large for 64 bits fails here too; both go on as doubles.
        if (const auto read = std::from_chars(digits.data(), end, whole);
            read.ec == std::errc() && read.ptr == end)
            return whole;
        double real = 0;
        const auto read = std::from_chars(digits.data(), end, real);
        return read.ec == std::errc() && read.ptr == end ? Json(real) : Json();
    }

    // The opening sign has already been taken. Nothing at all between the signs is an empty list,
    // but a comma must be followed by an expression, so `[1, ]` throws.
    std::vector<FormPtr> listUpTo(std::string_view end) {
        std::vector<FormPtr> forms;
        if (take(end)) return forms;
        do {
            forms.push_back(choice());
        } while (take(","));
        expect(end);
        return forms;
    }

    std::string word() {
        skipBlanks();
        std::string name(span([](unsigned char letter) { return std::isalnum(letter) || letter == '_'; }));
        if (name.empty()) fail("a name");
        return name;
    }

    // Letters are passed as unsigned char because the character tests of <cctype> are undefined
    // for negative values, which the bytes of Chinese text can be. Blanks are not skipped first,
    // as quoted texts need.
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

    // Only the space counts as a blank; a tab or a line break outside quotes makes the reading
    // fail.
    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    // Moves past blanks but not past the sign. `sign` must not be empty, as its first letter is
    // compared before the rest.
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
        // Quotes what was read before the trouble: `(1 + 2` gives `expected ) after "(1 + 2" in
        // "(1 + 2"`.
        throw Error(fmt::format("expected {} after \"{}\" in \"{}\"", wanted, text_.substr(0, at_), text_));
    }

    std::string_view text_;
    size_t at_ = 0;
};

/// A text with `${...}` in it, as read once: the text before each expression, and the rest after the last.
struct TextForm {
    std::vector<std::pair<std::string, FormPtr>> pieces;
    std::string rest;
    /// The text is one expression and nothing else, whose value keeps its type.
    bool whole = false;
};

// `a${x}b${y}c` gives the pieces ("a", x) and ("b", y) and the rest "c".
TextForm readText(std::string_view text) {
    TextForm form;
    size_t done = 0;
    for (size_t open; (open = text.find("${", done)) != std::string::npos;) {
        // The first closing brace ends the expression, even one inside quotes, so an expression
        // cannot contain a brace.
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw Error(fmt::format("no closing brace in {}", text));
        // Being set anew for each piece does no harm: `${a}${b}` fails the end test at the first
        // piece and the start test at the second.
        form.whole = open == 0 && close + 1 == text.size();
        form.pieces.emplace_back(text.substr(done, open - done),
                                 Reader(text.substr(open + 2, close - open - 2)).whole());
        done = close + 1;
    }
    form.rest = text.substr(done);
    return form;
}

// With `is_transparent` here and in the comparison, a store can be searched by a string_view
// without building a string for each lookup.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// The forms of the texts read so far, each read once. Scenario files hold a few thousand; a caller that
/// makes up texts as it goes only starts the store afresh when it is full. Forms are shared, so that one
/// being worked out outlives a store started afresh meanwhile. One store to a thread: the servers move
/// from thread to thread.
template <class Read>
auto formOf(std::string_view text, Read read) {
    using Shape = decltype(read(text));
    static constexpr size_t kMostForms = 16384;
    // Each kind of `read` has a type of its own and so a store of its own. The same text read as
    // an expression and as a place is never mixed up.
    thread_local std::unordered_map<std::string, std::shared_ptr<const Shape>, TextHash, std::equal_to<>>
        forms;
    if (const auto found = forms.find(text); found != forms.end()) return found->second;
    // Reading comes before storing, so a malformed text leaves no entry and throws again the next
    // time.
    auto form = std::make_shared<const Shape>(read(text));
    if (forms.size() == kMostForms) forms.clear();
    forms.emplace(text, form);
    return form;
}

Json expandText(const Json& pattern, Names& names) {
    const std::string text = pattern.asText();
    if (text.find("${") == std::string::npos) return pattern;
    const auto form = formOf(text, readText);
    if (form->whole) {
        // `${level}` alone stays a number. It is worked out in a dry run too, so that unknown
        // names throw, and only then is the value dropped.
        const Json value = form->pieces[0].second->evaluate(names);
        return names.isDryRun() ? Json() : value.clone();
    }
    std::string result;
    for (const auto& [before, expression] : form->pieces) {
        const Json value = expression->evaluate(names);
        result += before;
        // Inside a longer text a table is written out as Json, and a value without a text of its
        // own falls back on "0".
        result += value.isTable() ? value.dump() : value.asText("0");
    }
    return result + form->rest;
}

// Builds a list, or a record if `key` is given, from the elements that pass `where`. With
// "range(1, 3)" as `$each`, "it != 2" as `where` and "${it * 10}" as `do`, the result is 10 and
// 30.
Json expandEach(const Json& pattern, Names& names) {
    Json source = evaluate(pattern["$each"].asText(), names);
    // One made-up element lets a dry run visit `where`, `do` and `key` once, although the true
    // source has no meaning then.
    if (names.isDryRun()) source = Json::array({0});
    const std::string name = pattern["as"].asText("it");

    Json result = pattern.has("key") ? Json::object() : Json::array();
    // A nested `$each` puts its names in front of these, so its `index` hides the outer one, while
    // an outer element with a different name stays visible.
    LocalNames locals(names);
    int index = 0;
    for (const Json& element : source) {
        locals.define(name, element);
        // Counts the elements of the source, including those that `where` then drops.
        locals.define("index", index++);
        // `where` is worked out in a dry run as well, but its result must not skip the element, or
        // the names in `do` and `key` would go unchecked.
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

// Defining a name again replaces its value, which keeps the list short however many elements a
// `$each` walks.
void LocalNames::define(std::string_view name, Json value) {
    const auto found = std::ranges::find(values_, name, &std::pair<std::string, Json>::first);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace_back(name, std::move(value));
    }
}

std::optional<Json> LocalNames::value(const std::string& name) {
    const auto found = std::ranges::find(values_, name, &std::pair<std::string, Json>::first);
    // Wrapped in an optional explicitly, so that a local name with an absent value counts as known
    // and does not fall through to the outer names.
    return found != values_.end() ? std::optional<Json>(found->second) : outer_.value(name);
}

// A text is judged by its length alone, so '0' is true while the number 0 is false.
bool isTrue(const Json& value) {
    if (value.isTable()) return !value.empty();
    return value.isText() ? !value.asText().empty() : value.asBool();
}

Json evaluate(std::string_view expression, Names& names) {
    // The pointer returned by formOf lives until the whole statement ends and so keeps the form
    // alive while it is worked out.
    return (*formOf(expression, [](std::string_view text) { return Reader(text).whole(); }))->evaluate(names);
}

// The first name is handed on as text without a lookup; whoever writes to the place has to check
// it. Only the keys are worked out, and an absent one becomes 0.
std::vector<Json> evaluatePlace(std::string_view place, Names& names) {
    const auto form = formOf(place, [](std::string_view text) { return Reader(text).place(); });
    std::vector<Json> keys{Json(form->name)};
    for (const FormPtr& key : form->keys) {
        const Json value = key->evaluate(names);
        keys.push_back(value.absent() ? Json(0) : value);
    }
    return keys;
}

Json expand(const Json& pattern, Names& names) {
    if (pattern.isText()) return expandText(pattern, names);
    if (pattern.isArray()) {
        Json list = Json::array();
        for (const Json& element : pattern) list.push(expand(element, names));
        return list;
    }
    if (!pattern.isObject()) return pattern;
    // `$each` takes over the whole object, and members that expandEach does not ask for are passed
    // over without an error.
    if (pattern.has("$each")) return expandEach(pattern, names);

    Json record = Json::object();
    for (const auto& [key, value] : pattern.members()) {
        if (key == "$with") {
            // Fields are cloned, so that later changes to the new record do not reach the one they
            // came from.
            for (const auto& [name, field] : evaluate(value.asText(), names).members())
                record.set(name, field.clone());
        } else if (key.starts_with('$')) {
            // Any other key with a dollar sign is refused, which catches a misspelt `$each` or
            // `$with` when the file is checked.
            throw Error("unknown name " + key);
        } else {
            record.set(key, expand(value, names));
        }
    }
    return record;
}

}  // namespace sandbox
