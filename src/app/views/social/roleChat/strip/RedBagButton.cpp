/*
 * Runs the red bag button: a tap opens its panel, and an animation on the button switches between
 * a quiet clip and one that calls for attention. The server's change message picks the clip, and a
 * date stored for each player name adds one call for attention a day. Opening the panel turns the
 * button quiet again.
 */
#include "app/views/social/roleChat/strip/RedBagButton.h"

#include "app/Const.h"
#include "app/Features.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/UIRootView.h"
#include "base/Clock.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "engine/animation/Timeline.h"
#include "engine/services/UserDefault.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Social.h"

namespace {

constexpr std::string_view kAttention = "animation0";
constexpr std::string_view kQuiet = "animation1";

// The key holds the player's name, so characters on one device each have their own day; it is
// empty while there is no player.
std::string dayKey() {
    const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer();
    return player ? player->getName() + UserDefaultKey::DayDate : std::string();
}

}  // namespace

void RedBagButton::onEnter() {
    button_ = root().find("btn_redBag");
    button_->onClick(Sound::Tab, guarded(&RedBagButton::open));
    HotPoints::getInstance().registerHotPointWidget(PanelID::RedBagExPanel, *button_, [] {
        return Features::getInstance().test("NewRedBagView.hasNew");
    });
    Model_ModuleSwitch::registerModuleButton(Module_Switch_ID::MODULE_SWITCH_REDBAG_EX, *button_);
    animation_ = createTimeline_repeatePlay("csb/Animation/RedEnvelopes/Effect_RedEnvelopes_UI.csb", kQuiet);
    if (animation_) button_->find("node_ani").addChild(animation_);
    onReply(ModuleID::MODULE_ID_REDBAG_EX, NEW_REDBAG_FUNCID::FUN_CHGINFO, &RedBagButton::onChangeInfo);
}

void RedBagButton::open() {
    // The panel is held weakly: while it lives it is shown again, and once it is gone the lock
    // fails and a new one is made.
    if (const Ref<Node> shown = redBagView_.lock()) {
        shown->setVisible(true);
    } else if (UIRootView* layer = UIRootView::getInstance()) {
        if (const Ref<Node> panel = Features::getInstance().createView("NewRedBagView")) {
            layer->addChild(panel, 0);
            redBagView_ = panel;
        }
    }
    play(kQuiet);
}

void RedBagButton::onChangeInfo(const Json& state) {
    // This return comes before the date is stored, so a message with the flag set does not use up
    // the day's own call.
    if (state["hotflag"].asInt() == 1) return play(kAttention);
    play(kQuiet);
    const std::string key = dayKey();
    const std::string today = Clock::getInstance().todayText();
    // Only the first message of a day without the flag gets past here; later ones leave the button
    // quiet. With no player nothing is stored.
    if (key.empty() || UserDefault::getInstance().getStringForKey(key) == today) return;
    UserDefault::getInstance().setStringForKey(key, today);
    UserDefault::getInstance().flush();
    play(kAttention);
}

void RedBagButton::play(std::string_view clip) {
    // The animation may have failed to load, and the button then works without it.
    if (animation_) animation_->timeline().play(clip, true);
}
