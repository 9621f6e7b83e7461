/*
 * Turns a short action code into a server request, a local message or a confirmation box.
 * sns_msg_post() looks the code up in kActions and runs that row's function on a JSON argument: a
 * plain name, an object with a "name", or a list of such objects for the bulk actions.
 * snsActionName() gives the label of the same row. Nothing here waits for a reply; the team model,
 * for one, learns the outcome from later server messages.
 */
#include "app/views/social/sns/SnsActions.h"

#include <algorithm>
#include <array>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "core/MsgCenter.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "protocol/ModuleID.h"
#include "protocol/NetMsgID.h"
#include "protocol/functions/Forging.h"
#include "protocol/functions/Shell.h"
#include "protocol/functions/Social.h"
#include "protocol/messages/Group.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Social.h"

namespace {

using Operation = void (*)(const Json& argument);

struct SnsAction {
    std::string_view code;
    std::string_view name;
    /// Null for a row that only has a text.
    Operation msgAction;
};

// Both "Ann" and {"name":"Ann"} give "Ann", so callers may pass a bare name or a whole record.
std::string nameOf(const Json& argument) {
    return argument.isText() ? argument.asText() : argument["name"].asText();
}

// For requests that the message id alone describes; the body is an empty message.
void sendBodiless(ClientMsgID id) {
    NetManager::getInstance().sendMsgToGameServer(id, make<Message>());
}

// What the text holds depends on the operation: a name for joining or removing, nothing for
// leaving, and "name|rank" for a change of rank.
void sendGuildOp(GuildOpCode op, std::string text) {
    const auto message = CM_GuildOp::create();
    message->setOpID(op);
    message->setContentStr(std::move(text));
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_GUILD_OP, message);
}

void invite(const std::string& name) {
    const auto message = CM_AddGroupMember::create();
    message->setMemberName(name);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_ADDGROUPMEMBER, message);
}

void applyToTeam(const std::string& team) {
    const auto message = CM_ReqEnterGroup::create();
    message->setGroupName(team);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_REQENTERGROUP, message);
}

/// A list sends one request for each of its first records; anything else is one name.
void forEachName(const Json& argument, void (*send)(const std::string&)) {
    if (!argument.isArray()) return send(nameOf(argument));
    // An empty list sends nothing, and records past the limit are dropped silently: with a limit
    // of 10, 25 records would make 10 requests and 3 would make 3. The cast is there because
    // std::min needs both sides of one type.
    const int count = std::min(kSnsBulkLimit, static_cast<int>(argument.size()));
    for (int i = 0; i < count; ++i) send(argument[i]["name"].asText());
}

// The box's button runs after this function has returned, so the lambda owns copies of the code
// and the name instead of holding the view and the reference. confirmedCode must differ from the
// code that led here, or confirming would only open the box again.
void confirmFirst(std::string text, std::string_view confirmedCode, const Json& argument) {
    MessageBoxView::showMessageBoxView(
        {.text = std::move(text),
         .buttonsInfo = cancelAndConfirm(unowned(
             [code = std::string(confirmedCode), name = nameOf(argument)] { sns_msg_post(code, name); }))});
}

// One action makes two separate requests for the same player, the weapon's icon through the module
// channel and the equipment through a message of its own.
void observe(const Json& argument) {
    const std::string name = nameOf(argument);
    MainPlayerModelEx::getInstance().weaponSoul().setOtherWeaponIconID();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_WEAPON_SUPER_POWER,
                             SUPERWEAPON_FUNCID::FUNC_ID_QUERY_AVATARICON, Json::object({{"chrname", name}}));
    const auto message = CM_PlayerEquipCheckByName::create();
    message->setName(name);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_PLAYER_EQUIP_BYNAME, message);
}

// Sends nothing to the server; a local message carries the name to whatever opens the private
// chat.
void whisper(const Json& argument) {
    const auto message = LM_OpenPrivateChat::create();
    message->setPlayerName(nameOf(argument));
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_OPEN_PRIVATE_CHAT, message);
}

