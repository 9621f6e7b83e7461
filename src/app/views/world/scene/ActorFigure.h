#pragma once

#include <optional>

#include "app/views/common/doll/RoleFigure.h"
#include "core/world/Actor.h"
#include "engine/scene/Node.h"

class Label;
class ProgressBar;
class Sprite;

/// The z-order of what stands at a point of the map.
inline int depthOf(Vec2 foot) {
    return -static_cast<int>(foot.y);
}

/// A unit as it is drawn: its figure and shadow, name, health, task mark and selection ring. Its origin is at
/// its feet.
class ActorFigure : public Node {
public:
    explicit ActorFigure(Actor& actor);

    const Actor& actor() const { return *actor_; }
    /// Takes the unit's place, facing and gait. Called in every frame.
    void follow();
    /// Takes everything else.
    void redraw();

    bool isTappedAt(Vec2 world) const;
    void lungeAt(Vec2 target);
    void showHit(int damage, bool isCast);

private:
    bool isMainPlayer() const;
    void showWornTitle(bool isAboveGuild);
    /// The player's own figure: the look that the windows draw, of what is worn and the fashion.
    void showOwnLook();

    Ref<Actor> actor_;
    Ref<Node> body_;
    /// Parts of its own layout, found once: a redraw comes twice a second for every unit in sight.
    struct Parts {
        Ref<Node> whole, overhead, selection;
        Ref<Sprite> figure, taskMark, wornTitle;
        Ref<Label> name, title;
        Ref<ProgressBar> health;
    } parts_;
    /// The worn title's picture, and whether the theme has it, for the title last shown.
    int wornTitleID_ = -1;
    std::string wornPicture_;
    bool wornPictureKnown_ = false;
    bool fallen_ = false;
    /// The player's own look, as last drawn.
    std::optional<FigureLook> look_;
    int superWeapon_ = 0;
};
