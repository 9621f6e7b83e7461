#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/stage/View.h"
#include "base/Signal.h"

struct FloatTipOptions {
    /// The corner of the bubble that points at the anchor.
    enum class Arrow { RightTop = 1, LeftTop, LeftBottom, RightBottom };
    Arrow arrowPos = Arrow::RightBottom;
    double delayTime = 0;
    /// 0 keeps the tip until it is removed.
    double showTime = 0;
};

/// The hooks through which screens meet the tutorial, and the registry behind them. The guide area derives
/// the view that runs guides; without one, every hook does nothing. Tags may carry the prefix "guide_".
class View_Guide : public View {
public:
    /// Null outside the game.
    static View_Guide* getInstance();

    /// Whether a forced guide runs.
    static bool isGuide();
    /// False only while a forced guide runs whose tag is not among `tags`.
    static bool canOpenGamePanel(const std::vector<std::string>& tags);

    /// Names a widget that a guide's step points at. A finished guide takes no more widgets.
    static void registerGuideWidget_click(Node& widget, std::string_view tag, std::string_view name);
    /// With `relayout` the widget's row is packed first.
    static void registerGuideWidget_switch(Node& widget, std::string_view tag, std::string_view name,
                                           bool relayout = false);
    static void registerCommonGuideWidget(Node& widget, std::string_view name);
    /// Without a name, every widget of the tag.
    static void unregisterGuideWidget(std::string_view tag, std::string_view name = {});
    /// Lost unless the forced guide of that tag is running.
    static void postGuideEvent(std::string_view tag, std::string_view event);
    /// Hears every posted event with its tag, whether a guide takes it or not.
    static Signal<std::string_view, std::string_view>& eventPosted();
    static void onEnter_GuideView(std::string_view screen);
    static void onExit_GuideView(std::string_view screen);

    /// Puts the one tap hint on `button`.
    static void bindGuideButton(Node& button);
    static void removeAllbindGuideButton();

    /// Float tips stand beside an anchor that a screen registers under a dotted path such as "mainmenu.hero".
    static void registerGuideFloatPanelEntryByPath(Node& widget, std::string_view path);
    static void unregisterGuideFloatPanelEntryByPath(std::string_view path);
    static void unregisterAllGuideFloatPanelEntry();
    static Ref<Node> getGuideFloatPanelEntryByPath(std::string_view path);
    static void addGuideFloatPanelByPath(std::string_view path, std::string_view text,
                                         FloatTipOptions options = {});
    static void addGuideFloatPanel(Node& anchor, std::string_view path, std::string_view text,
                                   FloatTipOptions options = {});
    static void removeGuideFloatPanelByPath(std::string_view prefix);
    static bool isShowGuideFloatPanelByPath(std::string_view prefix);

    /// Lets `row` pack itself by `relayoutCallBack` instead of by the module switches' rule.
    static void setRelayoutCallBack(Node& row, Callback<> relayoutCallBack);
    static void relayoutWidgetByWidget(Node& row);

    /// What a guide may run in place of a tap on `button`. It gives the floating menu that it opened, if any.
    static void setGuideClickHandler(Node& button, Callback<Ref<Node>()> guide_click_handler);
    /// Runs the button's handler. Null when it has none, or that opened no menu.
    static Ref<Node> runGuideClickHandler(const Node& button);

    /// The widget of the guide `tag` (the running one when empty), or else the common one of that name.
    Ref<Node> getGuideWidget(std::string_view name, std::string_view tag = {}) const;
    Ref<Node> getGuideHitWidget(std::string_view tag, std::string_view name) const;
    /// True once for each time that the event was marked.
    bool checkEvent(std::string_view event);
    /// Whether the HUD is the only open screen.
    bool isInMainView() const { return viewList_.size() == 1; }

protected:
    void onEnter() override;
    void dropGuideEvents() { guideEvent_.clear(); }

    /// Empty when no forced guide runs.
    virtual std::string_view runningTag() const = 0;
    virtual bool isFinished(std::string_view tag) const = 0;
    virtual void showTapHint(Node& button) = 0;
    virtual void removeTapHints() = 0;
    virtual void showFloatTip(Node& anchor, std::string_view path, std::string_view text,
                              FloatTipOptions options) = 0;
    virtual void removeFloatTips(std::string_view prefix) = 0;
    virtual bool hasFloatTip(std::string_view prefix) const = 0;

private:
    using Widgets = std::map<std::string, Weak<Node>, std::less<>>;
    /// The view, unless guides are switched off.
    static View_Guide* accepting();

    std::map<std::string, Widgets, std::less<>> guideWidget_;
    Widgets floatAnchors_;
    std::vector<std::pair<Weak<Node>, Callback<>>> relayoutCallBacks_;
    std::vector<std::pair<Weak<Node>, Callback<Ref<Node>()>>> clickHandlers_;
    std::vector<std::string> viewList_;
    std::set<std::string> guideEvent_;
};
