#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/Features.h"

class ForcedGuide;
class GuideView;

/// What a forced guide does after a frame: await a tap on the target, go on, or run the step again.
enum class StepResult { Tap, Next, Wait };

/// Gives nothing when its check skips it. GuideOperations.h makes them.
using GuideOperation = Callback<std::optional<StepResult>(ForcedGuide&)>;
using GuideStep = std::vector<GuideOperation>;

/// How a quick guide readies the HUD, so that its target can be seen. They act in this order.
enum GuidePrepare : unsigned {
    Group = 1,     // bring the cleared screen's buttons back
    OpenMenu = 2,  // the main menu
    FoldMenu = 4,
    Front = 8,  // turn the upper group to the target's page
    Show = 16,  // the target itself
    Pack = 32,  // the main menu's rows
};

/// What a tap on the hinted button does.
struct HintAction {
    std::optional<PanelID> openPanelID;
    std::optional<int> openFrameID;
    std::optional<int> openExtParam;
    /// In place of a panel: runs the button's guide handler, and hints at this entry of the menu that it
    /// opens.
    std::string_view menuEntry;
};

/// Says that a module is unlocked.
struct UnlockBanner {
    std::string_view name;
    std::string_view icon;
    HintAction tap;
};

struct GuideRecord {
    bool isForce() const { return steps != nullptr; }

    int id;
    std::string_view tag;
    /// Quick guides: each part is optional.
    unsigned prepares = 0;
    std::string_view target;
    std::optional<UnlockBanner> banner;
    void (*action)(GuideView& view, const GuideRecord& record) = nullptr;
    /// The script of a forced guide.
    std::vector<GuideStep> (*steps)() = nullptr;
};

/// All guides, in the order of their identifiers, which count from 1.
std::vector<GuideRecord> Action_guide();
