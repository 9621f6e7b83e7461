#pragma once

#include "sandbox/rules/AreaNames.h"

namespace sandbox {

/// One rule applied to one request. Faults of the rule are thrown with its file and trigger.
class RuleRun {
public:
    enum class Outcome {
        Skipped,
        /// It would apply, but the character lacks what it takes.
        TooPoor,
        Applied
    };

    static Outcome apply(Session& session, const Rule& rule, const Json& request);
    /// Visits every name of the rule and changes nothing.
    static void check(const Scenarios& scenarios, const Rule& rule);

    /// The places and values of a "set", "add", "push" or "clear". A bare place has the value 1.
    static std::vector<Json::Member> writesOf(const Json& verb);

private:
    RuleRun(const Scenarios& scenarios, const Rule& rule, Session* session, const Json& request);
    Outcome runNamingFaults();
    Outcome run();
    bool applies();
    Json expanded(std::string_view verb) { return expand(rule_.body[verb], names_); }
    Json goods(std::string_view verb);
    void write(std::string_view verb, Json (*change)(Json, Json));
    void setAttributes();
    void send();
    void raise();

    const Scenarios& scenarios_;
    const Rule& rule_;
    Session* session_;
    Json request_;
    AreaNames area_;
    LocalNames names_{area_};
};

}  // namespace sandbox