// Codes must be unique, because the lookup stops at the first match. The lambdas capture nothing,
// which lets them convert to the plain function pointer of a row; state can reach them only
// through the argument. "fjwj" has an empty function, as the nearby players are read locally in
// Model_SNS_Team.
constexpr std::array kActions{
    SnsAction{"gc", "观  察", observe},
    SnsAction{"sl", "私  聊", whisper},
    SnsAction{"jhy", "加好友", [](const Json& a) { sendFriendOp(FriendOpCode::FOP_REQ_ADD, nameOf(a)); }},
    SnsAction{"tytjhy", "同意加好友",
              [](const Json& a) { sendFriendOp(FriendOpCode::FOP_ADD_FRIEND, nameOf(a)); }},
    SnsAction{"sc", "删  除", [](const Json& a) { confirmFirst("是否删除好友？", "sc_auto", a); }},
    SnsAction{"sc_auto", "删  除",
              [](const Json& a) { sendFriendOp(FriendOpCode::FOP_DEL_FRIEND, nameOf(a)); }},
    SnsAction{"jrhmd", "拉  黑",
              [](const Json& a) {
                  // Goes to the role info module with the name as a JSON field, and not through
                  // sendFriendOp() like the friend actions above.
                  JsonMsg_postToGameServer(ModuleID::MODULE_ID_ROLE_INFO, BLACK_LIST_FUNCID::FUN_ROLE_BRIEF,
                                           Json::object({{"name", nameOf(a)}}));
              }},
    SnsAction{"cjdw", "创建队伍", [](const Json&) { sendBodiless(ClientMsgID::CM_CREATEGROUP); }},
    SnsAction{"yq", "邀  请", [](const Json& a) { invite(nameOf(a)); }},
    SnsAction{"zd", "组  队", [](const Json& a) { invite(nameOf(a)); }},
    SnsAction{"yjyq", "一键邀请", [](const Json& a) { forEachName(a, invite); }},
    SnsAction{"sqrd", "申请入队", [](const Json& a) { forEachName(a, applyToTeam); }},
    SnsAction{"qcdw", "请出队伍",
              [](const Json& a) {
                  // This only asks for the removal; the team model drops the member when the
                  // server's SM_DELGROUPMEMBER arrives.
                  const auto message = CM_DelGroupMember::create();
                  message->setMemberName(nameOf(a));
                  NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_DELGROUPMEMBER, message);
              }},
    SnsAction{"tcdw", "退出队伍", [](const Json&) { sendBodiless(ClientMsgID::CM_LEAVEGROUP); }},
    SnsAction{"jsdw", "解散队伍", [](const Json&) { sendBodiless(ClientMsgID::CM_DISMISSGROUP); }},
    SnsAction{"fjdw", "附近队伍", [](const Json&) { sendBodiless(ClientMsgID::CM_REQ_AROUNDGROUPINFO); }},
    SnsAction{"fjwj", "附近玩家", [](const Json&) {}},
    SnsAction{"sqrh", "申请入会", [](const Json& a) { sendGuildOp(GuildOpCode::GOP_REQ_JOIN, nameOf(a)); }},
    SnsAction{"tchh", "退出行会", [](const Json&) { sendGuildOp(GuildOpCode::GOP_LEAVE_GUILD, ""); }},
    SnsAction{"qchh", "请出行会", [](const Json& a) { sendGuildOp(GuildOpCode::GOP_DEL_MEMBER, nameOf(a)); }},
    SnsAction{"tszw", "提升职位",
              [](const Json& a) { sendGuildOp(GuildOpCode::GOP_MOVE_MEMBER, nameOf(a) + "|副会长"); }},
    SnsAction{"jwcy", "降为成员",
              [](const Json& a) { sendGuildOp(GuildOpCode::GOP_MOVE_MEMBER, nameOf(a) + "|行会成员"); }},
    SnsAction{"yjhh", "委任会长",
              [](const Json& a) {
                  // "yjhh" with "Ann" only opens the box. Confirming posts "yjhh_auto" with "Ann",
                  // and that row sends "Ann|会长" to the server.
                  confirmFirst("委任会长后你将变成普通成员，是否确认将会长职务转让给其他玩家？", "yjhh_auto",
                               a);
              }},
    SnsAction{"yjhh_auto", "委任会长",
              [](const Json& a) { sendGuildOp(GuildOpCode::GOP_MOVE_MEMBER, nameOf(a) + "|会长"); }},
    SnsAction{"thhz", "弹劾会长",
              [](const Json&) {
                  JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI,
                                           MODULE_UI_FUNCTION_ID::FUN_GUILD_FIREMASTER, Json(""));
              }},
    SnsAction{"postMail", "发邮件", nullptr},
};

const SnsAction* findAction(std::string_view code) {
    // The end of the table is turned into null for an unknown code. A found pointer stays valid,
    // since the table is a constant that lives as long as the program.
    const auto* found = std::ranges::find(kActions, code, &SnsAction::code);
    return found == kActions.end() ? nullptr : found;
}

}  // namespace

// Shared by the rows that add, accept and delete a friend, which differ only in the operation
// code.
void sendFriendOp(FriendOpCode op, const std::string& name) {
    const auto message = CM_FriendOp::create();
    message->setOpID(op);
    message->setOpName(name);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_FRIEND_OP, message);
}

void sns_msg_post(std::string_view code, const Json& argument) {
    const SnsAction* action = findAction(code);
    // An unknown code and a row without a function both do nothing, without a report: "postMail"
    // has a label, but posting it here has no effect.
    if (action && action->msgAction) action->msgAction(argument);
}

std::string snsActionName(std::string_view code) {
    const SnsAction* action = findAction(code);
    // Rows without a function still give their label; an unknown code gives an empty text.
    return action ? std::string(action->name) : std::string();
}
