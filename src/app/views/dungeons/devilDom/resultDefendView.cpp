/*
 * Shows the kills and the experience of a finished run and sends the chosen reward to the server.
 * Both reward buttons end in choose(), which closes the dialog and posts the answer; the double
 * one gets there only after pay() has returned true.
 */
#include "app/views/dungeons/devilDom/resultDefendView.h"

#include "app/Format.h"
#include "app/views/common/Effects.h"
#include "app/views/dungeons/devilDom/DefencePrice.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/text/Label.h"
#include "protocol/functions/Dungeons.h"

resultDefendView::resultDefendView(Json dataInfo)
    : DefenceDialog("csb/devilDom/devilResultView.csb", std::move(dataInfo)) {
    setName("resultDefendView");
}

void resultDefendView::onBuild() {
    Timeline& opening = find("Panel_BG").timeline();
    if (opening.hasClip("open")) opening.play("open");
    // The light is decoration, so a null node is simply left out; the order of -1 puts it behind
    // the node's other children.
    if (const Ref<Node> light = createTimeline_repeatePlay("csb/Animation/bias_light/bias_light.csb"))
        find("Node_ChallengeResultBG").addChild(light, -1);
    find<Label>("txt_kill").setString(std::to_string(dataInfo_["TotalKillNum"].asInt64()));
    const std::string exp = Integer_convertBilion(dataInfo_["TotalExp"].asInt64());
    find<Label>("txt_exp").setString(exp);
    // The run's total is also what the single reward gives, so both labels share one text.
    find<Label>("txt_single_exp").setString(exp);
    find<Label>("txt_double_exp").setString(Integer_convertBilion(dataInfo_["DoubleExp"].asInt64()));
    // Bound ingots never pay for the double reward.
    const DefencePrice price{.price = dataInfo_["DoubleNeedYB"].asInt64(),
                             .pool = DefencePrice::ingots(false)};
    price.show(find<Label>("txt_price"));
    find("btn_double").onClick(guarded([this, price] {
        if (price.pay()) choose(true);
    }));
    find("btn_single").onClick(guarded([this] { choose(false); }));
}

void resultDefendView::choose(bool isdouble) {
    close();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_TOWER_DEFENCE, TOWER_DEFENCE_FUNCID::FUNC_ID_CHOOSE_REWARD,
                             Json::object({{"isdouble", isdouble}}));
}
