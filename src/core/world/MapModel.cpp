/*
 * Holds the map that the player is on, its units and ground items and the player's own actor, as
 * the server reports them. The constructor binds server messages to handlers; those that change a
 * unit already present go through `keepActor`, which finds the actor, changes it and emits
 * `actorChanged`. The player lives in `player_` and not in `actors_`, so a search through the list
 * does not find him unless he is added. Cells change at once, while a frame callback moves the
 * drawn positions after them.
 */
#include "core/world/MapModel.h"

#include <fmt/core.h>

#include "base/Math.h"
#include "base/Runtime.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/scene/Director.h"
#include "protocol/messages/World.h"
#include "protocol/messages/WorldLocal.h"

namespace {

// Copies what `MainPlayerModel` holds; the cell, the pixels and `isDead` are left as they were.
void describePlayer(Actor& actor) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    actor.setObjID(player.getObjID());
    actor.setType(UnitKind::Player);
    actor.setSex(player.getSex());
    actor.setJob(player.getCareer());
    actor.setHP(player.getHP());
    actor.setMaxHP(player.getMaxHP());
    actor.names = {player.getName(), player.getGuildName(), player.getGroupName()};
}

void applyNumber(Actor& actor, const SM_IntValueChanged& message) {
    const int value = static_cast<int>(message.getValue());
    if (message.getType() == IntValueType::INTVALUE_PKSTATE) actor.setPKState(value);
    if (message.getType() == IntValueType::INTVALUE_LEVEL) actor.setLevel(value);
}

void applyText(Actor& actor, const SM_StrValueChanged& message) {
    using enum StrValueChangeType;
    if (message.getType() == STRVALUE_GUILDNAME) actor.names.guildName = message.getString();
    if (message.getType() == STRVALUE_GROUPNAME) actor.names.groupName = message.getString();
    if (message.getType() == STRVALUE_MON_OWNER) actor.setOwnerName(message.getString());
}

template <class M>
void applyHealth(Actor& actor, const M& message) {
    actor.setHP(message.getHP());
    actor.setMaxHP(message.getMaxHP());
}

/// The start of a window of `length` in which `middle` stands `at` from its start, as far as the window stays
/// inside `whole`; a window longer than `whole` is centred on it.
float windowStart(float middle, float at, float length, float whole) {
    // With a window of 800 in a whole of 2000 and `at` 400, a middle of 500 gives 100, and one of
    // 1900 gives 1200 instead of 1500. A whole of 600 gives -100, which leaves 100 free on both
    // sides.
    return whole <= length ? (whole - length) / 2 : std::clamp(middle - at, 0.0f, whole - length);
}

}  // namespace

MapModel& MapModel::getInstance() {
    return gameInstance<MapModel>();
}

template <class M, class F>
void MapModel::keepActor(ServerMsgID id, F change) {
    keep<M>(id, guarded([this, change](const M& message) {
                const Ref<Actor> actor = lookupActor(message.getObjID());
                // Messages about units that are not known here are ignored.
                if (!actor) return;
                change(*actor, message);
                actorChanged.emit(*actor);
            }));
}

MapModel::MapModel() : player_(make<Actor>(SM_Appear())) {
    using enum ServerMsgID;
    keep<SM_MapInfo>(SM_MAPINFO, &MapModel::enterMap);
    keep<SM_Appear>(SM_APPEAR, &MapModel::add);
    keep<SM_GroundItemAppear>(SM_GROUNDITEM_APPEAR, &MapModel::dropItem);
    keep<SM_GroundItemDisappear>(
        SM_GROUNDITEM_DISAPPEAR, guarded([this](const SM_GroundItemDisappear& gone) {
            std::erase_if(groundItems_,
                          [cell = gone.getGridPos()](const GroundItem& item) { return item.cell == cell; });
        }));
    keep<SM_Disappear>(SM_DISAPPEAR, guarded([this](const SM_Disappear& gone) { remove(gone.getObjID()); }));
    keep<SM_Walk>(SM_ACTFAIL, &MapModel::correctPlayer);
    keepActor<SM_Walk>(SM_WALK, [](Actor& actor, const SM_Walk& step) { actor.stepTo(step.getGridPos()); });
    // A dead unit stays in the list, where `SM_RELIVE` can still find it.
    keepActor<SM_Die>(SM_DIE, [](Actor& actor, const SM_Die&) { actor.isDead = true; });
    keepActor<SM_Relive>(SM_RELIVE, [](Actor& actor, const SM_Relive&) { actor.isDead = false; });
    keepActor<SM_HPChanged>(SM_HPCHANGED, applyHealth<SM_HPChanged>);
    keepActor<SM_HPMPChanged>(SM_HPMPCHANGED, applyHealth<SM_HPMPChanged>);
    keepActor<SM_IntValueChanged>(SM_INTVALUE_CHANGED, applyNumber);
    keepActor<SM_StrValueChanged>(SM_STRVALUE_CHANGED, applyText);
    for (const ServerMsgID id : {SM_PLAYER_ABILITY, SM_PLAYER_GUILD_INFO}) {
        // The payload is not read; the values come from `MainPlayerModel` as it stands at that
        // moment.
        keep<Message>(id, guarded([this] {
                          describePlayer(*player_);
                          actorChanged.emit(*player_);
                      }));
    }
    everyFrame(guarded([this] {
        player_->advance();
        for (const Ref<Actor>& actor : actors_) actor->advance();
    }));
}

