#pragma once

#include <string>
#include <string_view>

#include "protocol/messages/Item.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

class Bag;

/// A line of the warehouse's log: who moved which piece, and how ("存入", "取出", "销毁").
std::string storeLogLine(std::string_view who, std::string_view verb, std::string_view piece);

/// The guild's warehouse: pieces move between the bag and the store that the bag keeps under "guild". A
/// deposit earns the piece's warehouse score and taking one out costs it; a refusal is a hint. Each move is a
/// line of the guild's log, which the guild handler sends.
class GuildStore : public Handler {
public:
    explicit GuildStore(Session& session);

private:
    void list(const Json& request);
    void put(const CM_GuildStoreItems& request);
    void draw(const CM_GuildStoreItems& request);
    void destroy(const CM_GuildStoreItems& request);
    bool inGuild();
    void log(const std::string& verb, const Json& record);

    Bag& bag_;
    Json state_;
};

}  // namespace sandbox
