#pragma once

#include <string>

#include "protocol/messages/Social.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// Someone of the realm as the one place that describes him says: the people of friends.json, else the
/// world's players (with `"world": true`); his name, level, job and sex as numbers, whether he is online when
/// the servers start, and the guild that he names. Absent for a name that nobody has.
Json realmPerson(Session& session, const std::string& name);

/// `entry`, a list's record of someone by his "name", with the level, job and sex that `realmPerson` gives
/// him and the guild that the guilds say.
Json asTheRealmKnows(Session& session, const Json& entry);

/// The player's friends and the requests between players. The people of friends.json and the world's players
/// are the others: those online accept a request, and now and then a friend comes online or leaves. It also
/// recommends players, gives a present from the bag to an online friend and describes a player to be
/// blocked.
class Friends : public Handler {
public:
    explicit Friends(Session& session);
    void onEnter() override;
    void onAdvance(double seconds) override;

    bool isFriend(const std::string& name);

private:
    void operate(const CM_FriendOp& request);
    /// The askers of friends.json, or the request's `name`, ask to be friends, once each.
    void askNow(const Json& request);
    void recommend(const Json& request);
    void describe(const Json& request);
    void present(const Json& request);

    void answer(FriendOpCode op, const std::string& name, const Json& roles = Json::array(), int result = 0);
    void befriend(const std::string& name);
    void sendList();
    void toggleSomeone();
    /// As `realmPerson`, in the guild that the guilds say.
    Json person(const std::string& name);
    Json role(const std::string& name);
    bool isOnline(const std::string& name);
    Json table(std::string_view name);

    Json state_;
    double untilChange_ = 0;
    double untilAsking_ = 0;
};

}  // namespace sandbox
