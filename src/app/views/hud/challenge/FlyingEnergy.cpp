/*
 * Sends a group of sprites from a map cell to a node on screen. Both ends are converted into the
 * space of the in-game layer, which holds the sprites, and each sprite then runs its own flight
 * and removes itself. Nothing happens without that layer.
 */
#include "app/views/hud/challenge/FlyingEnergy.h"

#include <algorithm>

#include "app/views/common/Pictures.h"
#include "app/views/stage/UIRootView.h"
#include "base/Random.h"
#include "core/GameController.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kSpriteZ = 500;
constexpr int kScatter = 20;
constexpr double kRiseSeconds = 0.5;
constexpr float kRiseHeight = 40;
constexpr float kRisenScale = 1.5f;
constexpr float kLandedScale = 0.95f;
constexpr float kJumpHeight = 30;
constexpr double kSecondsPerPoint = 0.4 / 200;
constexpr double kShortestJump = 0.1;

// The jump takes 0.002 s per point, measured from the starting place before the rise: 300 points
// take 0.6 s, while 30 points would take 0.06 s and are raised to 0.1 s. The callback runs before
// the sprite is removed.
Ref<Action> flight(Vec2 start, Vec2 end, const Callback<>& arrived) {
    const double seconds = std::max(kShortestJump, kSecondsPerPoint * (end - start).length());
    return act::sequence(
        {act::spawn({act::scaleTo(kRiseSeconds, kRisenScale), act::moveBy(kRiseSeconds, {0, kRiseHeight})}),
         act::spawn({act::scaleTo(seconds, kLandedScale),
                     act::easeOut(act::jumpTo(seconds, end, kJumpHeight, 1), seconds)}),
         act::call(arrived), act::removeSelf()});
}

}  // namespace

void flyEnergyTo(const Node& target, const FlyingEnergy& energy) {
    UIRootView* layer = UIRootView::getInstance();
    if (!layer) return;
    const Vec2 source =
        layer->convertToNodeSpace(GameController::convertGirdPosToWorldSpace(energy.from.x, energy.from.y));
    const Vec2 end = layer->convertToNodeSpace(target.getWorldBox().center());
    Random& random = Random::getInstance();
    for (int i = 0; i < energy.count; ++i) {
        const Ref<Sprite> sprite = game_getSprite(energy.picture);
        if (!sprite) return;
        // The first sprite starts exactly on the cell; the others are shifted by a random amount
        // on both axes so that they don't cover each other.
        const Vec2 start =
            i == 0 ? source : source + Vec2{random.between(1, kScatter), random.between(1, kScatter)};
        layer->addChild(sprite, kSpriteZ).setPosition(start);
        sprite->runAction(flight(start, end, energy.arrived));
    }
}
