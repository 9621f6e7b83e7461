#include "core/world/Navigator.h"

#include <algorithm>
#include <cstdlib>

#include "base/Runtime.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "core/world/PathFinder.h"
#include "protocol/functions/Shell.h"

namespace {

/// How many cells short of its destination a journey ends.
int reachOf(FindPathType type) {
    return type == FindPathType::Place ? 0 : 2;
}

/// Whether a figure at `cell` keeps its name clear of a villager at `other`, and his of it: a name stands
/// high over a figure's feet, about four rows, and is wider than a column.
bool keepsNamesApart(Cell cell, Cell other) {
    return std::abs(cell.x - other.x) >= 2 || std::abs(cell.y - other.y) >= 4;
}

bool keepsNamesApartFromEveryVillager(Cell cell) {
    return std::ranges::all_of(MapModel::getInstance().getNpcList(), [cell](const Ref<Actor>& npc) {
        return keepsNamesApart(cell, npc->getGridPos());
    });
}

/// A way that stops short of its goal ends, where it can, where the player's name and every villager's keep
/// apart.
std::optional<std::vector<Cell>> pathTo(Cell goal, int reach) {
    const MapModel& world = MapModel::getInstance();
    const Cell start = world.getPlayer().getGridPos();
    if (reach > 0) {
        if (auto path = findPath(world.getMap(), start, goal, reach, keepsNamesApartFromEveryVillager))
            return path;
    }
    return findPath(world.getMap(), start, goal, reach);
}

/// A villager is spoken to from this far: going on to within reach of him would take the player round whoever
/// stands between, out beyond them both. From where the player already stands well, the walk does not start.
constexpr int kEarshot = 4;

/// Whether, with the player at `cell`, a villager at `other` stands where the HUD leaves the world open. The
/// view keeps the player in the middle; the HUD holds the screen's top, its right from a row over the player,
/// and its left beyond a few cells of him; a name stands about four rows over its figure's feet, and a row on
/// in y is a row higher on the screen. So the villager stands level with the player or a row on, two to four
/// cells to his west, where their names keep apart too.
bool standsInTheOpen(Cell cell, Cell other) {
    const int cellsWest = cell.x - other.x;
    const int rowsOn = other.y - cell.y;
    return cellsWest >= 2 && cellsWest <= kEarshot && rowsOn >= 0 && rowsOn <= 1;
}

/// A villager this near the player stands by the HUD's rows that hang nearest him.
constexpr int kNearby = kEarshot + 2;

bool showsEveryVillagerNearbyInTheOpen(Cell cell) {
    return std::ranges::all_of(MapModel::getInstance().getNpcList(), [cell](const Ref<Actor>& npc) {
        const Cell at = npc->getGridPos();
        return !at.isWithin(kNearby, cell) || standsInTheOpen(cell, at);
    });
}

/// A walk to a villager ends in earshot where the villagers nearby stand in the open, or else he alone, or
/// else where names keep apart; failing all, within reach. Another villager may stand so near him that no
/// cell shows both in the open.
std::optional<std::vector<Cell>> pathToVillager(Cell villager) {
    const MapModel& world = MapModel::getInstance();
    const Cell start = world.getPlayer().getGridPos();
    const auto showsHimInTheOpen = [villager](Cell cell) {
        return standsInTheOpen(cell, villager) && keepsNamesApartFromEveryVillager(cell);
    };
    const std::function<bool(Cell)> ends[] = {showsEveryVillagerNearbyInTheOpen, showsHimInTheOpen,
                                              keepsNamesApartFromEveryVillager};
    for (const auto& mayEndOn : ends) {
        if (auto path = findPath(world.getMap(), start, villager, kEarshot, mayEndOn)) return path;
    }
    return findPath(world.getMap(), start, villager, reachOf(FindPathType::Npc));
}

}  // namespace

Navigator& Navigator::getInstance() {
    return gameInstance<Navigator>();
}

