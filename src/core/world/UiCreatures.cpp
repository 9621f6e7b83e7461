/*
 * Builds animated child nodes from JSON descriptors. A figure gets a sprite for each part whose
 * picture the theme has, looping a breath or a lunge timed by the descriptor's texture data. An
 * effect loads its layout and replays its animation, on the spot or along a flight. Both functions
 * make their checks before they attach the child, so a false result leaves the given node as it
 * was.
 */
#include "core/world/UiCreatures.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/world/CreaturePicture.h"
#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

namespace {

using namespace act;

constexpr float kLunge = 18;
constexpr float kBreath = 1.04F;
constexpr float kWeaponSize = 40;
constexpr double kShortestCycle = 0.1;
// Facing numbers from up, clockwise in eighths; these look left.
constexpr int kFacingLeft[] = {5, 6, 7};

// Weapon 42 gives `itm0042.png`. An unknown type gives an empty string, for which `addCreature`
// skips the part.
std::string partPicture(std::string_view type, int id) {
    if (type == "monster") return creaturePicture(UnitKind::Monster, id, Job::JOB_NONE, Sex::NONE);
    if (type == "cloth") return clothLookPicture(id);
    if (type == "weapon") return fmt::format("itm{:04d}.png", id);
    return {};
}

// Seconds of one round of the texture, and its action number from 0.
struct Played {
    double seconds = 1;
    int action = 0;
};

// Finds the texture that the part's first action names; without a match the round starts from 1
// second and action 0. A delay of 0.1 over 8 frames with 0.2 for the last frame gives 0.1 * 8 +
// 0.2 = 1 second.
Played playedOf(const Json& descriptor, const Json& part) {
    const std::string key = part["actionInfos"][0]["creatureTextureKey"].asText();
    Played played;
    for (const Json texture : descriptor["creatureTextureInfos"]) {
        if (texture["creatureTextureKey"].asText() != key) continue;
        // Without the lower bound, a texture with no frames would count as 0 seconds.
        played.seconds = std::max(kShortestCycle, texture["delayUnits"].asReal() * texture["frames"].asInt());
        played.action = texture["creatureActionID"].asInt();
    }
    played.seconds += part["actionInfos"][0]["fDurTimeForLastFrame"].asReal();
    // The part's own action number, where given, wins over the texture's.
    if (part["actionInfos"][0].has("nAction")) played.action = part["actionInfos"][0]["nAction"].asInt();
    return played;
}

bool strikes(std::string_view type, int action) {
    // A player's attack and cast, a monster's attack.
    return type == "monster" ? action == 2 : action == 2 || action == 3;
}

}  // namespace

namespace UiCreatures {

bool addCreature(Node& node, const Json& descriptor, std::string_view name) {
    const Json parts = descriptor["spriteInfos"];
    if (!parts.isArray()) return false;
    const Ref<Node> figure = make<Node>();
    figure->setName(std::string(name));
    for (const Json part : parts) {
        const std::string nodeName = part["nodeName"].asText();
        // Cuts at the last underscore: `weapon_42` gives the type `weapon` and the identifier 42.
        // A name without one is skipped.
        const size_t cut = nodeName.rfind('_');
        if (cut == std::string::npos) continue;
        const std::string type = nodeName.substr(0, cut);
        const std::string picture = partPicture(type, std::atoi(nodeName.c_str() + cut + 1));
        if (picture.empty() || !Theme::getInstance().hasPicture(picture)) continue;
        const Ref<Sprite> sprite = make<Sprite>(picture);
        sprite->setName(nodeName);
        const bool left = std::ranges::find(kFacingLeft, part["dir"].asInt()) != std::end(kFacingLeft);
        if (type == "weapon") {
            sprite->setContentSize({kWeaponSize, kWeaponSize});
            sprite->setRotation(left ? -45 : 45);
        }
        sprite->setAnchorPoint({0.5F, 0});
        sprite->setPosition({static_cast<float>(part["x"].asReal()), static_cast<float>(part["y"].asReal())});
        sprite->setFlipped(left);
        const Played played = playedOf(descriptor, part);
        if (strikes(type, played.action)) {
            // Out, back, then still: a round of 2 seconds takes 0.6, 0.4 and 1. The two moves
            // cancel out, so the sprite does not drift as rounds repeat.
            const Vec2 reach{left ? -kLunge : kLunge, 0};
            sprite->runAction(repeatForever(
                sequence({moveBy(played.seconds * 0.3, reach), moveBy(played.seconds * 0.2, {-reach.x, 0}),
                          delay(played.seconds * 0.5)})));
        } else {
            sprite->runAction(repeatForever(
                sequence({scaleTo(played.seconds / 2, 1, kBreath), scaleTo(played.seconds / 2, 1, 1)})));
        }
        figure->addChild(sprite);
    }
    // Reached even when every part was skipped; the child is then an empty node and the result
    // still true.
    node.addChild(figure);
    return true;
}

bool addEffect(Node& node, const Json& descriptor, std::string_view name) {
    const std::string record = fmt::format("Animation/skillEffect/{}", descriptor["effectID"].asInt());
    if (Theme::getInstance().animation(record).absent()) return false;
    const Ref<Node> effect = loadLayout("csb/" + record + ".csb");
    effect->setName(std::string(name));
    node.addChild(effect);
    const double lead = descriptor["dur_prefixInLoop"].asReal();
    const double tail = descriptor["dur_suffixInLoop"].asReal();
    const Json clip = Theme::getInstance().animation(record)["duration"];
    // A record without a duration counts as 1 second, which matters just for effects that stay on
    // the spot.
    const double seconds = clip.present() ? clip.asReal() : 1;
    // The effect itself runs the action that holds this callback, so the callback refers to it
    // weakly; a strong reference would let the effect keep itself alive.
    std::vector<Ref<Action>> round{delay(lead), call(unowned([shown = Weak<Node>(*effect)] {
                                       if (const Ref<Node> played = shown.lock())
                                           played->timeline().play("animation0");
                                   }))};
    if (descriptor["skillType"].asText() == "fly") {
        const Vec2 from{static_cast<float>(descriptor["fromX"].asReal()),
                        static_cast<float>(descriptor["fromY"].asReal())};
        const Vec2 to{static_cast<float>(descriptor["toX"].asReal()),
                      static_cast<float>(descriptor["toY"].asReal())};
        // Visible for the flight, hidden before the instant move back, so that the return is not
        // seen. From (10, 20) to (110, 70) the node moves by (100, 50), then by (-100, -50), and
        // each round sets out from the same spot.
        round.push_back(show());
        round.push_back(moveBy(descriptor["flyTime"].asReal(), to - from));
        round.push_back(hide());
        round.push_back(moveBy(0, from - to));
    } else {
        round.push_back(delay(seconds));
    }
    round.push_back(delay(tail));
    // `dur_prefix` passes once, before the loop; the lead and the tail pass again in each round.
    effect->runAction(sequence({delay(descriptor["dur_prefix"].asReal()), repeatForever(sequence(round))}));
    return true;
}

}  // namespace UiCreatures
