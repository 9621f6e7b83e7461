/*
 * Holds the state of the acupoint path and exchanges it with the server. Both kinds of answer pass
 * through `parseJingMaiInfo` before their signal is emitted, so listeners already read the new
 * state from `curInfo`. The static queries read the same singleton and need no open screen.
 */
#include "app/views/character/meridian/Meridian_Controller.h"

#include "app/conf/conf_meridian.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"

namespace {
constexpr int kFirstNeedLevel = 12;
}

Meridian_Controller& Meridian_Controller::getInstance() {
    return gameInstance<Meridian_Controller>();
}

Meridian_Controller::Meridian_Controller() {
    resetInfo();
    onNet<SM_JingMaiInfo>(NetMsgID::SM_ACK_JINGMAIINFO, guarded([this](const SM_JingMaiInfo& answer) {
                              parseJingMaiInfo(answer, true);
                              described.emit();
                          }));
    onNet<SM_JingMaiInfo>(NetMsgID::SM_ACK_UPGRADE_JINGMAI, guarded([this](const SM_JingMaiInfo& answer) {
                              parseJingMaiInfo(answer, false);
                              upgradeAnswered.emit(static_cast<Result>(answer.getRetCode()));
                          }));
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_MATERIALGIFTBAG, guarded([this](const Json& offer) {
              if (offer["idx"] == GIFT_CONST::RESOURCE_GIFT_ID_JM) postMsg_upgrade(Opener::GiftOffer);
          }));
}

bool Meridian_Controller::hasNew() {
    // After `resetInfo` no point is described, so the result stays false until an answer describes
    // the next one.
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::JINGMAI) || !getInstance().describesNext())
        return false;
    const SM_JingMaiInfo& next = getInstance().curInfo();
    return MainPlayerModel::getInstance().getLevel() >= next.getNextNeedLv() &&
           player_getResCount(-CommonItemID::CI_ID_BindGold) >= next.getNeedGoldNum() &&
           player_getResCount(CommonItemID::CI_ID_GameDiamond) >= next.getNeedBloodStoneNum();
}

Progress Meridian_Controller::getUpgradeLoadingData() {
    // Reads `openedCount_` rather than `curInfo_`, which `resetInfo` clears whenever the screen
    // opens.
    return {Model_ModuleSwitch::isOpen(Module_Switch_ID::JINGMAI) ? getInstance().openedCount_ : 0,
            kAcupointCount};
}

void Meridian_Controller::postMsg_query(int acupoint) const {
    const auto request = CM_ReqJingMaiInfo::create();
    request->setXueWeiID(acupoint);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_JINGMAIINFO, request);
}

void Meridian_Controller::postMsg_upgrade(Opener opener) const {
    const auto request = CM_ReqUpgradeJingMai::create();
    request->setOperCode(toInt(opener));
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_REQ_UPGRADE_JINGMAI, request);
}

void Meridian_Controller::resetInfo() {
    curInfo_ = SM_JingMaiInfo();
    // Gives the screen a required level to show before the first answer.
    curInfo_.setNextNeedLv(kFirstNeedLevel);
}

void Meridian_Controller::parseJingMaiInfo(const SM_JingMaiInfo& answer, bool isQuery) {
    curSkill_ = curInfo_.getPrizeSkillID();
    const auto result = static_cast<Result>(answer.getRetCode());
    // A refusal keeps the point described so far. Code 0 is a refusal for an upgrade but not for a
    // query, whose content is then taken; -2 is one for both.
    const bool refused =
        result >= Result::NoIngots && result <= (isQuery ? Result::LevelTooLow : Result::Complete);
    if (!refused) {
        curInfo_ = answer;
        // The clamped count is also written back, so that a layer or table row derived from it
        // stays within the path.
        openedCount_ = std::clamp(answer.getOpenXueWeiID(), 0, kAcupointCount);
        curInfo_.setOpenXueWeiID(openedCount_);
    }
    // When nothing was described before, as after `resetInfo`, the skill of the new answer is used
    // instead.
    if (curSkill_ == 0) curSkill_ = curInfo_.getPrizeSkillID();
}