Navigator::Navigator() {
    onLocal<LM_MapClicked>(
        LocalMsgID::LM_MAP_CLICKED, guarded([this](const LM_MapClicked& click) {
            travelTo({FindPathType::Place, MapModel::getInstance().getMapUID(), click.getGridPos(), {}});
        }));
    onLocal<LM_FindPathToNpc>(
        LocalMsgID::LM_FIND_PATH_TO_NPC, guarded([this](const LM_FindPathToNpc& npc) {
            const Cell cell{npc.getGridPosX(), npc.getGridPosY()};
            travelTo({FindPathType::Npc, MapModel::getInstance().getMapUID(), cell, npc.getName()});
        }));
    onNet<SM_MapPath>(NetMsgID::SM_MAPPATH, guarded([this](const SM_MapPath& way) {
                          travelTo({way.getType(), way.getMapID(), way.getGridPos(), way.getName()});
                      }));
    onNet(NetMsgID::SM_MAPINFO, &Navigator::resume);
    onNet(NetMsgID::SM_ACTFAIL, &Navigator::resume);
    everyFrame(guarded(&Navigator::advance));
}

void Navigator::steer(int direction) {
    direction_ = direction >= 0 && direction < kDirectionCount ? direction : kNoDirection;
    if (direction_ == kNoDirection) return;
    stop();
    departed.emit();
}

bool Navigator::walkTo(Cell cell) {
    const auto path = MapModel::getInstance().getMap().canPass(cell) ? pathTo(cell, 0) : std::nullopt;
    if (!path) return false;
    stop();
    departed.emit();
    path_.assign(path->begin(), path->end());
    return true;
}

void Navigator::travelTo(Destination destination) {
    stop();
    departed.emit();
    destination_ = std::move(destination);
    plan();
}

bool Navigator::approach(Cell cell, int reach) {
    const auto path = pathTo(cell, reach);
    if (path && !path->empty()) MapModel::getInstance().walkPlayerTo(path->front());
    return path.has_value();
}

void Navigator::stop() {
    path_.clear();
    destination_ = {};
    if (travelling_.isOn()) announcePath();
    travelling_.set(false);
}

void Navigator::fly() {
    if (!travelling_.isOn()) return;
    JsonMsg_postToGameServer(
        ModuleID::MODULE_ID_FLYINGSHOES, MODULE_FLYINGSHOES_FUNCTION::SEND_USING_SHOES,
        Json::object(
            {{"mapid", destination_.mapUID}, {"x", destination_.cell.x}, {"y", destination_.cell.y}}));
}

void Navigator::advance() {
    MapModel& world = MapModel::getInstance();
    if (world.getPlayer().isMoving() || world.getPlayer().isDead) return;
    if (direction_ != kNoDirection) return stepInDirection();
    if (!path_.empty()) {
        const Cell next = path_.front();
        path_.pop_front();
        return world.walkPlayerTo(next);
    }
    if (destination_.type != FindPathType::None && destination_.mapUID == world.getMapUID()) arrive();
}

void Navigator::stepInDirection() {
    MapModel& world = MapModel::getInstance();
    const Cell here = world.getPlayer().getGridPos();
    // Against an obstacle the player slides along it.
    for (const int turn : {0, 1, kDirectionCount - 1}) {
        const Cell next = here + kDirectionSteps[(direction_ + turn) % kDirectionCount];
        if (world.getMap().canStep(here, next)) return world.walkPlayerTo(next);
    }
    world.getPlayer().face(here + kDirectionSteps[direction_]);
}

void Navigator::plan() {
    if (destination_.type == FindPathType::None) return;
    const int here = MapModel::getInstance().getMapUID();
    const bool isLastLeg = destination_.mapUID == here;
    const std::optional<Cell> goal = isLastLeg ? destination_.cell : findExit(here, destination_.mapUID);
    std::optional<std::vector<Cell>> path;
    if (isLastLeg && destination_.type == FindPathType::Npc)
        path = pathToVillager(*goal);
    else if (goal)
        path = pathTo(*goal, isLastLeg ? reachOf(destination_.type) : 0);
    if (!path) {
        stop();
        return showTip("无法到达该位置");
    }
    path_.assign(path->begin(), path->end());
    if (path_.empty()) return;
    announcePath();
    travelling_.set(true);
}

void Navigator::resume() {
    path_.clear();
    // A journey to a jump point has done its job once the map changes.
    const bool wasExit =
        destination_.type == FindPathType::Place &&
        findExit(destination_.mapUID, MapModel::getInstance().getMapUID()) == destination_.cell;
    if (wasExit) return stop();
    plan();
}

void Navigator::arrive() {
    const Destination reached = destination_;
    stop();
    arrived.emit(reached);
}

void Navigator::announcePath() const {
    const auto notice = LM_PathListInfo::create();
    notice->setPoints({path_.begin(), path_.end()});
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_PATH_LIST_INFO, notice);
}