int GroundItem::leftProtectPercent() const {
    if (protectTotal <= 0) return 0;
    // Time is counted in steps of the runtime, as in `dropItem`, so the two must use the same
    // clock. With 15 seconds left of 60 the result is 25.
    const double left = protectEnd - static_cast<double>(Runtime::current().stepCount()) * kStepSeconds;
    return static_cast<int>(std::clamp(left / protectTotal, 0.0, 1.0) * 100);
}

void MapModel::dropItem(const SM_GroundItemAppear& drop) {
    // A cell off the map has nowhere to show and no way to it.
    const Cell cell = drop.getGridPos();
    if (cell.x < 0 || cell.y < 0 || cell.x >= map_->width() || cell.y >= map_->height()) return;
    const double now = static_cast<double>(Runtime::current().stepCount()) * kStepSeconds;
    GroundItem item{.itemID = drop.getItemID(),
                    .count = drop.getCount(),
                    .cell = cell,
                    .ownerName = drop.getOwnerName(),
                    .ownerID = drop.getOwnerID(),
                    .protectEnd = now + std::max(drop.getProtectLeft(), 0),
                    .protectTotal = static_cast<double>(std::max(drop.getProtectTotal(), 0))};
    // A cell holds one item; a new one replaces what lay there.
    std::erase_if(groundItems_, [&item](const GroundItem& lying) { return lying.cell == item.cell; });
    groundItems_.push_back(std::move(item));
}

std::vector<std::string> MapModel::getItemInfoWithQuality(int lowest, int highest) const {
    std::vector<std::string> texts;
    for (const GroundItem& item : groundItems_) {
        const Ref<ItemInfo> info = LocalDataManager::getInstance().lookupItemInfo(item.itemID);
        if (!info || info->getQuality() < lowest || info->getQuality() > highest) continue;
        // Readers can tell the fields apart only by their order, so moving one changes what they
        // read.
        texts.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", info->getName(), item.itemID,
                                    info->getPicID(), info->getQuality(), item.cell.x, item.cell.y,
                                    item.leftProtectPercent(), item.ownerName, item.ownerID, item.count));
    }
    return texts;
}

int MapModel::getMainPlayerPosItemLeftProtectTimePercent() const {
    const Cell here = player_->getGridPos();
    for (const GroundItem& item : groundItems_) {
        if (item.cell == here) return item.leftProtectPercent();
    }
    // 0 means that no item lies here as well as that no protection is left.
    return 0;
}

Size MapModel::getPixelSize() const {
    const Vec2 cells(map_->width(), map_->height());
    return {cells.x * kCellSize.width, cells.y * kCellSize.height};
}

Vec2 MapModel::convertGirdPosToPixelPos(Cell cell) {
    // The half cell leads to the centre: with cells 48 wide, x 2 gives 120, and 120 leads back to
    // 2.
    return {(cell.x + 0.5) * kCellSize.width, (cell.y + 0.5) * kCellSize.height};
}

Cell MapModel::convertPixelPosToGridPos(Vec2 point) {
    // Rounding down instead of towards zero gives -1, not 0, for a point just left of the map.
    return {static_cast<int>(std::floor(point.x / kCellSize.width)),
            static_cast<int>(std::floor(point.y / kCellSize.height))};
}

Rect MapModel::getView() const {
    const Size screen = Director::getInstance().getVisibleSize();
    const Size whole = getPixelSize();
    const Vec2 middle = player_->getPixelPos();
    // `playersDepth_` is measured from the top: 200 on a screen 640 high puts the player 440 from
    // the bottom. Without it he stands in the middle.
    const Vec2 at{screen.width / 2, playersDepth_ ? screen.height - *playersDepth_ : screen.height / 2};
    return {{windowStart(middle.x, at.x, screen.width, whole.width),
             windowStart(middle.y, at.y, screen.height, whole.height)},
            screen};
}

Ref<Actor> MapModel::lookupActor(int64_t objID) const {
    // 0 stands for no unit, so it must not match an actor whose id was never set.
    if (objID == 0) return nullptr;
    if (objID == player_->getObjID()) return player_;
    const auto found = std::ranges::find_if(
        actors_, [objID](const Ref<Actor>& actor) { return actor->getObjID() == objID; });
    return found == actors_.end() ? nullptr : *found;
}

Ref<Actor> MapModel::lookupMonsterModel(int64_t objID) const {
    const Ref<Actor> actor = lookupActor(objID);
    return actor && actor->getType() == UnitKind::Monster ? actor : nullptr;
}

