/*
 * Passes experience changes through a queue so that they show one after another. The network
 * handlers only append requests, and a per-frame worker takes them while no gain is being
 * animated. A gain blocks the worker through `isDoing_` until its glow arrives; a request without
 * a gain sets the bar outright. Only the latter kind updates `curExp_` and `nextExp_`, the figures
 * from which the next gain is measured.
 */
#include "app/views/hud/panels/MainUIPanel_roleExp.h"

#include "app/Format.h"
#include "app/views/common/Effects.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/messages/Player.h"

namespace {

constexpr double kAnimationTime = 0.35;

}  // namespace

void MainUIPanel_roleExp::onEnter() {
    expBar_ = addLayout("csb/mainUIView/MainUIPanel_roleExp.csb").find<ProgressBar>("Sprite_ExpBar");
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    showExp(player.getExp(), player.getNextExp());
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &MainUIPanel_roleExp::onIntValueChanged);
    onNet<SM_AddExp>(NetMsgID::SM_ADD_EXP, &MainUIPanel_roleExp::onAddExp);
    // It brings the next level's requirement, which may come after the experience.
    onNet(NetMsgID::SM_PLAYER_ABILITY, &MainUIPanel_roleExp::queuePlayerExp);
    everyFrame(guarded(&MainUIPanel_roleExp::workQueue));
}

void MainUIPanel_roleExp::onIntValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() == MainPlayerModel::getInstance().getObjID() &&
        change.getType() == IntValueType::INTVALUE_EXP) {
        queuePlayerExp();
    }
}

void MainUIPanel_roleExp::queuePlayerExp() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // The numbers are copied on arrival, so changes that come while this request waits do not
    // alter what it will show.
    expChangeRequestQueue_.pushBack({.curExp = player.getExp(), .nextExp = player.getNextExp()});
}

void MainUIPanel_roleExp::onAddExp(const SM_AddExp& gain) {
    // A negative gain yields neither a tip nor a request. Zero passes.
    if (gain.getAddExp() < 0) return;
    showTip("获得经验 x" + game_convertCount(gain.getAddExp()));
    expChangeRequestQueue_.pushBack({.addExp = gain.getAddExp()});
}

void MainUIPanel_roleExp::workQueue() {
    // Jumps are worked off within one frame, up to the next gain. With jump, gain, jump in the
    // queue, the first frame shows the jump and starts the gain; the last jump waits until
    // `endGain` clears the flag.
    while (!isDoing_) {
        const std::optional<ChangeRequest> request = expChangeRequestQueue_.popFront();
        if (!request) return;
        if (request->addExp) {
            animateGain(*request->addExp);
        } else {
            showExp(request->curExp, request->nextExp);
        }
    }
}

void MainUIPanel_roleExp::showExp(int64_t curExp, int64_t nextExp) {
    curExp_ = curExp;
    nextExp_ = nextExp;
    // A fill that is still running would overwrite the value set here at its next step.
    expBar_->stopAllActions();
    expBar_->setPercent(percentOf(curExp, nextExp));
}

void MainUIPanel_roleExp::animateGain(int64_t addExp) {
    isDoing_ = true;
    // Added as doubles, so that the sum cannot overflow the integer type.
    const float to = percentOf(static_cast<double>(curExp_) + addExp, nextExp_);
    expBar_->stopAllActions();
    expBar_->runAction(act::progress(kAnimationTime, expBar_->getPercent(), to,
                                     guarded([this](double percent) { expBar_->setPercent(percent); })));

    const Vec2 end = pointAt(to);
    Node& glow = addChild(createTimeline_repeatePlay("csb/Animation/jingyantiao/jingyantiao_02.csb"));
    glow.setPosition(pointAt(percentOf(curExp_, nextExp_)));
    // The glow takes as long as the fill, so both reach the new value together. Its callback must
    // run, since it alone releases the queue.
    glow.runAction(act::sequence({act::moveTo(kAnimationTime, end),
                                  act::call(guarded([this, end] { endGain(end); })), act::removeSelf()}));
}

void MainUIPanel_roleExp::endGain(Vec2 place) {
    playEffectOnce(*this, "csb/Animation/jingyantiao/jingyantiao_01.csb").setPosition(place);
    isDoing_ = false;
}

Vec2 MainUIPanel_roleExp::pointAt(float percent) const {
    const Size bar = expBar_->getContentSize();
    // The glow is a child of this view and not of the bar, so the point goes through world space.
    // On a bar 400 wide, 25 percent lies at x = 100 before the conversion.
    return convertToNodeSpace(expBar_->convertToWorldSpace({bar.width * percent / 100, bar.height / 2}));
}
