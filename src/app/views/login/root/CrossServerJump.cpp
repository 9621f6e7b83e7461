/*
 * Handles the server's orders to move to another server. An area jump rewrites shared shell state,
 * namely the cross-server flag, the session ID and the server ID inside the last login's account
 * text, and shows an animation. A gate jump stores a target in this object and then drops the game
 * link. The target waits until `takeTarget` hands it out, which `Phases` does when it starts a
 * reconnect.
 */
#include "app/views/login/root/CrossServerJump.h"

#include "app/Const.h"
#include "app/ShellState.h"
#include "app/views/login/reconnect/ReconnectAnimation.h"
#include "app/views/stage/MainView.h"
#include "base/Log.h"
#include "core/NetManager.h"
#include "engine/actions/Action.h"
#include "protocol/functions/Bosses.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kAreaJumpZOrder = 1000;
constexpr double kAreaJumpSeconds = 5;
constexpr double kGateJumpSeconds = 1;
constexpr int kHighestPort = 65535;

void showAnimation(int z, double seconds) {
    MainView& root = *MainView::getInstance();
    // A second jump replaces the running animation, so its time starts anew.
    root.removeChildByTag(ViewTag::ReconnectAnimationTag);
    Node& animation = addReconnectAnimation(root, z);
    animation.setTag(ViewTag::ReconnectAnimationTag);
    animation.runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
}

/// Points the next reconnect at the jump's area. The record on the device keeps the home area.
void jumpToArea(const Json& jump, bool isCrossServer) {
    const int areaID = jump["areaid"].asInt();
    const std::string sessionID = jump["sessionid"].asText();
    // Both values are checked before anything is written, so a faulty jump leaves the shell state
    // as it was. Only a jump to a foreign area needs a session; the way back passes without one.
    if (areaID <= 0 || (isCrossServer && sessionID.empty())) return Log::warning("a faulty jump was ignored");

    ShellState& shell = ShellState::getInstance();
    shell.g_isCrossServerState = isCrossServer;
    if (isCrossServer) shell.g_crossServerSessionID = sessionID;
    // Only `serverID` is replaced and the other account fields stay. Text that does not parse to
    // an object is left alone.
    if (Json account = Json::parse(shell.g_lastLoginUserAccountInfo); account.isObject()) {
        account.set("serverID", areaID);
        shell.g_lastLoginUserAccountInfo = account.dump();
    }
    showAnimation(kAreaJumpZOrder, kAreaJumpSeconds);
}

void jumpToTargetArea(const Json& jump) {
    jumpToArea(jump, true);
}

void jumpBack(const Json& jump) {
    jumpToArea(jump, false);
}

/// The first part of the address is the number's highest byte.
std::string dottedAddress(uint32_t address) {
    // For 0x01020304, byte(3) shifts by 24 bits and gives 1, while byte(0) gives 4. The cast cuts
    // off all higher bits.
    const auto byte = [address](int index) { return static_cast<uint8_t>(address >> (8 * index)); };
    return fmt::format("{}.{}.{}.{}", byte(3), byte(2), byte(1), byte(0));
}

}  // namespace

CrossServerJump::CrossServerJump() {
    using enum ModuleID;
    onReply(MODULE_ID_JUMPAREA_FIGHTING, JUMPAREA_FIGHTING_FUNCID::JUMP_TO_TARGAREA, jumpToTargetArea);
    onReply(MODULE_ID_JUMPAREA_FIGHTING, JUMPAREA_FIGHTING_FUNCID::JUMP_BACK_SRCAREA, jumpBack);
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_JUMP_TO_TARGAREA, jumpToTargetArea);
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_JUMP_BACK_SRCAREA, jumpBack);
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_JUMP_AREA_NOTIFY, &CrossServerJump::onJumpArea);
}

void CrossServerJump::reset() {
    jumpAreaInfo_.reset();
    ShellState::getInstance().g_isCrossServerState = false;
    ShellState::getInstance().g_crossServerSessionID.clear();
}

void CrossServerJump::onJumpArea(const Json& notice) {
    // A port that is not a number becomes 0 and fails the range check below, which lets 1 to 65535
    // through.
    const int port = notice["gateport"].isNumber() ? notice["gateport"].asInt() : 0;
    if (port <= 0 || port > kHighestPort || !notice["gateip"].isNumber() || !notice["roleid"].isText())
        return Log::warning("a faulty jump notice was ignored");

    // The number is read as 64 bits because values from 2147483648 up do not fit a signed 32-bit
    // integer. The cast keeps the low 32 bits, so a sender that writes the address as a negative
    // number gets the same parts.
    jumpAreaInfo_ = {.gateIp = dottedAddress(static_cast<uint32_t>(notice["gateip"].asInt64())),
                     .gatePort = port,
                     .roleID = notice["roleid"].asText()};
    showAnimation(ViewZOrder::AutoReconnectViewZOrder, kGateJumpSeconds);
    // The target must be stored before the link is dropped, since the reconnect that follows looks
    // for it to choose its view.
    NetManager::getInstance().disconnectGameServer(true);
}
