#include "app/views/hud/MainUIView.h"

#include <utility>

#include "app/ShellState.h"
#include "app/views/common/floating/DrinkView.h"
#include "app/views/hud/ClientTips.h"
#include "app/views/hud/TempPrizeInfo.h"
#include "app/views/hud/buttons/ChargeGroup.h"
#include "app/views/hud/buttons/EntryOffers.h"
#include "app/views/hud/buttons/HotActivityButtons.h"
#include "app/views/hud/buttons/LevelGiftButton.h"
#include "app/views/hud/buttons/LimitBuyAdvert.h"
#include "app/views/hud/buttons/MainMenu.h"
#include "app/views/hud/buttons/TreasureBowlButton.h"
#include "app/views/hud/buttons/UpperGroup.h"
#include "app/views/hud/buttons/WishLampButton.h"
#include "app/views/hud/events/AutoPathBanner.h"
#include "app/views/hud/events/BattleScores.h"
#include "app/views/hud/events/LowRecovery.h"
#include "app/views/hud/events/WorldEventViews.h"
#include "app/views/hud/popups/GainTitleView.h"
#include "app/views/hud/pushes/PanelPushes.h"
#include "app/views/hud/pushes/PushedViews.h"
#include "app/views/hud/pushes/ServerButtons.h"
#include "app/views/hud/pushes/ServerRequests.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/stage/WorldCover.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "engine/scene/Director.h"
#include "engine/theme/Theme.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Status.h"

namespace {

constexpr std::string_view kGuideViewName = "guide_mainView";
/// What a framed window over the world takes out of sight: the rows along the top of the screen.
constexpr std::string_view kTopRows[] = {
    "panel_role",     "panel_role_buff", "panel_role_attackMode", "panel_map",     "panel_deviceInfo",
    "panel_resident", "btn_clearScreen", "panel_charge",          "btn_op_charge", "panel_activity"};

/// The row of panels under the task list (the hero, the limit task, the spirit), which hangs from the top of
/// the screen as the task list and the top rows do. The player stands at least as deep as its top, and across
/// in the screen's middle, since the columns down the two sides are about as deep. So at every size whoever
/// stands a step above the player stands clear of that row and of the top rows, and on a taller screen the
/// player moves up with the HUD that hangs from the top rather than standing by its buttons.
constexpr std::string_view kRowUnderTheTasks[] = {"panel_hero", "panel_limitTask", "panel_dynamic"};
/// The target panel, which hangs from the top just left of the screen's middle, over the player's head.
constexpr std::string_view kTargetPanel = "Node_ObjBriefInfo";
/// How far above his feet the player's name and guild tag reach (the tag's top stands 147 above them), with a
/// few points to spare: the player stands at least that far below the target panel's foot, whether or not a
/// target is selected, so that the panel never lies over his own name and the view does not move as it shows.
constexpr float kOverheadReach = 152;

struct Slot {
    std::string_view name;
    std::string_view view;
    /// Under which name a review build may leave it out.
    std::optional<UI_VISIBLE_ID> element = {};
};

constexpr Slot kSlots[] = {
    {"panel_map", "MainUIPanel_miniMap"},
    {"panel_deviceInfo", "MainUIPanel_deviceInfo"},
    {"panel_role", "MainUIPanel_roleInfo"},
    {"panel_role_exp", "MainUIPanel_roleExp"},
    {"panel_role_attackMode", "AttackModeView", UI_VISIBLE_ID::UI_ATTACKMODE},
    {"panel_role_buff", "ShowBuffView"},
    {"panel_limitTask", "MainUIPanel_limitTask"},
    {"panel_hrocker", "HRockerView"},
    {"panel_skillAttak", "SkillLayer"},
    {"panel_hero", "HeroSwapView"},
    {"panel_dynamic/node_member", "MainUIPanel_magicSpirit"},
};

bool isHidden(UI_VISIBLE_ID element) {
    return ShellState::getInstance().isHiddenForRevision(element);
}

}  // namespace

MainUIView* MainUIView::getInstance() {
    return dynamic_cast<MainUIView*>(UIRootView::getMainUIView());
}

MainUIPanel_taskAndTroop& MainUIView::panel_taskAndTroop() const {
    return *taskPanel_;
}

