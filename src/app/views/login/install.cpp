#include "app/views/login/install.h"

#include "app/Features.h"
#include "app/views/login/root/CharacterReport.h"
#include "app/views/login/root/CrossServerJump.h"
#include "app/views/login/root/Phases.h"
#include "app/views/login/root/PlatformEvents.h"
#include "app/views/login/root/ProductList.h"
#include "app/views/login/root/RootReplies.h"
#include "app/views/login/root/RunReport.h"
#include "app/views/login/root/ServerWindows.h"
#include "base/Runtime.h"

void installLogin(Features& features) {
    features.addHook(Features::Moment::RootScene, [] {
        countRun();
        // These listen for as long as the client runs.
        appInstance<PlatformEvents>();
        appInstance<ServerWindows>();
        appInstance<RootReplies>();
        appInstance<CharacterReport>();
        appInstance<CrossServerJump>();
        appInstance<Phases>();
        appInstance<ProductList>().requestIAPProductInfo();
    });
}
