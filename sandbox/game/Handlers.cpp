/*
 * Finds the method registered for a trigger and runs it, and fills a new session with its
 * handlers. A handler's constructor puts its entries into the answers_ table, which the lookup
 * reads later, so a new handler takes part in the game once it has its line in the list here.
 */
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/BagRequests.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Forging.h"
#include "sandbox/game/Friends.h"
#include "sandbox/game/Guild.h"
#include "sandbox/game/GuildFarm.h"
#include "sandbox/game/GuildStore.h"
#include "sandbox/game/HaloEnchanting.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Mailbox.h"
#include "sandbox/game/Observe.h"
#include "sandbox/game/Pets.h"
#include "sandbox/game/Purchases.h"
#include "sandbox/game/Refining.h"
#include "sandbox/game/Session.h"
#include "sandbox/game/Team.h"
#include "sandbox/game/TeamDungeon.h"
#include "sandbox/game/Trading.h"
#include "sandbox/game/WorldStore.h"
#include "sandbox/world/Skills.h"
#include "sandbox/world/Tasks.h"
#include "sandbox/world/Travel.h"
#include "sandbox/world/Units.h"

namespace sandbox {

// The result tells that an entry was found and run, not that the request succeeded; a handler that
// refuses with a hint still returns true.
bool Handler::answer(const Trigger& trigger, const Json& request) {
    const auto found = answers_.find(trigger);
    if (found == answers_.end()) return false;
    found->second(request);
    return true;
}

// In the order in which they tell the client their first state.
void addHandlers(Session& session) {
    session.add<Attributes>();
    // GuildStore's constructor fetches Bag from the session, so Bag has to stay ahead of it in
    // this list.
    session.add<Bag>();
    session.add<Equipment>();
    session.add<BagRequests>();
    session.add<Purchases>();
    session.add<Forging>();
    session.add<Refining>();
    session.add<HaloEnchanting>();
    session.add<Mailbox>();
    session.add<Heroes>();
    session.add<Pets>();
    session.add<Guild>();
    session.add<GuildStore>();
    session.add<GuildFarm>();
    session.add<Travel>();
    session.add<Units>();
    session.add<Skills>();
    session.add<Tasks>();
    session.add<Chat>();
    session.add<Friends>();
    session.add<Observe>();
    session.add<Team>();
    session.add<TeamDungeon>();
    session.add<Trading>();
    session.add<WorldStore>();
}

}  // namespace sandbox
