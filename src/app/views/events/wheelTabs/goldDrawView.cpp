/*
 * Runs the ingot wheel from the server's replies: the base info fills the text, the change info
 * sets price, level and sectors, and the start reply turns the pointer. A press sets turning_ and
 * asks for a start; the reply adds spinning_ and runs one timed sequence that ends in payOut,
 * which asks for the prize and clears both flags. The button is enabled only while ready_ holds
 * and turning_ does not, so code that changes either flag has to call setDrawButton afterwards.
 */
#include "app/views/events/wheelTabs/goldDrawView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placeholders.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Events.h"

namespace {

using enum YUANBAO_DRAW_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_YUANBAO_DRAW;
// kSectors and kSector belong together, 6 times 60 degrees making the full circle, and the
// layout's panel_item nodes are numbered to match.
constexpr int kSectors = 6;
constexpr float kTurns = 1440;
constexpr float kSector = 60;
constexpr double kTurnSeconds = 1.5;
constexpr double kHighlightSeconds = 1.5;
constexpr double kFlickerSeconds = 0.3;
constexpr const char* kHighlight = "csb/Animation/gold_wheel/gold_wheel_01.csb";
constexpr const char* kFlicker = "csb/Animation/gold_wheel/gold_wheel_02.csb";

/// Replaces the effect of that name with a fresh one where it stood, hidden.
void renewEffect(Node& parent, std::string_view name, std::string_view file, int z) {
    // The centre of the parent serves only when there is no old effect; otherwise its position is
    // read before it is removed.
    Vec2 place{parent.getContentSize().width / 2, parent.getContentSize().height / 2};
    if (Node* old = parent.getChildByName(name)) {
        place = old->getPosition();
        old->removeFromParent();
    }
    const Ref<Node> effect = loadLayout(file);
    effect->setName(std::string(name));
    effect->setVisible(false);
    parent.addChild(effect, z).setPosition(place);
}

}  // namespace

goldDrawView::goldDrawView() {
    setName("goldDrawView");
}

void goldDrawView::onEnter() {
    View::onEnter();
    onReply(kModule, FUN_BASE_INFO, &goldDrawView::showYuanBaoDrawView);
    onReply(kModule, FUN_CHG_INFO, &goldDrawView::updateYuanBaoDrawView);
    onReply(kModule, FUN_START_TURN, &goldDrawView::drawYuanBaoStart);
    // The layout and its click handler are made on the first entry only; later entries reuse them
    // and just ask for the base info again.
    if (getChildrenCount() == 0) {
        addLayout("csb/limitTimeActivity/yuanbaoDraw.csb");
        find("btn_draw").onClick(Sound::Click, guarded(&goldDrawView::onDrawPressed));
    }
    JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
}

void goldDrawView::onExit() {
    // A turn cut short by closing is still paid out.
    JsonMsg_postToGameServer(kModule, FUN_DRAW_ITEMS);
    View::onExit();
}

void goldDrawView::showYuanBaoDrawView(const Json& base) {
    fillWithMarkup(find("panel_time"), base["tip"].asText(), WordFonts::littleBigSize);
}

