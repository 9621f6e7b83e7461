/*
 * Keeps the drawn world equal to the map model, and turns touches and keys into commands. After
 * each step followModel rebuilds the scene if the map has changed, matches figures to units, moves
 * them and scrolls the map node. Looks are refreshed separately, by the model's signal for one
 * unit, and by local messages and a timer for all. Taps and keys move no figure themselves: they
 * go to Navigator, Fighter or the player model, and the outcome returns through the map model.
 */
#include "app/views/world/scene/GameView.h"

#include <algorithm>

#include "app/views/common/Effects.h"
#include "app/views/world/scene/ActorFigure.h"
#include "app/views/world/scene/Ground.h"
#include "app/views/world/scene/GroundItems.h"
#include "app/views/world/scene/Props.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/world/Fighter.h"
#include "core/world/MapModel.h"
#include "core/world/Navigator.h"
#include "engine/text/Label.h"
#include "protocol/messages/WorldLocal.h"

namespace {

// Units have minus their y in pixels as z-order, so the ground stays behind them on a map less
// than a million pixels high.
constexpr int kGroundZOrder = -1'000'000;
/// The settings change without a notice, and seldom.
constexpr double kRedrawSeconds = 0.5;

// Cell y grows upwards, hence +1 for W.
constexpr struct {
    Key letter, arrow;
    Cell step;
} kSteering[] = {{Key::W, Key::Up, {0, 1}},
                 {Key::S, Key::Down, {0, -1}},
                 {Key::A, Key::Left, {-1, 0}},
                 {Key::D, Key::Right, {1, 0}}};

}  // namespace

void GameView::onEnter() {
    setName("GameView");
    addChild(map_);
    addLayout("world/vignette");
    onTouch(guarded([this](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Ended) tapAt(touch.location);
    }));
    Director::getInstance().keyChanged.connect(*this, guarded(&GameView::steerByKey));

    MapModel::getInstance().actorChanged.connect(*this, guarded([this](const Actor& actor) {
        if (ActorFigure* figure = figureOf(actor.getObjID())) figure->redraw();
    }));
    for (const LocalMsgID id : {LocalMsgID::LM_SHOW_OBJ_BRIEF_INFO, LocalMsgID::LM_HIDE_OBJ_BRIEF_INFO,
                                LocalMsgID::LM_TASK_DATA_UPDATE}) {
        onLocal(id, &GameView::redrawFigures);
    }
    onNet<SM_Attack>(NetMsgID::SM_HIT,
                     guarded([this](const SM_Attack& attack) { showAttack(attack, false); }));
    onNet<SM_Attack>(NetMsgID::SM_SPELL,
                     guarded([this](const SM_Attack& attack) { showAttack(attack, true); }));
    every(kRedrawSeconds, guarded(&GameView::redrawFigures));
    // After the timers, which move the units.
    Runtime::current().stepped.connect(*this, guarded(&GameView::followModel));
}

void GameView::buildMap() {
    const MapModel& world = MapModel::getInstance();
    builtMapUID_ = world.getMapUID();
    map_->removeAllChildren();
    // Goes with the children removed above: the entries hold references, and figures left here
    // would be followed without being in the new scene.
    figures_.clear();
    map_->addChild(make<Ground>(world.getMap()), kGroundZOrder);
    addProps(*map_, world.getMap());
    groundItems_ = &map_->add<GroundItems>();
    // The ground is lowest, portals and step marks lie one above it, and dropped items one above
    // those.
    groundItems_.lock()->setLocalZOrder(kGroundZOrder + 2);
    for (const JumpPoint& point : world.getMap().getJumpPoints()) {
        Node& portal = map_->add<Node>();
        portal.addLayout("world/portal").find<Label>("destination").setString(point.getDesc());
        portal.setPosition(MapModel::convertGirdPosToPixelPos(cellOf(point)));
        portal.setLocalZOrder(kGroundZOrder + 1);
    }
}

