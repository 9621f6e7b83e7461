#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sandbox/Files.h"
#include "sandbox/rules/Trigger.h"

namespace sandbox {

/// One scenario file.
struct Area {
    std::string name;
    /// Tables, and the first values of variables.
    Json data;
    Json templates;
    /// The names in `data`, and those that the file's rules write to.
    std::set<std::string> variables;
};

struct Rule {
    const Area* area;
    Json body;
};

/// All scenario files, with their rules by trigger. Nothing changes them once they are loaded.
class Scenarios {
public:
    /// Reads only as far as the triggers, so that a test starts quickly; `check` reads the rest. Both throw,
    /// naming the file and what is unknown in it.
    explicit Scenarios(const std::vector<JsonFile>& files);
    Scenarios(const Scenarios&) = delete;
    void check() const;

    /// In the order of the files' names, and then as written; fallbacks come last.
    std::span<const Rule> rulesFor(const Trigger& trigger) const;
    const Area* findArea(const std::string& name) const;
    /// By name.
    const std::map<std::string, Area>& areas() const { return areas_; }

private:
    void index(Area& area, const Json& rule);

    std::map<std::string, Area> areas_;
    std::map<Trigger, std::vector<Rule>> rules_;
};

/// A list as it is, absent as the empty list, and any other value as a list of one.
Json asList(const Json& value);

}  // namespace sandbox
