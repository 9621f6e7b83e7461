/*
 * Maps a message number to a blank object of the class that carries its fields, with one
 * `createMessage` overload and one switch for each direction. Several ids may share a class, so
 * the class alone does not tell which id arrived, and the id has to be kept beside the message. An
 * id without a row falls to the default, where `withoutBody` separates known ids from unknown
 * numbers by the declared members of the enumeration.
 */
#include "protocol/MessageFactory.h"

#include <algorithm>

#include "protocol/Names.h"
#include "protocol/messages/Forging.h"
#include "protocol/messages/Group.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Hero.h"
#include "protocol/messages/Hud.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Meridian.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Ranking.h"
#include "protocol/messages/Skill.h"
#include "protocol/messages/Social.h"
#include "protocol/messages/Status.h"
#include "protocol/messages/Store.h"
#include "protocol/messages/Task.h"
#include "protocol/messages/Trading.h"
#include "protocol/messages/Wing.h"
#include "protocol/messages/World.h"

namespace protocol {
namespace {

// Gives a plain `Message` for a declared member of `Id` and null for any other number. It cannot
// tell an id that has no fields from one that has no row yet: both get a plain `Message`, and
// since `decode` ignores bytes after the last field, a body sent under the second would vanish
// without an error.
template <class Id>
Ref<Message> withoutBody(Id id) {
    // Parsed from the enumeration's declaration once for each `Id` type, on the first call, so a
    // newly declared member is known here without further work.
    static const std::vector<NamedValue> known = membersOf(nameTable(id));
    // An enum variable can hold a number that has no member, as after a cast from an integer, so
    // the value is looked up. Two names for one value do no harm, as any count above zero will do.
    return std::ranges::count(known, static_cast<int>(id), &NamedValue::value) ? make<Message>() : nullptr;
}

}  // namespace

// The rows of both tables are grouped by the header that declares their classes.

Ref<Message> createMessage(ClientMsgID id) {
    using enum ClientMsgID;
    // The order of the rows has no effect, and an id listed twice does not compile. Where several
    // labels stand over one return, each of those ids creates the same class.
    switch (id) {
        // Group.h
        case CM_ADDGROUPMEMBER: return CM_AddGroupMember::create();
        case CM_DELGROUPMEMBER: return CM_DelGroupMember::create();
        case CM_REQENTERGROUP: return CM_ReqEnterGroup::create();

        // Guild.h
        case CM_GUILD_OP: return CM_GuildOp::create();

        // Hero.h
        case CM_HERO_RECALL: return CM_HeroRecall::create();
        case CM_HERO_USE_ITEM: return CM_HeroUseItem::create();
        case CM_HERO_CHANGE_MODE: return CM_HeroChangeMode::create();
        case CM_HERO_SKILL_STATUS: return CM_HeroSkillStatus::create();
        case CM_HERO_RELIVE: return CM_HeroRelive::create();
        // Taking off and putting on share one class; the pair CM_TAKEON and CM_TAKEOFF has
        // another, so a field added to one does not reach the other.
        case CM_HERO_TAKEOFF:
        case CM_HERO_TAKEON: return CM_HeroEquipChange::create();
        case CM_HERO_REQ_ADDSKILLEXP: return CM_HeroReqAddSkillExp::create();
        case CM_HERO_REQ_UPGRADE: return CM_HeroReqUpgrade::create();
        case CM_HERO_REQ_TRAINING: return CM_HeroReqTraining::create();
        case CM_HERO_QUERY_RECYCLE: return CM_HeroQueryRecycle::create();
        case CM_HERO_REQ_RECYCLE: return CM_HeroReqRecycle::create();
        case CM_HEROCARD_CHGSTATUS: return CM_HeroCardChangeStatus::create();

        // Hud.h
        case CM_TRAN_COMMIT: return CM_TranCommit::create();

        // Item.h
        case CM_USEITEM: return CM_UseItem::create();
        case CM_DROPITEM: return CM_DropItem::create();
        case CM_TAKEON:
        case CM_TAKEOFF: return CM_EquipChange::create();
        case CM_SPLIT_ITEM: return CM_SplitItem::create();
        case CM_OVERLAP_ITEM: return CM_OverlapItem::create();
        // Both ids create the same class, so a field that only one of them needs becomes part of
        // the other's body as well.
        case CM_STORAGEITEM_ADD:
        case CM_STORAGEITEM_DEL: return CM_StorageItemOper::create();
        case CM_REQ_ITEMINFO: return CM_ReqItemInfo::create();
        case CM_REQ_DECOMPOSEITEM: return CM_ReqDecomposeItem::create();
        // These three ids and the two CM_REQ_WORLDSTORE ones below share this class, so changing
        // its fields alters five requests.
        case CM_REQ_GUILDSTORE_PUT:
        case CM_REQ_GUILDSTORE_DRAW:
        case CM_REQ_GUILDSTORE_DESTROY: return CM_GuildStoreItems::create();
        case CM_TAKE_CENTER_PRIZE: return CM_GroupItemOper::create();

        // Login.h
        case CM_REQ_SERVERLIST: return CM_ReqServerList::create();
        case CM_SELECT_SERVER: return CM_SelectServer::create();
        case CM_CLOSE_WINDOW: return CM_CloseWindow::create();
        case CM_GAME_CONNECT: return CM_GameConnect::create();
        case CM_LOGIN: return CM_Login::create();
        case CM_DB_CREATECHR: return CM_CreateChar::create();
        case CM_DB_DELETECHR: return CM_DeleteChar::create();
        case CM_SELECTCHR: return CM_SelectChar::create();

        // Social.h
        case CM_SAY: return CM_Say::create();
        case CM_FRIEND_OP: return CM_FriendOp::create();
        case CM_PLAYER_EQUIP_BYNAME: return CM_PlayerEquipCheckByName::create();

        // Ranking.h
        case CM_RANKING_QUERY: return CM_RankingQuery::create();

        // Status.h
        case CM_TITLE_CURRENT: return CM_TitleSwitch::create();

        // Store.h
        case CM_RECHARGE_VERIFY: return CM_RechargeVerify::create();

        // Skill.h
        case CM_SWITCHCHANGED: return MagicSwitch::create();
        case CM_SHORTCUT_UPDATE: return ShortCutList::create();
        case CM_REQ_ADDSKILLEXP: return CM_ReqAddSkillExp::create();

        // Trading.h
        case CM_QUERY_OWN_TRADING: return CM_QueryOwnTrading::create();
        case CM_SUBMIT_TRADING: return CM_SubmitTrading::create();
        case CM_ACCEPT_TRADING: return CM_AcceptTrading::create();
        case CM_CANCEL_TRADING: return CM_CancelTrading::create();
        case CM_FETCH_TRADING: return CM_FetchTrading::create();
        case CM_SEARCH_TRADING: return CM_SearchTrading::create();
        case CM_REFUSE_TRADING: return CM_RefuseTrading::create();
        case CM_REQ_WORLDSTORE_PUT:
        case CM_REQ_WORLDSTORE_DRAW: return CM_GuildStoreItems::create();

        // Task.h
        case CM_TASK_CLICK: return CM_TaskClick::create();

        // Wing.h
        case CM_REQ_STRENGTHWING: return CM_ReqStrengthWing::create();

        // Forging.h
        case CM_REQ_ADDLUCKPROP:
        // The two requests share a class, but their answers do not: SM_ACK_ADDLUCKPROP and
        // SM_ACK_ADDLUCK each have one of their own.
        case CM_REQ_ADDLUCK: return CM_ReqAddLuck::create();
        case CM_REQ_STRENGTHEQUIP: return CM_ReqStrengthEquip::create();

        // World.h
        case CM_WALK: return CM_Walk::create();
        // A hit and a spell share a class here, and so do SM_HIT and SM_SPELL in the other table.
        case CM_HIT:
        case CM_SPELL: return CM_Attack::create();
        case CM_SWITCHATTACKMODE: return CM_SwitchAttackMode::create();
        case CM_CLICKNPC: return CM_ClickNpc::create();
        case CM_MAPPATH: return CM_MapPath::create();

        // Meridian.h
        case CM_REQ_JINGMAIINFO: return CM_ReqJingMaiInfo::create();
        case CM_REQ_UPGRADE_JINGMAI: return CM_ReqUpgradeJingMai::create();

        // JsonFunction.h
        case CM_REQ_JSONFUNCTION: return CM_ReqJsonFunction::create();

        // Reached by ids that have no row and by numbers that are no member at all; the first give
        // a plain `Message`, the second null, which a caller has to check for before use.
        default: return withoutBody(id);
    }
}

// Works as the overload for `ClientMsgID`, but over a separate enumeration, so the same number may
// stand for different classes in the two directions. The type of the argument alone picks the
// table, and a number cast to the wrong enumeration would be taken for the wrong message.
Ref<Message> createMessage(ServerMsgID id) {
    using enum ServerMsgID;
    switch (id) {
        // Group.h
        case SM_GROUPMEMBER: return SM_GroupMember::create();
        case SM_ADDGROUPMEMBER: return SM_AddGroupMember::create();
        case SM_DELGROUPMEMBER: return SM_DelGroupMember::create();
        case SM_GROUP_MEMBER_STATUS: return SM_GroupMemberStatus::create();
        case SM_ACK_AROUNDGROUPINFO: return SM_AckAroundGroupInfo::create();

        // Guild.h
        case SM_GUILD_OP_RESULT: return SM_GuildOpResult::create();
        case SM_PLAYER_GUILD_INFO: return SM_PlayerGuildInfo::create();

        // Hero.h
        case SM_HERO_MAGICADD: return SM_HeroMagicAdd::create();
        case SM_HERO_MAGICDEL:
        case SM_HERO_MAGICSTATUS: return SM_HeroMagicStatus::create();
        case SM_HERO_MAGICLIST: return SM_HeroMagicList::create();
        case SM_HERO_ABILITY: return SM_HeroAbility::create();
        // Here update and change share a class, unlike SM_ITEM_UPDATE, which creates an
        // `ItemInfo`, and SM_ITEM_CHANGE, which has a class of its own.
        case SM_HERO_ITEM_UPDATE:
        case SM_HERO_ITEM_CHANGE: return SM_HeroItemChange::create();
        case SM_HERO_EQUIP_LIST: return SM_HeroEquipList::create();
        case SM_HERO_EQUIP_ADD: return SM_HeroEquipAdd::create();
        case SM_HERO_EQUIP_DEL: return SM_HeroEquipDel::create();
        case SM_HERO_ACK_ADDSKILLEXP: return SM_HeroAckAddSkillExp::create();
        case SM_HERO_ACK_UPGRADE: return SM_HeroAckUpgrade::create();
        case SM_HERO_UPDATE_TRAININGINFO: return SM_HeroTrainingInfo::create();
        case SM_HERO_QUERY_RECYCLE: return SM_HeroQueryRecycle::create();
        case SM_HEROCARDS_INFO: return SM_HeroCardsInfo::create();
        case SM_HEROCARD_UPDATE: return HeroCardInfo::create();

        // Hud.h
        case SM_MOBILE_CLIENT_TIP: return SM_MobileClientTip::create();
        case SM_SHOW_EXTBUTTON: return SM_ShowExtButton::create();
        case SM_UIEFFECT: return SM_UIEffect::create();
        case SM_CLIENT_CONFIG: return SM_ClientConfig::create();
        case SM_ADD_TRAN: return SM_AddTran::create();
        case SM_DEL_TRAN: return SM_DelTran::create();

        // Item.h
        case SM_BAGITEM_LIST:
        // Five containers share one class for their lists, and the groups for adding and deleting
        // below repeat the same five. A new container needs a label in all three; in a group that
        // lacks it, its id would fall to the default and lose its fields.
        case SM_STORAGEITEM_LIST:
        case SM_CENTER_PRIZE_LIST:
        case SM_GUILDSTORE_LIST:
        case SM_WORLDSTORE_LIST: return SM_ItemList::create();
        case SM_BAGITEM_ADD:
        case SM_STORAGEITEM_ADD:
        case SM_CENTER_PRIZE_ADD:
        case SM_GUILDSTORE_ADD:
        case SM_WORLDSTORE_ADD: return SM_ItemAdd::create();
        case SM_BAGITEM_DEL:
        case SM_STORAGEITEM_DEL:
        case SM_CENTER_PRIZE_DEL:
        case SM_GUILDSTORE_DEL:
        case SM_WORLDSTORE_DEL: return SM_ItemDel::create();
        // `ItemInfo` is the body itself here and also what `ItemTable` builds, so a field added to
        // it changes both the wire form and the keys that data/items.json may use.
        case SM_ITEM_UPDATE:
        case SM_RESP_ITEMINFO: return ItemInfo::create();
        case SM_ITEM_CHANGE: return SM_ItemChange::create();
        case SM_EQUIP_LIST: return EquipList::create();
        case SM_EQUIP_ADD: return EquipInfo::create();
        case SM_EQUIP_DEL: return SM_EquipDel::create();

        // Login.h
        case SM_ACK_SERVERLIST: return SM_AckServerList::create();
        case SM_OPENWINDOW: return SM_OpenWindow::create();
        case SM_SELECT_AREA: return SM_SelectArea::create();
        case SM_LOGIN_ACK: return SM_LoginAck::create();
        case SM_DB_QUERYCHR_ACK: return SM_QueryCharAck::create();

        // Meridian.h
        case SM_ACK_JINGMAIINFO:
        case SM_ACK_UPGRADE_JINGMAI: return SM_JingMaiInfo::create();

        // Player.h
        case SM_ENTERGAME: return SM_EnterGame::create();
        case SM_INTVALUE_CHANGED: return SM_IntValueChanged::create();
        case SM_STRVALUE_CHANGED: return SM_StrValueChanged::create();
        case SM_ADD_EXP: return SM_AddExp::create();
        case SM_PLAYER_ABILITY: return SM_PlayerAbility::create();
        case SM_HPCHANGED: return SM_HPChanged::create();
        case SM_HPMPCHANGED: return SM_HPMPChanged::create();

        // Ranking.h
        case SM_RANKING_QUERY: return SM_RankingQuery::create();
        case SM_RANKING_QUERY_SELF: return SM_RankingQuerySelf::create();

        // Social.h
        case SM_TEXTMESSAGE: return SM_TextMessage::create();
        case SM_FRIEND_OP_RESULT: return SM_FriendOpResult::create();
        case SM_PLAYER_EQUIP_CHECK: return SM_PlayerEquipCheck::create();

        // Status.h
        case SM_TITLE_LIST: return SM_TitleList::create();
        case SM_TITLE_ADD: return SM_TitleAdd::create();
        case SM_TITLE_DEL: return SM_TitleDel::create();
        case SM_UPDATE_BUF: return SM_UpdateBuf::create();
        case SM_DEL_BUF: return SM_DelBuf::create();

        // Store.h
        case SM_STORE_DATA: return SM_StoreData::create();
        case SM_RECHARGE_VERIFY_RSP: return SM_RechargeVerifyRsp::create();

        // Skill.h
        case SM_MAGICLIST: return SM_MagicList::create();
        case SM_MAGICADD:
        // Takes the class of SM_MAGICADD, and not that of SM_INTVALUE_CHANGED as the name might
        // suggest.
        case SM_MAGIC_INTVALUE_CHANGED: return MagicInfo::create();
        case SM_MAGICSTATUS: return MagicSwitch::create();
        case SM_SHORTCUT: return ShortCutList::create();
        case SM_ACK_ADDSKILLEXP: return SM_AckAddSkillExp::create();
        case SM_ANGER_UPDATE: return SM_AngerUpdate::create();

        // Trading.h
        case SM_ACK_QUERY_OWN_TRADING: return SM_AckQueryOwnTrading::create();
        case SM_ACK_SUBMIT_TRADING: return SM_AckSubmitTrading::create();
        // Accepting, cancelling, fetching and refusing share one answer; the other four trading
        // answers have classes of their own.
        case SM_ACK_ACCEPT_TRADING:
        case SM_ACK_CANCEL_TRADING:
        case SM_ACK_FETCH_TRADING:
        case SM_ACK_REFUSE_TRADING: return SM_AckTrading::create();
        case SM_ACK_SEARCH_TRADING: return SM_AckSearchTrading::create();
        case SM_ACK_UPDATE_TRADING: return SM_AckUpdateTrading::create();

        // Task.h
        case SM_TASK_DATA: return TaskData::create();
        case SM_TASK_PARAM: return SM_TaskParam::create();

        // Wing.h
        case SM_ACK_STRENGTHWING: return SM_AckStrengthWing::create();

        // Forging.h
        case SM_ACK_ADDLUCKPROP: return SM_AckAddLuckProp::create();
        case SM_ACK_ADDLUCK: return SM_AckAddLuck::create();
        case SM_ACK_STRENGTHEQUIP: return SM_AckStrengthEquip::create();

        // World.h
        case SM_MAPINFO: return SM_MapInfo::create();
        case SM_APPEAR: return SM_Appear::create();
        case SM_DISAPPEAR: return SM_Disappear::create();
        case SM_GROUNDITEM_APPEAR: return SM_GroundItemAppear::create();
        case SM_GROUNDITEM_DISAPPEAR: return SM_GroundItemDisappear::create();
        case SM_DIE: return SM_Die::create();
        case SM_RELIVE: return SM_Relive::create();
        case SM_WALK:
        // SM_ACTFAIL creates the class of a walk as well, so code that goes by the class alone
        // cannot tell the two apart.
        case SM_ACTFAIL: return SM_Walk::create();
        case SM_HIT:
        case SM_SPELL: return SM_Attack::create();
        case SM_MAPPATH: return SM_MapPath::create();

        // JsonFunction.h
        case SM_ACK_JSONFUNCTION:
        case SM_LG_JSONFUNCTION: return SM_AckJsonFunction::create();

        // Link events are tested first because they are members of `ServerMsgID`: `withoutBody`
        // would find them declared and give a plain `Message` for something that never travels.
        default: return isLinkEvent(id) ? nullptr : withoutBody(id);
    }
}

}  // namespace protocol