void MainUIView::showDrinkView(const Json& wineItemIDs) const {
    DrinkView::showDrinkPanel(root_->find("panel_drink"), wineItemIDs);
}

void MainUIView::onEnter() {
    Theme::getInstance().loadSpriteSheet("image/ui_dulk/ui_pet.plist");
    Theme::getInstance().loadSpriteSheet("emoji/emoji.plist");
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_RANK,
                             HERO_RANK_FUNCID::FUNC_UPDATE_MULTI_HEROS_RANK_INFO);
    Features::getInstance().run("Model_SNS_Team.enterGame");

    root_ = addLayout("csb/mainUIView/MainUIView.csb").find("rootPanel");
    addChild(folding_);
    fillSlots();
    addChat();
    addButtons();
    addComponents();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_FLYINGSHOES, MODULE_FLYINGSHOES_FUNCTION::SEND_QUERYINFO,
                             Json::object());

    View_Guide::onEnter_GuideView(kGuideViewName);
    View_Guide::registerGuideWidget_click(*this, "guide_welcome", "test");
    WorldCover::getInstance().changed.connect(*this, guarded(&MainUIView::showTopRows));
    showTopRows(WorldCover::getInstance().isCovered());
    placeThePlayer();
}

void MainUIView::placeThePlayer() const {
    const float height = Director::getInstance().getVisibleSize().height;
    float level = height;
    for (const std::string_view slot : kRowUnderTheTasks)
        level = std::min(level, root_->find(slot).getWorldBox().top());
    level = std::min(level, root_->find(kTargetPanel).getWorldBox().bottom() - kOverheadReach);
    // As deep below the top as the row and the target panel ask, which it keeps when the window changes its
    // size.
    MapModel::getInstance().setPlayersDepth(height - level);
}

void MainUIView::showTopRows(bool covered) {
    if (std::exchange(topRowsYield_, covered) == covered) return;
    // Out of sight but in place, so that every rule that shows, hides, fades or moves them goes on as before,
    // and shows as it leaves them once the world is uncovered.
    for (const std::string_view slot : kTopRows) {
        Node& row = root_->find(slot);
        if (covered) {
            row.addYield();
        } else {
            row.dropYield();
        }
    }
}

void MainUIView::onExit() {
    Features::getInstance().run("Model_SNS_Team.exitGame");
    View_Guide::unregisterAllGuideFloatPanelEntry();
    View_Guide::onExit_GuideView(kGuideViewName);
}

Ref<Node> MainUIView::addMainUIPanel(std::string_view slotName, std::string_view panelName) {
    Ref<Node> panel = Features::getInstance().createView(panelName);
    if (panel) root_->find(slotName).addChild(panel);
    return panel;
}

void MainUIView::fillSlots() {
    for (const Slot& slot : kSlots) {
        if (!slot.element || !isHidden(*slot.element)) addMainUIPanel(slot.name, slot.view);
    }
    // It keeps working unseen, since the tasks lead the player on.
    taskPanel_ = root_->find("panel_task").add<MainUIPanel_taskAndTroop>();
    taskPanel_->setVisible(!isHidden(UI_VISIBLE_ID::UI_TASK));
}

void MainUIView::addChat() {
    if (isHidden(UI_VISIBLE_ID::UI_MESSAGE_DIALOG)) return;
    addMainUIPanel("panel_talk", "ChatMsgView");
    if (const Ref<Node> window = Features::getInstance().createView("ChatView")) {
        UIRootView::addChatView(window);
        window->setVisible(false);
    }
}

void MainUIView::addButtons() {
    add<MainMenu>();
    add<ChargeGroup>();
    add<UpperGroup>();
    add<TreasureBowlButton>();
    add<WishLampButton>();
    add<LevelGiftButton>();
    add<LimitBuyAdvert>();
    add<EntryOffers>();
    registerHotActivityButtons();
}

void MainUIView::addComponents() {
    add<PanelOpening>();
    add<BattleScores>();
    add<PushedViews>();
    add<PanelPushes>();
    add<ClientTips>();
    add<TempPrizeInfo>();
    add<ServerButtons>();
    add<ServerRequests>();
    addChild(progressBar_);
    add<WorldEventViews>();
    add<AutoPathBanner>();
    add<LowRecovery>();
    onNet<SM_TitleAdd>(NetMsgID::SM_TITLE_ADD, GainTitleView::addTitle);
}
