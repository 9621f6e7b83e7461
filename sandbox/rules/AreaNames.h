#pragma once

#include "sandbox/rules/Expression.h"
#include "sandbox/rules/Scenarios.h"

namespace sandbox {

class Session;

/// The names that a rule of one file sees: the request, the file's variables and templates, the facts, other
/// files' names and the protocol's constants. Variables belong to the character.
class AreaNames final : public Names {
public:
    /// Without a session this is a dry run.
    AreaNames(const Scenarios& scenarios, const Area& area, Session* session, Json request, int depth = 0)
        : scenarios_(scenarios),
          area_(area),
          session_(session),
          request_(std::move(request)),
          depth_(depth) {}

    std::optional<Json> value(const std::string& name) override;
    std::optional<Json> call(const std::string& function, const std::vector<Json>& arguments) override;
    bool isDryRun() const override { return !session_; }

    /// Replaces the value at a place, as `evaluatePlace` gives it, by what `change` makes of it. Absent
    /// removes a member or an element.
    void write(std::vector<Json> place, Json (*change)(Json former, Json operand), const Json& operand);

private:
    std::optional<Json> valueIn(const Area& area, const std::string& name);
    Json variablesOf(const Area& area) const;

    const Scenarios& scenarios_;
    const Area& area_;
    Session* session_;
    Json request_;
    int depth_;
};

}  // namespace sandbox