Ref<Actor> MapModel::findNearest(UnitKind kind, int cells, std::string_view name) const {
    Ref<Actor> nearest;
    // One more than the limit lets a distance of exactly `cells` pass the strict test, and the
    // wider type keeps the sum from overflowing. Of two units equally far away, the earlier in the
    // list wins.
    int64_t best = int64_t{cells} + 1;
    for (const Ref<Actor>& actor : actors_) {
        if (actor->getType() != kind || actor->isDead || (!name.empty() && actor->names.name != name))
            continue;
        const int64_t distance = actor->getGridPos().distanceTo(player_->getGridPos());
        if (distance >= best) continue;
        best = distance;
        nearest = actor;
    }
    return nearest;
}

MapModel::Actors MapModel::getNpcList() const {
    Actors npcs = actors_;
    std::erase_if(npcs, [](const Ref<Actor>& actor) { return actor->getType() != UnitKind::Npc; });
    return npcs;
}

std::string MapModel::getNpcNameWithObjID(int64_t objID) const {
    // Works for any unit, not just NPCs; an unknown id gives an empty string.
    const Ref<Actor> npc = lookupActor(objID);
    return npc ? npc->names.name : std::string();
}

std::vector<int64_t> MapModel::findAllPlayerIDVec(int64_t centre, int cells, int64_t except) const {
    std::vector<int64_t> ids;
    const Ref<Actor> middle = lookupActor(centre);
    if (!middle) return ids;
    Actors everyone = actors_;
    // The player is added to a copy, so that he is found too while `actors_` stays without him. A
    // player at the centre also counts, unless `except` names him.
    everyone.push_back(player_);
    for (const Ref<Actor>& actor : everyone) {
        if (actor->getType() != UnitKind::Player || actor->getObjID() == except) continue;
        if (actor->getGridPos().isWithin(cells, middle->getGridPos())) ids.push_back(actor->getObjID());
    }
    return ids;
}

std::vector<std::string> MapModel::getNearbyPlayers() const {
    std::vector<std::string> players;
    for (const Ref<Actor>& actor : actors_) {
        if (actor->getType() != UnitKind::Player) continue;
        players.push_back(fmt::format("{}|{}|{}|{}", actor->names.name, actor->getLevel(),
                                      toInt(actor->getJob()), actor->names.guildName));
    }
    return players;
}

void MapModel::walkPlayerTo(Cell cell) {
    // The step is shown without waiting for the server; `correctPlayer` moves the player again if
    // `SM_ACTFAIL` arrives.
    player_->stepTo(cell);
    const auto step = CM_Walk::create();
    step->setMapUID(getMapUID());
    step->setGridPos(cell);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_WALK, step);
    announcePosition();
}

void MapModel::enterMap(const SM_MapInfo& message) {
    const Ref<MapInfo> map = LocalDataManager::getInstance().lookupMapInfo(message.getMapUID());
    // Must be read before `map_` changes, or the map would never seem new.
    const int formerUID = getMapUID();
    // A map without local data becomes an empty one, so the code below need not test `map_` for
    // null.
    map_ = map ? map : MapInfo::create();
    actors_.clear();
    groundItems_.clear();
    describePlayer(*player_);
    player_->placeAt(message.getGridPos());
    // Comes after the map and the cell are set, as the safe-area test uses both.
    announcePosition();
    // Entering the same map again resets units and position but posts no map name.
    if (getMapUID() == formerUID) return;
    const auto notice = LM_MapName::create();
    notice->setMapName(getMapDesc());
    announce(LocalMsgID::LM_MAP_NAME_UPDATE, notice);
    announce(LocalMsgID::LM_CLOSE_SMALL_MAP);
}

void MapModel::add(const SM_Appear& appearance) {
    // The player already has his own actor; a second one would be found by searches as a stranger.
    if (appearance.getObjID() == player_->getObjID()) return;
    // A unit that appears twice is replaced by a new actor, and references to the old one no
    // longer follow it.
    remove(appearance.getObjID());
    actors_.push_back(make<Actor>(appearance));
}

void MapModel::remove(int64_t objID) {
    std::erase_if(actors_, [objID](const Ref<Actor>& actor) { return actor->getObjID() == objID; });
}

void MapModel::correctPlayer(const SM_Walk& message) {
    // `placeAt` also ends a glide in progress, so the player jumps to the cell.
    player_->placeAt(message.getGridPos());
    announcePosition();
}

void MapModel::announcePosition() {
    const auto notice = LM_PlayerPos::create();
    notice->setPosX(player_->getPosX());
    notice->setPosY(player_->getPosY());
    announce(LocalMsgID::LM_MAIN_PLAYER_POS_UPDATE, notice);
    const bool isSafe = map_->isSafe(player_->getGridPos());
    // The exchange stores the new state while handing back the old, so the notice goes out only
    // when the two differ.
    if (std::exchange(wasSafe_, isSafe) != isSafe) announce(LocalMsgID::LM_SAFE_AREA_STATUS_UPDATE);
}
