#pragma once

#include "app/Features.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"

/// A red dot that a button shows. Without a test it follows the server's count, or another button's test.
struct RedDot {
    RedDot(PanelID dotPanel, Callback<bool()> dotTest = {}) : panel(dotPanel), test(std::move(dotTest)) {}
    /// With the test that an area has registered under that name.
    RedDot(PanelID dotPanel, const char* feature);

    PanelID panel;
    Callback<bool()> test;
};

/// A name under which a guide finds a button. The tag "common" serves every guide.
struct GuideName {
    std::string_view tag;
    std::string_view name = "hitBtn";
};

/// A child of a button that the server pops up for a while. A tap on it opens its own page of the screen.
struct OfferBubble {
    std::string_view name;
    PanelID opens;
    PanelRequest request = {};
};

/// One row of a button group's table.
struct HudButton {
    std::string_view name;
    /// Absent for a button whose tap has a rule of its own.
    std::optional<PanelID> opens = {};
    std::vector<RedDot> redDots = {};
    /// The button shows while any of them is open, and always when there are none.
    std::vector<Module_Switch_ID> switches = {};
    std::vector<GuideName> guides = {};
    std::optional<OfferBubble> bubble = {};
    /// What a review build reports of a tap.
    std::string_view trace = {};
};

/// Moves the node "panel" of a group's layout into its slot.
Node& addButtonGroup(Node& slot, std::string_view layout);
void registerRedDots(Node& button, const std::vector<RedDot>& redDots);
/// `repack` replaces the packing of a button's row when a switch shows or hides it.
void wireButtons(const Node& group, const std::vector<HudButton>& rows, const Callback<>& repack = {});
/// Shows or hides a button, and closes up its row.
void showInRow(Node& button, bool shown);

/// Moves a bubble of the `mainUIView/bubble` layout, or any with a child "tail", to room beside what it
/// speaks for, with its tail at that; it stays where it is when no side has room. Gives whether it found
/// room.
bool pointBubble(Node& bubble, const Node& speaksFor);
/// Points a bubble at the button that holds it, fades it in, holds it and hides it again.
void popBubble(Node& bubble);
void hideBubble(Node& bubble);
