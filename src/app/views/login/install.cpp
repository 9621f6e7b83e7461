#include "app/views/login/install.h"

#include "app/Features.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/roles/CreateRoleView.h"
#include "app/views/login/roles/SelectRoleView.h"
#include "app/views/login/root/CharacterReport.h"
#include "app/views/login/root/CrossServerJump.h"
#include "app/views/login/root/Phases.h"
#include "app/views/login/root/PlatformEvents.h"
#include "app/views/login/root/ProductList.h"
#include "app/views/login/root/RootReplies.h"
#include "app/views/login/root/RunReport.h"
#include "app/views/login/root/ServerWindows.h"
#include "base/Runtime.h"

namespace {

template <class Screen>
Ref<Node> createRoleScreen(const Json& arguments) {
    return make<Screen>(arguments["charInfo"].asText());
}

}  // namespace

void installLogin(Features& features) {
    features.addView("LoginView", []() -> Ref<Node> { return LoginView::create(); });
    features.addView("SelectRoleView", createRoleScreen<SelectRoleView>);
    features.addView("CreateRoleView", createRoleScreen<CreateRoleView>);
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
