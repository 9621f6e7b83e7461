#pragma once

#include <optional>

#include "core/player/StateKeeper.h"
#include "core/world/Actor.h"
#include "protocol/MapInfo.h"

class SM_GroundItemAppear;
class SM_IntValueChanged;
class SM_StrValueChanged;

/// An item that lies on the map, one to a cell.
struct GroundItem {
    int itemID = 0;
    int count = 0;
    Cell cell;
    /// Empty while anybody may take it.
    std::string ownerName;
    int64_t ownerID = 0;
    /// On the client's clock, in seconds.
    double protectEnd = 0;
    double protectTotal = 0;

    /// 0 to 100; 0 without a protection.
    int leftProtectPercent() const;
};

/// The map that the player is on, and its units. Before the server names one, the map is empty.
class MapModel : public StateKeeper {
public:
    using Actors = std::vector<Ref<Actor>>;
    static constexpr Size kCellSize{48, 40};

    static MapModel& getInstance();
    MapModel();

    const MapInfo& getMap() const { return *map_; }
    int getMapUID() const { return map_->getMapUID(); }
    int getMapFileID() const { return map_->getMapFileID(); }
    const std::string& getMapDesc() const { return map_->getMapDesc(); }
    Size getPixelSize() const;
    bool getIsMapPointCanPass(int x, int y) const { return map_->canPass({x, y}); }
    /// The middle of the cell.
    static Vec2 convertGirdPosToPixelPos(Cell cell);
    static Cell convertPixelPosToGridPos(Vec2 point);
    /// What the screen shows, in map pixels: the player stands at the player's place, as far as the map's
    /// edges allow.
    Rect getView() const;
    /// How far below the screen's top edge, in points, the view keeps the player, across in the screen's
    /// middle: where the interface over the world, which hangs from the top, leaves it room at any size of
    /// the window. Until one is given, the screen's middle.
    void setPlayersDepth(float belowTheTop) { playersDepth_ = belowTheTop; }

    /// The player's own unit, which is not among `getActors`.
    Actor& getPlayer() const { return *player_; }
    const Actors& getActors() const { return actors_; }
    /// The player's too.
    Ref<Actor> lookupActor(int64_t objID) const;
    Ref<Actor> lookupMonsterModel(int64_t objID) const;
    /// The nearest living unit of that kind within `cells` of the player; with a name, only of that name.
    Ref<Actor> findNearest(UnitKind kind, int cells, std::string_view name = {}) const;
    Actors getNpcList() const;
    std::string getNpcNameWithObjID(int64_t objID) const;
    /// The players within `cells` of the unit `centre`, the main player among them, but not `except`.
    std::vector<int64_t> findAllPlayerIDVec(int64_t centre, int cells, int64_t except) const;
    /// Name, level, job and guild of each other player, joined by "|".
    std::vector<std::string> getNearbyPlayers() const;

    const std::vector<GroundItem>& getGroundItems() const { return groundItems_; }
    /// One text for each item on the ground whose quality is from `lowest` to `highest`, in the order in
    /// which they fell: "name|item|icon|quality|x|y|protection %|owner|owner's id|count".
    std::vector<std::string> getItemInfoWithQuality(int lowest, int highest) const;
    /// The protection left, in percent, of the item on the player's cell; 0 when none lies there.
    int getMainPlayerPosItemLeftProtectTimePercent() const;

    /// Takes one step, and tells the server.
    void walkPlayerTo(Cell cell);

    /// What a unit shows has changed: its health, its names, or whether it lives.
    Signal<const Actor&> actorChanged;

private:
    template <class M, class F>
    void keepActor(ServerMsgID id, F change);
    void enterMap(const SM_MapInfo& message);
    void add(const SM_Appear& appearance);
    void remove(int64_t objID);
    void dropItem(const SM_GroundItemAppear& drop);
    void correctPlayer(const SM_Walk& message);
    void announcePosition();

    Ref<MapInfo> map_ = MapInfo::create();
    Ref<Actor> player_;
    Actors actors_;
    std::vector<GroundItem> groundItems_;
    bool wasSafe_ = false;
    std::optional<float> playersDepth_;
};
