/*
 * Sets up the stage on which a character is shown: a layout with two looping flames, background
 * music, and a figure that stands still or moves frame by frame. A derived screen calls `open`,
 * which also takes away the screens it replaces and starts listening for character lists. Each
 * list then reaches the derived screen through `onRoleInfo`. `showFigure` can be called again for
 * another character, as it stops the figure's running actions first.
 */
#include "app/views/login/roles/RoleScreen.h"

#include "app/Const.h"
#include "app/views/stage/MainView.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/Login.h"

namespace {

constexpr int kFireFrames = 6;
constexpr double kFireFrameSeconds = 0.12;
constexpr int kLightFrames = 14;
constexpr int kEntranceFrames = 10;
constexpr int kHeldFrames = 2;
constexpr int kLoopFrames = 15;
constexpr double kFrameSeconds = 0.14;

// Numbers start at 1, so "role_fire_" with a count of 6 gives role_fire_1.png to role_fire_6.png.
std::vector<std::string> frameNames(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(fmt::format("{}{}.png", prefix, number));
    return names;
}

Ref<Action> playFrames(const std::string& prefix, int count, double secondsEach = kFrameSeconds) {
    return act::animate(frameNames(prefix, count), secondsEach);
}

}  // namespace

void RoleScreen::open(std::string_view layout, int otherScreenTag) {
    addLayout(layout);
    for (const char* flame : {"m_spLeftFire", "m_spRightFire"})
        find(flame).runAction(act::repeatForever(playFrames("role_fire_", kFireFrames, kFireFrameSeconds)));

    MainView& root = *MainView::getInstance();
    // The other screen has started this track in its own `open`, so the music runs on without a
    // break when it is present. The test must come before the removals, after which the tag would
    // no longer be found.
    if (!root.getChildByTag(otherScreenTag)) AudioManager::getInstance().playBackgroundMusic("sound/103.mp3");
    root.removeChildByTag(ViewTag::LoginViewTag);
    root.removeChildByTag(otherScreenTag);
    onNet<SM_QueryCharAck>(NetMsgID::SM_DB_QUERYCHR_ACK,
                           guarded([this](const SM_QueryCharAck& list) { onRoleInfo(list.getCharInfo()); }));
}

void RoleScreen::showFigure(const RoleInfo& role, Entrance entrance) {
    Sprite& figure = find<Sprite>("sp_role");
    // An entrance or loop left running would keep changing the picture, and the entrance's last
    // step would bring the former role back.
    figure.stopAllActions();
    figure.setPicture(fmt::format("login/figure_{}", role.lookNumber()));
    find<Sprite>("sp_aura").setPicture(fmt::format("login/aura_{}", toInt(role.job)));
    find<Sprite>("Sprite_RoleDesc").setPicture(fmt::format("ui_login_word_{}.png", toInt(role.job)));
    if (entrance == Entrance::Play) {
        find("Node_Animation").timeline().play("entrance");
        Node& light = find("sp_roleEx");
        light.stopAllActions();
        light.runAction(act::sequence({act::show(), playFrames("role_light_", kLightFrames), act::hide()}));
    }

    // The theme has one still figure for each look; art that brings frames is played in its place.
    const std::string look = fmt::format("{}_{}_", toInt(role.job), toInt(role.sex));
    // The first loop frame stands for the whole set: job 1 and sex 0 look for re1_0_1.png. Without
    // it the still picture set above remains.
    if (!Theme::getInstance().hasPicture("re" + look + "1.png")) return;
    const Ref<Action> loop = act::repeatForever(playFrames("re" + look, kLoopFrames));
    if (entrance == Entrance::Skip) return figure.runAction(loop);
    // The entrance takes 10 frames of 0.14 s, then holds for 0.28 s, so the loop begins after
    // about 1.68 s. The nested call passes `Skip` and returns above, which ends the recursion.
    // `role` is captured by value because the caller's reference may be gone by then.
    figure.runAction(
        act::sequence({playFrames("rock" + look, kEntranceFrames), act::delay(kHeldFrames * kFrameSeconds),
                       act::call(guarded([this, role] { showFigure(role, Entrance::Skip); }))}));
}
