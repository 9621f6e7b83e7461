/*
 * Connects the gem window and its model to the feature registry: a hook on entering the game, two
 * panel openers, a view by name, two tests and a progress source. Both openers build the same
 * View_Gem and differ only in the number they pass, 1 for mounting and 2 for runes.
 */
#include "app/views/forging/gem/install.h"

#include "app/Features.h"
#include "app/views/forging/gem/Model_Gem_Mountiong.h"
#include "app/views/forging/gem/View_Gem.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

void installGems(Features& features) {
    // The model lives while in the game and asks for the slots at once, for the HUD's red dot.
    features.addHook(Features::Moment::EnterGame, [] {
        Model_Gem_Mountiong::getInstance();
        Model_Gem_Mountiong::queryBaseSoltInfo();
    });
    features.addOpener(PanelID::GemMountingPanel, [] { UIRootView::addGeneralView(make<View_Gem>(1)); });
    features.addOpener(PanelID::RunePanel, [] { UIRootView::addGeneralView(make<View_Gem>(2)); });
    features.addView("View_Gem",
                     [](const Json& with) -> Ref<Node> { return make<View_Gem>(with["tab"].toInt()); });

    // hasNew returns a collection, so the test turns it into a yes or no.
    features.addTest("Model_Gem_Mountiong.hasNew", [] { return !Model_Gem_Mountiong::hasNew().empty(); });
    features.addTest("Model_Gem_Mountiong.hasNewActivate", &Model_Gem_Mountiong::hasNewActivate);
    features.addProgress("Model_Gem_Mountiong.getMountiongLoadingData",
                         &Model_Gem_Mountiong::getMountiongLoadingData);
}
