#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

// The expressions and templates of scenario files; sandbox/README.md gives their form.
// Each function here throws on a malformed text or an unknown name.
namespace sandbox {

/// What the names in an expression mean. Each operation gives nothing for a name that it does not know.
class Names {
public:
    /// `name` is plain, or qualified by a table or an area: "PanelID.RoleBagPanel".
    virtual std::optional<Json> value(const std::string& name) = 0;
    virtual std::optional<Json> call(const std::string& function, const std::vector<Json>& arguments) = 0;
    /// True while a file is only checked: every name is visited, but no value means anything.
    virtual bool isDryRun() const = 0;

protected:
    ~Names() = default;
};

/// Names of its own in front of others.
class LocalNames final : public Names {
public:
    explicit LocalNames(Names& outer) : outer_(outer) {}
    void define(std::string_view name, Json value);

    std::optional<Json> value(const std::string& name) override;
    std::optional<Json> call(const std::string& function, const std::vector<Json>& arguments) override {
        return outer_.call(function, arguments);
    }
    bool isDryRun() const override { return outer_.isDryRun(); }

private:
    Names& outer_;
    /// A rule names a few, and a list's walk names two for each element: a search beats a tree here.
    std::vector<std::pair<std::string, Json>> values_;
};

/// All but absent, false, 0, "" and an empty table.
bool isTrue(const Json& value);

Json evaluate(std::string_view expression, Names& names);

/// The keys of a place that can be written to: `gifts[req.idx].state` gives "gifts", 2 and "state".
std::vector<Json> evaluatePlace(std::string_view place, Names& names);

/// A copy of `pattern` with its `${...}`, `$each` and `$with` worked out. It shares nothing with `names`.
Json expand(const Json& pattern, Names& names);

}  // namespace sandbox
