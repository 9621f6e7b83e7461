#pragma once

#include <vector>

#include "sandbox/game/Handler.h"

namespace sandbox {

/// The guild's eight fields, which grow by the clock: unlocking, planting a seed of the bag, watering, which
/// brings the harvest a minute nearer, collecting, a few times a day from other members' crops, and the
/// leaders' removing; with the guild's and the player's histories. Seeds and the fields' first state stand in
/// guildFarm.json; the fields are kept in the character's "guildFarm" section.
class GuildFarm : public Handler {
public:
    explicit GuildFarm(Session& session);

private:
    void sendBase(const Json& request);
    void sendFields(const Json& request);
    void sendCollectInfo(const Json& request = Json());
    void sendGuildLog(const Json& request);
    void sendPlayerLog(const Json& request);
    void unlock(const Json& request);
    void plant(const Json& request);
    void water(const Json& request);
    void collect(const Json& request);
    void remove(const Json& request);

    void start();
    /// The fields that a request names: one by its index, or all for -1.
    std::vector<int> fieldsOf(const Json& request) const;
    Json field(int idx);
    /// Ripens and unlocks what the clock has reached.
    void settle(Json& field);
    void sendField(int idx);
    Json seedOf(int itemID);
    void log(const std::string& text, bool own);
    int64_t now();

    Json state_;
};

}  // namespace sandbox
