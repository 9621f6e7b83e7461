#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/Geometry.h"

class Label;
class Model_SNS_Team;

/// How a team list colours and wires a name: the player's own, the captain's in a member's view, a player or
/// team that was tapped already or not yet, and a guild that can be asked to join.
struct TeamRow {
    static constexpr Color player_titleColor_my{228, 52, 182};
    static constexpr Color player_titleColor_leader{233, 168, 31};
    static constexpr Color player_titleColor_unvisit{68, 215, 57};
    static constexpr Color player_titleColor_visit{55, 161, 199};
    static constexpr Color team_titleColor_unvisit{68, 215, 57};
    static constexpr Color team_titleColor_visit{253, 248, 192};
    static constexpr Color gang_titleColor{108, 175, 250};

    /// A handler of the team model for a tapped name.
    using Touch = void (Model_SNS_Team::*)(const std::string& name, const Rect& box);

    static Color playerColor(const std::string& name);
    static Color teamColor(const std::string& leader);
    /// Shows `text` in `color`; a tap passes `subject` to the handler.
    static void showName(Label& label, const std::string& text, Color color, const std::string& subject,
                         Touch touch);
    /// A guild other than the player's own can be tapped.
    static void showGang(Label& label, const std::string& gang);
};

/// `info_no_in_team`, `info_no_player` and `info_no_team`.
struct sns_team {
    static void info_no_in_team(Label& label);
    static constexpr const char* info_no_player = "附近好像没有可以组队的玩家哦，请稍候再试。";
    static constexpr const char* info_no_team = "附近好像没有可加入的队伍哦，请稍候再试。";
};
