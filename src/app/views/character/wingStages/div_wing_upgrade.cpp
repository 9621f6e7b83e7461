/*
 * Lists the given stages in order, one step each, and closes on a tap on the layout or the button.
 */
#include "app/views/character/wingStages/div_wing_upgrade.h"

#include <fmt/core.h>

#include "app/views/common/Placing.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

void div_wing_upgrade::onEnter() {
    const Callback<> dismiss = guarded([this] { close(); });
    addLayout("csb/wing_popupFrame_upgrade.csb").onClick(Sound::Close, dismiss);
    find("btn_closeStages").onClick(Sound::Close, dismiss);
    for (const WingStage& stage : stages_) {
        const Node& step = find("list_stages").addChild(loadLayout("csb/wing_upgradeStep.csb"));
        stage.showOn(step);
        // Compares addresses, so an earlier stage with equal values keeps its arrow; the loop must
        // therefore bind by reference.
        step.find("arrow").setVisible(&stage != &stages_.back());
        step.find<Label>("lab_levels").setString(fmt::format("{}级可进化", stage.levelCount()));
    }
}
