#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Random.h"
#include "protocol/ItemTable.h"
#include "protocol/MapInfo.h"
#include "sandbox/Accounts.h"
#include "sandbox/Options.h"

#include "sandbox/rules/Scenarios.h"
#include "sandbox/web/WebServices.h"

namespace sandbox {

/// What the servers read and never change. Sandboxes on one thread may share it.
struct Content : Object {
    explicit Content(const Options& options) : Content(options, readJsonFolder(options.scenarioDir)) {}
    Content(const Options& options, const std::vector<JsonFile>& scenarioFiles)
        : items(readJson(options.resourceDir + "/" + ItemTable::kFile)),
          maps(readJson(options.resourceDir + "/" + MapInfo::kFile)),
          skills(readJson(options.resourceDir + "/data/skills.json")),
          scenarios(scenarioFiles) {}

    ItemTable items;
    Json maps;
    Json skills;
    Scenarios scenarios;
};

/// What all links share.
struct Backend {
    Backend(const Options& options, Ref<Content> loaded, Addresses where, double startTime);

    /// Lets a character that jumps between servers back in, once.
    struct Ticket {
        AccountId account;
        Character character;
    };
    std::string issueTicket(AccountId account, const Character& character);
    /// Writes what has changed. Whatever a client is told must be on disk before it hears it, so that a
    /// server killed meanwhile does not take it back.
    void save();
    /// Logs a fault the first time it occurs.
    void noteFault(const std::exception& error);

    Ref<Content> content;
    Addresses addresses;
    Accounts accounts;
    WebServices web;
    Random random{1};
    /// Seconds since the epoch.
    double now;

    /// The realms that the login server has promised to game links, by session number.
    std::map<int64_t, const Realm*> admissions;
    std::map<std::string, Ticket> tickets;
    /// The trading house's deals of other players, made on first use.
    Json market;

    /// Rules of a test, which answer in place of the files' and the handlers.
    std::map<Trigger, Json> overrides;

    /// The names of the requests that no rule or handler answered, and the faults of rules; each only once.
    std::set<std::string> unanswered;
    std::set<std::string> faults;
};

}  // namespace sandbox