void goldDrawView::updateYuanBaoDrawView(const Json& change) {
    if (!change.has("drawlv")) return;
    // A level of -1 means that no turn is left: the draw panel gives way to txt_no, and ready_
    // stays false.
    const int64_t level = change["drawlv"].asInt64();
    const bool exhausted = level == -1;
    find("txt_no").setVisible(exhausted);
    find("panel_draw").setVisible(!exhausted);
    ready_ = false;
    if (!exhausted) {
        const MainPlayerModel& player = MainPlayerModel::getInstance();
        const int64_t price = change["needyb"].asInt64();
        Label& priceLabel = find<Label>("lab_price");
        priceLabel.setString(std::to_string(price));
        // Own and bound ingots count together: 300 and 150 against a price of 500 show red. This
        // is only a colour, as ready_ depends on the level alone.
        priceLabel.setTextColor(player.getYBNum() + player.getBindYBNum() < price ? Color{255, 0, 0}
                                                                                  : GameColorDefine::Price);
        // With a needed level of 80, a player at 75 sees the condition and cannot draw; at 80 the
        // label goes and the button is ready.
        ready_ = level <= player.getLevel();
        Label& condition = find<Label>("lab_condition");
        condition.setVisible(!ready_);
        condition.setString(fmt::format("{}级可转动", level));
    }
    Node& pointer = find("panel_point");
    // A press that the server turned down holds the button no longer. The nodes that a running turn uses
    // are found again at each of its steps, so they may be renewed under it.
    if (!spinning_) {
        turning_ = false;
        pointer.setRotation(0);
    }
    setDrawButton();
    renewEffect(pointer, "node_highlight", kHighlight, -1);
    renewEffect(find("panel_di"), "node_flicker", kFlicker, 10);
    int sector = 0;
    for (const Json& entry : change["drawlist"]) {
        // Sectors count from 1, and entries after the sixth are ignored. A missing label skips its
        // entry but still uses up the number, so later amounts stay in their own panels.
        if (++sector > kSectors) break;
        Label* amount = find("panel_di").tryFind<Label>(fmt::format("panel_item_{}/lab_num", sector));
        if (!amount) continue;
        amount->setString(std::to_string(entry["ybnum"].asInt64()));
        amount->setTextColor(EquipColor(entry["qualitylv"].asInt()));
    }
    // The highlight loops while still hidden, so the turn only has to switch its visibility.
    if (Node* highlight = pointer.getChildByName("node_highlight"))
        highlight->timeline().play(kDefaultClip, true);
}

void goldDrawView::setDrawButton() {
    find<Button>("btn_draw").setEnabled(ready_ && !turning_);
}

void goldDrawView::onDrawPressed() {
    // Held until the turn has been paid out, so that no second paid turn starts before.
    turning_ = true;
    setDrawButton();
    JsonMsg_postToGameServer(kModule, FUN_START_TURN);
}

void goldDrawView::drawYuanBaoStart(const Json& reply) {
    const int sector = reply["idx"].asInt();
    // A sector outside 1 to 6 starts no turn and asks for no payout; it only gives the button
    // back.
    if (sector < 1 || sector > kSectors) {
        turning_ = false;
        return setDrawButton();
    }
    // Set again because a change info that arrives between the press and this reply clears it
    // while spinning_ is still false.
    turning_ = true;
    spinning_ = true;
    setDrawButton();
    Node& pointer = find("panel_point");
    pointer.stopAllActions();
    // Sector 3 turns to 1440 + 2 * 60 = 1560 degrees, which is four rounds and 120 degrees.
    // Highlight and flicker follow, so the payout is asked for 1.5 + 1.5 + 0.3 = 3.3 seconds after
    // the start.
    pointer.runAction(act::sequence({
        act::rotateTo(kTurnSeconds, kTurns + static_cast<float>(sector - 1) * kSector),
        act::call(guarded([this] {
            if (Node* highlight = find("panel_point").getChildByName("node_highlight"))
                highlight->setVisible(true);
        })),
        act::delay(kHighlightSeconds),
        act::call(guarded([this] {
            if (Node* highlight = find("panel_point").getChildByName("node_highlight"))
                highlight->setVisible(false);
            if (Node* flicker = find("panel_di").getChildByName("node_flicker")) {
                flicker->setVisible(true);
                // Stopped first so that the clip plays afresh each time the effect is shown.
                flicker->timeline().stop();
                flicker->timeline().play(kDefaultClip);
            }
        })),
        act::delay(kFlickerSeconds),
        act::call(guarded(&goldDrawView::payOut)),
    }));
}

void goldDrawView::payOut() {
    JsonMsg_postToGameServer(kModule, FUN_DRAW_ITEMS);
    // Once both flags are down, the next change info may set the pointer back to 0 for another
    // turn.
    turning_ = false;
    spinning_ = false;
    setDrawButton();
}
