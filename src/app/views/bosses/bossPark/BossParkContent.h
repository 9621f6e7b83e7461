#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"
#include "protocol/Message.h"

/// The boss park's screen, as a page of the boss frame or as a panel of its own: the prizes, the rules, the
/// tries left today and the cool-down, and entering, which asks once a day. The server answers an entry by
/// opening the draw wheel, which closes the screen's host.
class BossParkContent : public View {
public:
    enum class Form { Page, Panel };

    /// `closeHost` closes what holds the screen: the boss frame, or the panel.
    BossParkContent(Form form, Callback<> closeHost) : form_(form), closeHost_(std::move(closeHost)) {}

    /// The boss park's red dot.
    static bool hasNew();
    /// Opens the draw wheel on a push, unless one is open; closes it on the push that hides it.
    static void showWheel(const Json& push);
    static void hideWheel();

protected:
    void onEnter() override;

private:
    void onRecv(FuncID function, const Json& reply);
    void showConfig(const Json& config);
    void showTicket(const Json& config);
    void showPrizes(const Json& prizes);
    void showRules(const Json& rules);
    void showChanges(const Json& changes);
    void enter();

    Form form_;
    Callback<> closeHost_;
    int64_t maxTimes_ = 100;
};
