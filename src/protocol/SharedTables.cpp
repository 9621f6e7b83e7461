/*
 * Builds one constant array of name tables from a list of types and hands it out as a span. The
 * search by table name in Names.cpp goes through this list, so a type left out of it is not found
 * that way, although the typed valueOf and nameOf still work for it.
 */
#include <array>

#include "protocol/ActivityEnums.h"
#include "protocol/EquipPos.h"
#include "protocol/FrameID.h"
#include "protocol/ItemEnums.h"
#include "protocol/ItemID.h"
#include "protocol/LocalMsgID.h"
#include "protocol/LoginEnums.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/NetMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/PlayerEnums.h"
#include "protocol/Registry.h"
#include "protocol/SocialEnums.h"
#include "protocol/UiEnums.h"

namespace protocol {
namespace {

// The array's length follows from the number of types, and its order from their order.
template <class... Tables>
constexpr std::array<NameTable, sizeof...(Tables)> namesOf() {
    // The empty value only selects the right overload of nameTable, which ignores it. It need not
    // be a member: ButtonID has none with the value 0.
    return {nameTable(Tables{})...};
}

// Table names are compared exactly, so BtnState and Btn_State are separate entries.
constexpr std::array kSharedTables = namesOf<
    ClientMsgID, ServerMsgID, LocalMsgID, ModuleID, EquipPos, PetEquipPos, TItemRace, CtrlFlag, AllTAbility,
    STORAGE_TYPE, STORAGE_OP, ShopPageType, ItemTypeFlag, ItemComposeType, AckCode, EQUIP_QUICK_INHERIT_TYPE,
    CommonItemID, EquipNeedItemID, GIFT_CONST, Job, Sex, AttackMode, IntValueType, StrValueChangeType,
    MagicTag, MagicKind, AngerStatus, TaskType, TaskState, HeroCardStatus, HeroMode, HeroTrainOpCode,
    AuthType, LoginType, UserAccountType, DeviceType, AreaServerTag, PayType, ClientKind, TextMessageType,
    FriendOpCode, REDBAG_TYPE, GuildOpCode, GuildOpResCode, GuildOpLimitCode, MemberTitleID, GuildTitleName,
    GuildIsApply, GUILD_FARM_FIELD_STATUS, GUILD_PROMISEFIGHT_DEFINE, BtnState, Btn_State,
    FifteenDaysBtnStates, RandomBossState, ACTIVITY_TYPE, GOLD_TYPE, YBFIGHTING_EXCHANGE_TYPE,
    KUAFU_RANK_TYPE, DRAW_TYPE, ACCOUNT_TYPE, New_Activity_Manager_Free_ActivityID, RankType, BossType,
    TipsType, ClientWindowType, ClientConfigType, TranType, NotifyTag, ButtonID, ButtonStatus,
    MainUIView_RewardTag, ConstBtnId, UI_Effect_FunctionID, UI_fullScreenEffect_FunctionID, UI_VISIBLE_ID,
    ELocalSettingType, GameScene_UI_Config, PanelID, HeroFrameID, RelateFrameID, ActivityFrameID,
    ALLBOSSFRAMEID, ComposePageType, RoleInfoPageType, ArenaPageType, PageType, Module_Switch_ID>();

}  // namespace

// The span refers to the constant array without copying it and stays valid for the whole run.
std::span<const NameTable> sharedTables() {
    return kSharedTables;
}

}  // namespace protocol
