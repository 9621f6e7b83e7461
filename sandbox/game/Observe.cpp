/*
 * Answers a request to look at another player's equipment by name. The friends scenario area
 * supplies the gear, hair and score; the bag turns item IDs into full items, realmPerson has the
 * first word on job and sex, and Guild gives guild and title. The class keeps no state of its own.
 */
#include "sandbox/game/Observe.h"

#include <set>

#include "sandbox/Backend.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Equipment.h"
#include "sandbox/game/Friends.h"
#include "sandbox/game/Guild.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Scenarios.h"

namespace sandbox {

Observe::Observe(Session& session) : Handler(session) {
    on(ClientMsgID::CM_PLAYER_EQUIP_BYNAME, &Observe::check);
}

void Observe::check(const CM_PlayerEquipCheckByName& request) {
    const Area* area = session_.backend().content->scenarios.findArea("friends");
    // Without the friends area the lookup yields an absent value and ends in the same message as
    // an unknown name.
    const Json someone = area ? area->data["observed"].findBy("name", request.getName()) : Json();
    if (someone.absent()) return session_.say("该玩家不在线");

    Bag& bag = session_.get<Bag>();
    const auto worn = EquipList::create();
    std::set<EquipPos> taken;
    for (const Json& piece : someone["gear"]) {
        const Ref<ItemInfo> item = bag.describe(bag.create(piece.asInt(), 1));
        for (const EquipPos position : equipPositionsFor(*item)) {
            // A piece goes to the first free position that suits it: of two pieces that both fit A
            // or B, the second gets B, and a third is left out.
            if (!taken.insert(position).second) continue;
            worn->put(position, item);
            break;
        }
    }
    const auto answer = SM_PlayerEquipCheck::create();
    answer->setName(someone["name"].asText());
    // His job and sex are the realm's description of him, where it has one.
    const Json known = realmPerson(session_, request.getName());
    answer->setJob((known.present() ? known : someone)["job"].as<Job>());
    answer->setSex((known.present() ? known : someone)["sex"].as<Sex>());
    answer->setHair(someone["hair"].asInt());
    answer->setEquipList(worn);
    // The guild's member list is the one place that says who leads whom.
    const Guild::Standing standing = session_.get<Guild>().standingOf(request.getName());
    answer->setGuildName(standing.guild);
    answer->setGuildTitle(standing.title);
    answer->setCombatScore(someone["score"].asInt());
    session_.send(ServerMsgID::SM_PLAYER_EQUIP_CHECK, answer);
}

}  // namespace sandbox
