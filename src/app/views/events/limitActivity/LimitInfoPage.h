#pragma once

#include <span>

#include "app/views/stage/View.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

/// Where an information page's go button leads.
enum class InfoGo {
    None,
    BossPark,
    Treasure,
    TreasureIfOpen,
    MysteryShop,
    Title,
    SealedDomain,
    Send,
    Store,
    BuyHero
};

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
    /// Whether its request names the tab's `Param`, so that only the page of that `Param` takes the reply.
    bool paramInRequest = false;
    /// The reply's fields for the three texts; null hides the text.
    const char* desc = "ActivityDesc";
    const char* time = "TimeDesc";
    const char* rule = "ActivityRule";
    float fontSize = 18;
    /// Whether it shows the reply's two tips.
    bool tips = false;
    InfoGo go = InfoGo::None;
    /// What `InfoGo::Send` sends.
    FuncID goFunction = 0;
    /// Whether the go button works before the reply has come.
    bool armed = false;
    /// Whether a second button shows the reply's `ShowItemID`.
    bool showsItem = false;
};

/// The kind of a tab, or null.
const LimitInfoKind* limitInfoKindOf(ModuleID module, int param);
/// Whether a reply of the kind's module and request, naming that `Param`, is the kind's.
bool takesReply(const LimitInfoKind& kind, ModuleID module, FuncID function, const Json& reply);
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
    /// Fills the texts and gives the room that they leave to the banner.
    void fitTexts(const Json& info);
    void go();

    const LimitInfoKind& kind_;
    Json tab_;
    int titleID_ = 0;
    int showItemID_ = 0;
    /// The hero's price, and whether it is for sale.
    int64_t heroPrice_ = 0;
    bool heroOnSale_ = false;
    bool shown_ = false;
};
