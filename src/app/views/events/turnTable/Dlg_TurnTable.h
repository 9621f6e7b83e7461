#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class Model_TurnTable;
class SM_IntValueChanged;
class WheelRing;
class Widget_ResPlusList;

/// The lucky wheel: twelve prizes round a highlight that stops on the one that the server drew. A spin is
/// paid by the free spin that a countdown brings back, by lucky coins or by ingots, maybe at a discount; it
/// can run once, again and again on its own, or without its animation. Each prize is shown and then
/// claimed; leaving while a spin is under way claims it too.
class Dlg_TurnTable : public Window {
public:
    /// What the wheel is doing. There is no state 3.
    enum Status { Idle = 0, Once = 1, Auto = 2, AutoStopping = 4 };
    static constexpr const char* kSkipKey = "turnTable_skipAni";

    Dlg_TurnTable();

    /// Opens the one dialog, unless it is open. It has a single page, so the tab makes no difference.
    static void openWindows(int tabIndex = 1);

    void onRefresh_baseInfo(const Json& info);
    void onRefresh_freeInfo(const Json& info);
    void onRefresh_startTurn();
    void onRefresh_endTurn(const Json& reply);

    int status() const { return status_; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    void setupControls();
    void onOnceClicked();
    void onAutoClicked();
    void onSkipTapped();
    void refresh_reward();
    void refresh_drawlist();
    void refreshCost();
    void runFreeCountdown(int64_t seconds);
    void postMsg_startTurn();
    void onUpdate_gain();
    void claim();
    void setAutoCaption(bool running);
    void intValueChanged(const SM_IntValueChanged& change);

    Ref<Model_TurnTable> model_;
    Ref<WheelRing> ring_;
    Weak<Widget_ResPlusList> coins_;
    Handle redrawTimer_;
    /// The claim after a prize shows, or the next start of an auto spin.
    Handle claimTimer_;
    int status_ = Idle;
    bool isSkipAni_ = false;
    bool isAutoTurnByYB_ = false;
    bool hasDelayRefresh_ = false;
    /// The slots of the list last drawn; the ring's own until then.
    Json drawn_;
    /// The entries of the last prize list drawn or spun.
    int slots_ = 12;
};
