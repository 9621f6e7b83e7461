#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/Features.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"

/// The kinds of place to which the assistant walks the player.
enum class HelperTarget { monsterInfo, npcInfo, npcInfo1 };

/// Where an item of the growth assistant leads: to a panel, or on a walk.
struct HelperGoto {
    constexpr HelperGoto(PanelID id, std::optional<int> frame = {}, std::optional<Module_Switch_ID> gate = {})
        : panel(id), frameID(frame), onlyWhile(gate) {}
    constexpr HelperGoto(HelperTarget place) : target(place) {}

    /// A panel closes the open windows; a walk leaves them.
    void run() const;

    PanelID panel{};
    std::optional<int> frameID;
    std::optional<Module_Switch_ID> onlyWhile;
    std::optional<HelperTarget> target;
};

struct HelperIcon {
    std::string_view ico;
    /// The item whose quality frames the picture; 0 for no frame.
    int id = 0;
};

/// What opens an item.
struct HelperGate {
    int needlv = 1;
    int openday = 0;
};

/// A recommendation of one to five stars, or in its place the name of a progress pair of `Features`.
struct HelperRating {
    constexpr HelperRating(int stars) : starcount(stars) {}
    constexpr HelperRating(const char* progress) : loadingData(progress) {}

    int starcount = 0;
    std::string_view loadingData;
};

struct HelperItem {
    std::string_view name;
    std::string_view desp;
    HelperIcon icon;
    HelperGate gate;
    HelperRating rating;
    HelperGoto action;
};

struct HelperCategory {
    std::string_view name;
    std::span<const HelperItem> itemlist;
};

/// The content of the growth assistant.
std::span<const HelperCategory> conf_helper();
