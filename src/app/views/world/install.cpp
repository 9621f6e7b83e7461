/*
 * Hooks the game view to entering and leaving the game, then lets each part of the world UI
 * register itself. The hooks look up MainView when they run, not at installation.
 */
#include "app/views/world/install.h"

#include "app/Const.h"
#include "app/Features.h"
#include "app/views/stage/MainView.h"
#include "app/views/world/SmallMap/install.h"
#include "app/views/world/roleSkill/install.h"
#include "app/views/world/roleTask/install.h"
#include "app/views/world/scene/GameView.h"
#include "app/views/world/setting/install.h"
#include "app/views/world/target/install.h"
#include "app/views/world/tips/install.h"

void installWorld(Features& features) {
    features.addHook(Features::Moment::EnterGame, [] {
        MainView::getInstance()->addChild(make<GameView>(), ViewZOrder::GameViewZOrder, ViewTag::GameViewTag);
    });
    // Finds the view by the tag it was added with, so both hooks have to use the same one.
    features.addHook(Features::Moment::ExitGame,
                     [] { MainView::getInstance()->removeChildByTag(ViewTag::GameViewTag); });
    installTips(features);
    installSkills(features);
    installSetting(features);
    installTasks(features);
    installTargets(features);
    installMaps(features);
}
