#pragma once

#include <vector>

#include "protocol/messages/World.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// A table of the scenario file "world"; absent when there is no such file.
Json worldTable(Session& session, std::string_view name);
int64_t npcObjID(int npc);

/// The NPCs, monsters and other players of the character's map. They stand still and never strike back: a
/// blow takes a fixed amount of health, and a fallen unit returns after a while. Each fall raises `@kill`.
/// In an instance only its own monsters stand, none returns, and the last to fall raises `@lastKill`.
/// The client knows the monsters within sight of the character, as he moves: one that falls out of it leaves
/// the view, and shows again as he comes back. The NPCs, which the map lists, and the other players, whom the
/// team and the friends look up, are known all over the map.
class Units : public Handler {
public:
    explicit Units(Session& session);
    void onAdvance(double seconds) override;

    /// Shows the client the units of that map, all unhurt: those of the world, or those of `instance`, an
    /// `@enterInstance` request.
    void populate(int mapID, const Json& instance = {});
    /// Shows the other player of that role name anew, as the player's friend or not.
    void showFriendship(const std::string& name, bool isFriend);
    /// Tells the client the team of the other player of that role name; empty for none.
    void showTeam(const std::string& name, const std::string& team);
    /// Name, level, job and guild of the other player of that role name, when he stands on this map.
    Json playerNamed(const std::string& name) const;

private:
    struct Unit {
        Ref<SM_Appear> look;
        int64_t experience = 0;
        double secondsFallen = 0;
        bool inView = false;
    };

    /// Whether the client knows `unit` with the character where he stands now.
    bool isInView(const Unit& unit) const;
    /// Tells the client of the units that have come into sight or fallen out of it since the last look.
    void lookAround();

    void add(UnitKind kind, int64_t objID, const Json& record, const Json& at);
    void hit(const CM_Attack& attack);
    void cast(const CM_Attack& attack);
    void strike(const CM_Attack& attack, ServerMsgID shownAs, int damage);
    void fell(const Unit& unit);

    std::vector<Unit> units_;
    int mapID_ = 0;
    Json instance_;
};

}  // namespace sandbox
