/*
 * Draws one unit and keeps the drawing in step with its model. The constructor builds the layout,
 * keeps its parts and does a first redraw. After that, follow copies place, facing and walking
 * bob, while redraw copies look, names, health, marks and death. Both compare with what is already
 * shown before the costlier changes. Lunge and bob share the body's drift, so follow leaves the
 * drift alone while an action runs on the body.
 */
#include "app/views/world/scene/ActorFigure.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/TitlePicture.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "core/world/CreaturePicture.h"
#include "core/world/Fighter.h"
#include "core/world/MapModel.h"
#include "core/world/TaskLog.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace {

// Goes into a sine as radians per second; its absolute value peaks once every pi, so a walking
// unit bobs about 3.2 times a second.
constexpr double kStridesPerSecond = 10;
constexpr float kStrideHeight = 4;
constexpr float kLungeLength = 14;
/// A unit without a health bar wears its name that much lower.
constexpr float kBarRoom = 8;
constexpr float kGuildRoom = 18;
constexpr int kEffectZOrder = 1;
/// The box of a person in the world, and that of a window's doll, whose layers it scales down.
constexpr Size kWorldFigure{83, 106};
constexpr Size kDollSize{260, 300};

Color nameColor(const Actor& actor) {
    if (actor.getType() == UnitKind::Npc) return Color::rgb(0x7dff7a);
    if (actor.getType() == UnitKind::Monster) return Color::rgb(0xffb4a0);
    return isOutlaw(actor.getPKState()) ? Color::rgb(0xff5a48) : Color::White;
}

// A finished task wins: a unit with one task to hand in and another to offer wears the done mark.
// With neither, the name is empty and clears the mark.
std::string taskMark(const Actor& actor) {
    const TaskLog& tasks = TaskLog::getInstance();
    if (tasks.hasTaskAt(actor.getObjID(), TaskState::TASK_STATE_COMPLETE)) return "world/mark-done";
    return tasks.hasTaskAt(actor.getObjID(), TaskState::TASK_STATE_ACCEPT) ? "world/mark-new" : "";
}

}  // namespace

ActorFigure::ActorFigure(Actor& actor) : actor_(actor) {
    setName(isMainPlayer() ? "mainPlayer" : "unit_" + actor.names.name);
    // The kind as its tag, so that what keeps clear of names over the world tells an NPC's from the others'.
    setTag(static_cast<int64_t>(actor.getType()));
    body_ = addLayout("world/figure").find("body");
    parts_ = {&find("whole"),
              &find("overhead"),
              &find("selection"),
              &body_->find<Sprite>("figure"),
              &find<Sprite>("taskMark"),
              &find<Sprite>("wornTitle"),
              &find<Label>("unitName"),
              &find<Label>("unitTitle"),
              &find<ProgressBar>("unitHealth")};
    redraw();
}

bool ActorFigure::isMainPlayer() const {
    return actor_.get() == &MapModel::getInstance().getPlayer();
}

void ActorFigure::follow() {
    // Whole pixels: a move from 10.2 to 10.4 stays at 10 and changes nothing below.
    const Vec2 foot{std::round(actor_->getPixelPos().x), std::round(actor_->getPixelPos().y)};
    if (foot != getPosition()) {
        setPosition(foot);
        if (getLocalZOrder() != depthOf(foot)) setLocalZOrder(depthOf(foot));
    }
    if ((actor_->getRotation() < 0) != body_->isFlippedX()) body_->setFlipped(actor_->getRotation() < 0);
    // A lunge is moving the drift; writing the bob now would overwrite it in each frame.
    if (body_->getNumberOfRunningActions() > 0) return;
    const double stride =
        static_cast<double>(Runtime::current().stepCount()) * kStepSeconds * kStridesPerSecond;
    // The sine runs on the shared step count, so walking units bob together. At 0.157 seconds its
    // argument is 1.57 and the body is a full 4 pixels up; a unit that stands still drops back to
    // 0.
    body_->setDrift({0, actor_->isMoving() ? std::round(std::abs(std::sin(stride)) * kStrideHeight) : 0});
}