void GameView::followModel() {
    const MapModel& world = MapModel::getInstance();
    if (world.getMapUID() != builtMapUID_) buildMap();
    // 0 is the value before a first map is built; there is nothing to follow yet.
    if (builtMapUID_ == 0) return;

    std::erase_if(figures_, [&world](const auto& entry) {
        // Compares the object and not just the ID: if an ID now belongs to a new Actor, the old
        // figure goes and the loop below makes another.
        const bool gone = world.lookupActor(entry.first).get() != &entry.second->actor();
        if (gone) entry.second->removeFromParent();
        return gone;
    });
    const auto follow = [this](Actor& actor) {
        // A missing ID gets an empty entry here, which the next line fills.
        Ref<ActorFigure>& figure = figures_[actor.getObjID()];
        if (!figure) figure = map_->add<ActorFigure>(actor);
        figure->follow();
    };
    for (const Ref<Actor>& actor : world.getActors()) follow(*actor);
    follow(world.getPlayer());
    if (const Ref<GroundItems> items = groundItems_.lock()) items->follow();

    const Vec2 corner = world.getView().origin;
    map_->setPosition({-std::round(corner.x), -std::round(corner.y)});
}

void GameView::redrawFigures() {
    for (const auto& [objID, figure] : figures_) figure->redraw();
}

ActorFigure* GameView::figureOf(int64_t objID) const {
    const auto figure = figures_.find(objID);
    return figure == figures_.end() ? nullptr : figure->second.get();
}

void GameView::showAttack(const SM_Attack& attack, bool isCast) {
    ActorFigure* target = figureOf(attack.getTargetID());
    // Without a figure for the target nothing is shown; a missing attacker costs just the lunge.
    if (!target) return;
    if (ActorFigure* attacker = figureOf(attack.getObjID())) attacker->lungeAt(target->getPosition());
    target->showHit(attack.getDamage(), isCast);
}

void GameView::tapAt(Vec2 world) {
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_RESTORE_BATTLE_UI);
    const MapModel& model = MapModel::getInstance();
    Ref<ActorFigure> front;
    for (const auto& [objID, figure] : figures_) {
        // A tap on the player's own figure passes through to whatever is behind it.
        if (&figure->actor() == &model.getPlayer() || !figure->isTappedAt(world)) continue;
        // The higher z-order stands lower on the map and is drawn in front: y 80 gives -80 and
        // beats y 120 with -120. At equal depth the lower ID stays.
        if (!front || figure->getLocalZOrder() > front->getLocalZOrder()) front = figure;
    }

    if (!front) {
        // The map node scrolls, so the tap has to be brought into its space before a cell can be
        // found.
        const Cell cell = MapModel::convertPixelPosToGridPos(map_->convertToNodeSpace(world));
        // A refused walk leaves no step mark.
        if (!Navigator::getInstance().walkTo(cell)) return;
        Node& mark = map_->addChild(createTimeline_autoRmoveSelf("world/step"), kGroundZOrder + 1);
        mark.setPosition(MapModel::convertGirdPosToPixelPos(cell));
    } else if (const Actor& unit = front->actor(); unit.getType() == UnitKind::Npc) {
        MainPlayerModel::getInstance().findPathToNpc(model.getMapUID(), unit.getPosX(), unit.getPosY(),
                                                     unit.names.name);
    } else {
        Fighter::getInstance().select(unit.getObjID(), true);
    }
}

void GameView::steerByKey(Key key, bool down) {
    const bool steers = std::ranges::any_of(
        kSteering, [key](const auto& row) { return row.letter == key || row.arrow == key; });
    // Typing does not steer, but releases still pass, so that a key held when a text field takes
    // the focus does not stay in heldKeys_.
    if (!steers || (down && Director::getInstance().textFocus)) return;
    // Goes on just when the set changes. A repeated press is already in it, and the release of a
    // key whose press was ignored is not.
    if (down ? !heldKeys_.insert(key).second : heldKeys_.erase(key) == 0) return;

    Cell way;
    for (const auto& [letter, arrow, step] : kSteering) {
        // W and D together give {1, 1}. W and the up arrow share a row and count once, so the step
        // stays {0, 1}.
        if (heldKeys_.contains(letter) || heldKeys_.contains(arrow)) way = way + step;
    }
    // Opposite keys, or none, give no direction: the search then ends past the last.
    Navigator::getInstance().steer(
        static_cast<int>(std::ranges::find(kDirectionSteps, way) - kDirectionSteps));
}
