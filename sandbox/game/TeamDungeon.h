#pragma once

#include <functional>
#include <set>
#include <vector>

#include "protocol/messages/Hud.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The rooms of the team dungeons in groupCopy.json. The player makes a room (a team bound to a copy), or
/// applies to one that stands open, whose captain takes him in a moment later; a captain's room draws the
/// file's applicants, whom a consent to their transaction admits, ready a moment later. The captain's entry
/// counts down and then takes him into the instance.
class TeamDungeon : public Handler {
public:
    explicit TeamDungeon(Session& session);
    void onAdvance(double seconds) override;

private:
    void create(const Json& request);
    void queryRooms(const Json& request);
    void join(const Json& request);
    void queryRequests(const Json& request);
    void consent(const CM_TranCommit& request);
    void ready(const Json& request);
    void remind(const Json& request);
    void recruit(const Json& request);
    void enter(const Json& request);

    Json data(std::string_view name);
    Json applicants();
    void later(double seconds, std::function<void()> then);

    std::set<int64_t> applied_;
    struct Pending {
        double seconds;
        std::function<void()> then;
    };
    std::vector<Pending> pending_;
};

}  // namespace sandbox
