#pragma once

#include <compare>
#include <string>

#include "protocol/ModuleID.h"
#include "protocol/NetMsgID.h"

namespace sandbox {

/// What rules and handlers react to: a typed message, a JSON function or a named event.
class Trigger {
public:
    Trigger(ClientMsgID message) : message_(message) {}
    Trigger(ModuleFunction function) : message_(ClientMsgID::CM_REQ_JSONFUNCTION), function_(function) {}
    /// Reads "CM_SAY", "MODULE_ID_SIGN Get_Reward" or "@levelUp". Throws on an unknown name.
    static Trigger parse(std::string_view text);

    /// The text that `parse` reads.
    std::string name() const;
    bool isEvent() const { return !event_.empty(); }

    auto operator<=>(const Trigger&) const = default;

private:
    Trigger() = default;

    ClientMsgID message_{};
    ModuleFunction function_{};
    std::string event_;
};

/// The events that pass between handlers and scenario files; sandbox/README.md says what each carries.
namespace events {
inline constexpr std::string_view kOutfit = "@outfit";
inline constexpr std::string_view kCreate = "@create";
inline constexpr std::string_view kEnter = "@enter";
inline constexpr std::string_view kLevelUp = "@levelUp";
inline constexpr std::string_view kKill = "@kill";
inline constexpr std::string_view kLastKill = "@lastKill";
inline constexpr std::string_view kTaskDone = "@taskDone";
inline constexpr std::string_view kRecharged = "@recharged";
inline constexpr std::string_view kLeftMap = "@leftMap";
inline constexpr std::string_view kItemUsed = "@itemUsed";
/// Every rule that applies hears these, and not only the first.
inline constexpr std::string_view kBroadcast[] = {kOutfit, kCreate,   kEnter,    kLevelUp,   kItemUsed,
                                                  kKill,   kLastKill, kTaskDone, kRecharged, kLeftMap};

/// The first rule that applies delivers a paid order's offer; without one the product's ingots are given.
inline constexpr std::string_view kOrder = "@order";

inline constexpr std::string_view kSendStore = "@sendStore";
inline constexpr std::string_view kTeleport = "@teleport";
inline constexpr std::string_view kEnterInstance = "@enterInstance";
inline constexpr std::string_view kLeaveInstance = "@leaveInstance";
inline constexpr std::string_view kMail = "@mail";
inline constexpr std::string_view kGiveHero = "@giveHero";
inline constexpr std::string_view kAskFriend = "@askFriend";
/// Handlers answer these, so a rule may run them although no file has a rule for them.
inline constexpr std::string_view kHandled[] = {kSendStore, kTeleport, kEnterInstance, kLeaveInstance,
                                                kMail,      kGiveHero, kAskFriend};
}  // namespace events

}  // namespace sandbox
