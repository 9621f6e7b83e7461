#pragma once

#include "protocol/messages/Item.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

class Bag;

/// The world store: pieces move between the bag and the store that the bag keeps under "world". A deposit
/// earns the piece's store score and taking one out costs it; a refusal is a hint.
class WorldStore : public Handler {
public:
    explicit WorldStore(Session& session);

private:
    void list(const Json& request);
    void put(const CM_GuildStoreItems& request);
    void draw(const CM_GuildStoreItems& request);

    Bag& bag_;
};

}  // namespace sandbox