void ActorFigure::redraw() {
    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    const UnitKind kind = actor_->getType();
    // The player's own figure ignores the settings; other players and heroes each have one, and
    // the remaining kinds are shown regardless.
    setVisible(isMainPlayer() ||
               (kind == UnitKind::Player ? settings.getIsShowOtherPlayer()
                                         : kind != UnitKind::Hero || settings.getIsShowHero()));
    Sprite& figure = *parts_.figure;
    if (isMainPlayer()) {
        showOwnLook();
    } else if (const std::string picture = creaturePicture(*actor_); picture != figure.getPictureName()) {
        figure.setPicture(picture);
    }

    // Has to follow the update of the figure above, whose height it reads.
    parts_.overhead->setPositionY(figure.getContentSize().height - (kind == UnitKind::Npc ? kBarRoom : 0));

    Label& name = *parts_.name;
    name.setString(actor_->names.name);
    name.setTextColor(nameColor(*actor_));
    name.setVisible(kind == UnitKind::Monster ? settings.getIsShowMonsterName()
                                              : kind == UnitKind::Npc || settings.getIsShowPlayerName());
    const std::string& guild = actor_->names.guildName;
    // One line of text serves both: a title wins over the guild, and the guild shows just while
    // the name does.
    const bool titled = settings.getIsShowTitle() && !actor_->getTitle().empty();
    parts_.title->setString(titled                               ? actor_->getTitle()
                            : name.isVisible() && !guild.empty() ? "[" + guild + "]"
                                                                 : "");

    // Comes after the text line is set, since the banner moves up by kGuildRoom when that line is
    // in use.
    if (isMainPlayer()) showWornTitle(!parts_.title->getString().empty());
    ProgressBar& health = *parts_.health;
    health.setVisible(kind != UnitKind::Npc);
    health.setPercent(percentOf(actor_->getHP(), actor_->getMaxHP()));
    if (const std::string mark = taskMark(*actor_); mark != parts_.taskMark->getPictureName())
        parts_.taskMark->setPicture(mark);
    parts_.selection->setVisible(Fighter::getInstance().getTargetID() == actor_->getObjID());

    // Stores the new state and compares the old one, so the fade starts once per change and not at
    // each redraw. A unit that is already dead at its first redraw fades too, as fallen_ starts
    // out false.
    if (std::exchange(fallen_, actor_->isDead) == actor_->isDead) return;
    Node& whole = *parts_.whole;
    // A unit revived within the 0.6 seconds would otherwise have two fades working on its opacity.
    whole.stopAllActions();
    whole.setGrey(fallen_);
    // The living return to 255, a dead monster vanishes, and other dead units stay at 140.
    whole.runAction(act::fadeTo(0.6, !fallen_ ? 255 : kind == UnitKind::Monster ? 0 : 140));
}

void ActorFigure::showOwnLook() {
    const FigureLook look = FigureLook::ofMainPlayer();
    // The weapon is drawn as the super weapon while there is one.
    const int superWeapon = MainPlayerModelEx::getInstance().weaponSoul().getSuperWeaponIconID();
    // The doll is rebuilt just when one of the two differs. look_ is empty at first, so the first
    // call gets past this.
    if (look_ == look && superWeapon_ == superWeapon) return;
    look_ = look;
    superWeapon_ = superWeapon;
    Sprite& figure = *parts_.figure;
    // The box of a figure in the world, which names, lanes and taps keep to; the doll stands in it.
    figure.setPicture("");
    figure.setContentSize(kWorldFigure);
    figure.removeAllChildren();
    auto& doll = figure.add<RoleFigure>();
    doll.setName("look");
    doll.showLook(look);
    // Scaled by height, 106 / 300, or about 0.35.
    doll.setScale(kWorldFigure.height / kDollSize.height);
    doll.setPosition({kWorldFigure.width / 2, kWorldFigure.height / 2});
}

void ActorFigure::showWornTitle(bool isAboveGuild) {
    // The theme is asked again just when the title changes. Starting from -1 makes title 0 count
    // as a change too.
    if (const int titleID = MainPlayerModel::getInstance().getTitleID(); titleID != wornTitleID_) {
        wornTitleID_ = titleID;
        wornPicture_ = titlePicture(titleID);
        wornPictureKnown_ = Theme::getInstance().hasPicture(wornPicture_);
    }
    Sprite& banner = *parts_.wornTitle;
    banner.setVisible(LocalSettingMgr::getInstance().getIsShowTitle() && wornPictureKnown_);
    if (!banner.isVisible()) return;
    if (wornPicture_ != banner.getPictureName()) banner.setPicture(wornPicture_);
    banner.setDrift({0, isAboveGuild ? kGuildRoom : 0});
}

bool ActorFigure::isTappedAt(Vec2 world) const {
    return isVisible() && !actor_->isDead && body_->hitTest(world);
}

void ActorFigure::lungeAt(Vec2 target) {
    const Vec2 way = target - getPosition();
    // On the same spot there is no direction, and the division below would be by zero.
    if (way.length() == 0) return;
    // Keeps the direction and sets the length to 14: a target 30 right and 40 up is 50 away, which
    // gives 8.4 and 11.2.
    const Vec2 reach = way * (kLungeLength / way.length());
    body_->stopAllActions();
    // The phase runs from -1 to 1, so the factor climbs from 0 to 1 and falls back to 0: out and
    // home again in 0.24 seconds.
    body_->runAction(act::progress(0.24, -1, 1, guarded([this, reach](double phase) {
                                       body_->setDrift(reach * static_cast<float>(1 - std::abs(phase)));
                                   })));
}

void ActorFigure::showHit(int damage, bool isCast) {
    const Vec2 chest = body_->getBoundingBox().center();
    // A child of the figure and not of the body, so a lunge does not carry it along.
    addChild(createTimeline_autoRmoveSelf(isCast ? "world/spell" : "world/blow"), kEffectZOrder)
        .setPosition(chest);
    if (!LocalSettingMgr::getInstance().getIsShowDamageLabel()) return;
    Node& number = addChild(createTimeline_autoRmoveSelf("world/damage"), kEffectZOrder);
    number.find<Label>("amount").setString(fmt::format("-{}", damage));
}
