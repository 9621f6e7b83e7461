#pragma once

#include <span>

#include "app/views/stage/View.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

/// Where an information page's go button leads.
enum class InfoGo { None, BossPark, Treasure, TreasureIfOpen, MysteryShop, Title, SealedDomain };

/// One kind of information page of the limited-activity frame: an event whose play lies elsewhere.
struct LimitInfoKind {
    const char* name;
    ModuleID module;
    /// The tab's `Param` that it takes, and that its reply echoes; 0 for any.
    int param = 0;
    /// Its request and its reply; 0 for a page filled from its tab alone.
    FuncID request = 1;
    /// Asked again at each choice, or only when the page is made.
    bool everyChoice = true;
    bool description = true;
    InfoGo go = InfoGo::None;
};

/// The kind of a tab, or null.
const LimitInfoKind* limitInfoKindOf(ModuleID module, int param);
std::span<const LimitInfoKind> limitInfoKinds();

/// Shows an event's description, time and rules as the server words them, with the button that leads to it.
class LimitInfoPage : public View {
public:
    /// `tab` is the frame's record of the tab.
    LimitInfoPage(const LimitInfoKind& kind, const Json& tab) : kind_(kind), tab_(tab) {}

    const LimitInfoKind& kind() const { return kind_; }
    /// Draws the module's information reply; a page filled from its tab draws that at once.
    void show(const Json& info);

protected:
    void onEnter() override;

private:
    void go();

    const LimitInfoKind& kind_;
    Json tab_;
    int titleID_ = 0;
};
