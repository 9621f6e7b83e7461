#include "app/views/events/popDraw/PopDrawView.h"

#include <algorithm>

#include "app/Const.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/wheel/WheelRing.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Events.h"

namespace {

using enum TURNTABLE_TYPE;
constexpr ModuleID kModule = ModuleID::MODULE_ID_PUBLIC_TURNTABLE;
constexpr double kClaimDelay = 0.25;
constexpr PrizeLook kSlotLook{.side = 72, .compare = false};
constexpr float kLeastRulesHeight = 96;

bool knownItem(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(itemID) != nullptr;
}

}  // namespace

PopDrawView::PopDrawView() {
    setName("PopDrawView");
}

void PopDrawView::onOpen() {
    addLayout("csb/popDraw/popDraw.csb");
    find("Button_Close").onClick(Sound::Close, guarded(&View::close));
    ring_ = &find("panel_mibao").add<WheelRing>("common/WheelRing8");
    Button& once = find<Button>("btn_once");
    once.setEnabled(true);
    // No other test: repeated taps send repeated starts, which the server answers as it sees fit.
    once.onClick(Sound::Click, [] { JsonMsg_postToGameServer(kModule, FUN_TURNTABLE_START); });
    find("icon_reward").setVisible(false);
    onReply(kModule, FUN_TURNTABLE_START, &PopDrawView::onStartReply);
}

void PopDrawView::onClose() {
    // A prize still turning is claimed before the close; an idle one is claimed after it, as always.
    if (status_ != 0) JsonMsg_postToGameServer(kModule, FUN_TURNTABLE_DRAW);
    JsonMsg_postToGameServer(kModule, FUN_TURNTABLE_CLOSE);
    if (status_ == 0) doAction_endTurn();
}

void PopDrawView::showRules(const Json& rules) {
    Node& desc = find("Panel_desc");
    desc.removeAllChildren();
    if (rules.absent()) return;
    // The box asks for the height of its text, the column gives it no more than it has room for, and the text
    // is laid again in what it got.
    Node& box = find("panel_descBox");
    const float margins = box.getContentSize().height - desc.getContentSize().height;
    const float text =
        fillWithMarkup(desc, rules.asText(), WordFonts::defaultMiddleSize).getContentSize().height;
    const float height = std::max(text + margins, kLeastRulesHeight);
    if (height == box.getContentSize().height) return;
    box.setContentSize({box.getContentSize().width, height});
    doLayout();
    fillWithMarkup(desc, rules.asText(), WordFonts::defaultMiddleSize);
}

void PopDrawView::updateByData(const Json& data) {
    if (!data.isObject()) return;
    objBaseData_ = data;
    const Json left = data["lefttimes"];
    const bool counted = left.present() && left.asInt64() >= 0;
    find("lab_canLuckCount").setVisible(counted);
    find("lab_free_0").setVisible(counted);
    if (counted) find<Label>("lab_canLuckCount").setString(std::to_string(left.asInt64()));
    showRules(data["desp"]);
    find<Button>("btn_once").setEnabled(left.present() && left.asInt64() != 0);
    if (data["items"].isArray()) slots_ = data["items"].size();
    int slot = 0;
    for (const Json& entry : data["items"]) {
        ++slot;
        Node* marker = ring_->marker(slot);
        if (!marker || !knownItem(entry["id"].asInt())) continue;
        PrizeCell::showIn(marker->find("cell"), Prize::from(entry), kSlotLook).setName("Reward_Item");
        ring_->setDrawn(slot, entry["drawflag"].asInt() == 1);
    }
    Node& prize = find("icon_reward");
    prize.removeAllChildren();
    prize.setVisible(false);
}

void PopDrawView::onStartReply(const Json& reply) {
    // A start before any data has nothing to turn to.
    if (!objBaseData_.has("items")) return;
    if (reply.has("selidx")) resultIndex_ = reply["selidx"].asInt();
    if (status_ != 0 || !resultIndex_) return;
    updateByData(objBaseData_);
    find<Button>("btn_once").setEnabled(false);
    status_ = 1;
    int position = 0;
    landed_ = *resultIndex_;
    for (const Json& entry : objBaseData_["items"]) {
        ++position;
        if (entry["idx"].toInt() == *resultIndex_) {
            landed_ = position;
            break;
        }
    }
    const SpinPlan plan{.slots = slots_,
                        .target = landed_,
                        .start = SpinPlan::Start::First,
                        .rounds = 4,
                        .firstStepAtOnce = false,
                        .pace = SpinPlan::Pace::Fixed};
    // A slot that the wheel lacks is still claimed.
    if (!ring_->spin(plan, guarded(&PopDrawView::onUpdate_gain))) onUpdate_gain();
}

void PopDrawView::onUpdate_gain() {
    Node& prize = find("icon_reward");
    prize.removeAllChildren();
    prize.setVisible(true);
    // The mark goes to the slot that the highlight landed on.
    const Json entry = objBaseData_["items"][landed_ - 1];
    if (Node* marker = ring_->marker(landed_); marker && knownItem(entry["id"].asInt())) {
        if (const Ref<Node> burst =
                createTimeline_autoRmoveSelf("csb/Animation/shenzhuangbaozang/shenzhuangbaozang_02.csb")) {
            prize.addChild(burst);
        }
        Node& reward = find("panel_reward");
        reward.setPosition(reward.getParent()->convertToNodeSpace(marker->convertToWorldSpace(
            {marker->getContentSize().width / 2, marker->getContentSize().height / 2})));
    }
    after(kClaimDelay, guarded(&PopDrawView::doAction_endTurn));
}

void PopDrawView::doAction_endTurn() {
    status_ = 0;
    JsonMsg_postToGameServer(kModule, FUN_TURNTABLE_DRAW);
    // The count held before the draw, until the server sends new data.
    const bool more = objBaseData_["lefttimes"].asInt64() > 0;
    find<Button>("btn_once").setEnabled(more);
    if (more) ring_->resetArrow();
}
