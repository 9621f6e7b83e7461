#pragma once

#include "protocol/MapInfo.h"
#include "sandbox/game/Handler.h"

class CM_MapPath;
class CM_Walk;

namespace sandbox {

/// Where the character is: its steps, jump points, teleports and instances. An instance is a map with
/// monsters of its own; leaving it, or the game, puts the character back where he stood before.
class Travel : public Handler {
public:
    explicit Travel(Session& session);
    void onEnter() override;

    int mapID() const { return map_.getMapUID(); }
    Cell cell() const { return {place_["x"].asInt(), place_["y"].asInt()}; }

private:
    void walk(const CM_Walk& step);
    void answerPath(const CM_MapPath& request);
    void teleport(const Json& where);
    void onItemUsed(const Json& used);
    void enterInstance(const Json& instance);
    void leaveInstance(const Json&);
    /// An unknown map gives the first, and a blocked cell the nearest free one or the map's start. Without
    /// `instance` the character leaves any instance for good.
    void enterMap(int mapID, Cell wanted, const Json& instance = {});
    void standOn(Cell cell);

    Json place_;
    MapInfo map_;
};

}  // namespace sandbox
