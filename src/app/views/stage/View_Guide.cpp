/*
 * Keeps the registries through which a running guide finds widgets, learns of events and places
 * its hints. Screens call the static methods, which look up the view in the scene and skip what
 * needs it when there is none. Feeding the guide with widgets, events and screens also requires
 * the guide setting. Widgets are not kept alive by being registered, so a lookup can come back
 * empty after a screen has closed.
 */
#include "app/views/stage/View_Guide.h"

#include <algorithm>

#include "app/Config.h"
#include "app/Features.h"
#include "app/models/Model_ModuleSwitch.h"
#include "base/Log.h"
#include "base/Runtime.h"

namespace {

constexpr std::string_view kCommonTag = "common";

// Both "guide_bag" and "bag" give "bag". The prefix alone gives an empty name, which registration
// refuses.
std::string bareTag(std::string_view tag) {
    constexpr std::string_view kPrefix = "guide_";
    return std::string(tag.starts_with(kPrefix) ? tag.substr(kPrefix.size()) : tag);
}

// Kept outside the view, so listeners can connect and hear events while no guide view exists.
struct GuideEvents : Object {
    Signal<std::string_view, std::string_view> posted;
};

}  // namespace

View_Guide* View_Guide::getInstance() {
    View_Guide* view = Features::getInstance().find<View_Guide>();
    // A view that was provided earlier but has left the scene counts as absent.
    return view && view->isRunning() ? view : nullptr;
}

// The stricter gate, for calls that feed the guide; the float panel, relayout and click handler
// calls use getInstance() alone.
View_Guide* View_Guide::accepting() {
    return Config::getInstance().GAME_HAS_GUIDE ? getInstance() : nullptr;
}

void View_Guide::onEnter() {
    Features::getInstance().provide<View_Guide>(*this);
}

bool View_Guide::isGuide() {
    const View_Guide* view = getInstance();
    return view && !view->runningTag().empty();
}

bool View_Guide::canOpenGamePanel(const std::vector<std::string>& tags) {
    // Without a running guide, or without tags, the panel opens freely. While "bag" runs,
    // {"guide_bag", "shop"} passes and {"shop"} does not: one match is enough.
    if (!isGuide() || tags.empty()) return true;
    return std::ranges::any_of(
        tags, [](const std::string& tag) { return bareTag(tag) == getInstance()->runningTag(); });
}

void View_Guide::registerGuideWidget_click(Node& widget, std::string_view tag, std::string_view name) {
    View_Guide* view = accepting();
    const std::string guide = bareTag(tag);
    if (!view || guide.empty() || name.empty()) return;
    // Widgets of a finished guide are not stored, unless that guide is the one running now.
    if (view->isFinished(guide) && guide != view->runningTag()) return;
    // A later widget with the same guide and name takes the place of the earlier one.
    view->guideWidget_[guide][std::string(name)] = widget;
}

void View_Guide::registerGuideWidget_switch(Node& widget, std::string_view tag, std::string_view name,
                                            bool relayout) {
    // The row to lay out is the widget's parent, so a detached widget skips this. It happens
    // before registration and even if that refuses the widget.
    if (relayout && accepting() && widget.getParent()) relayoutWidgetByWidget(*widget.getParent());
    registerGuideWidget_click(widget, tag, name);
}

void View_Guide::registerCommonGuideWidget(Node& widget, std::string_view name) {
    registerGuideWidget_click(widget, kCommonTag, name);
}

void View_Guide::unregisterGuideWidget(std::string_view tag, std::string_view name) {
    View_Guide* view = accepting();
    if (!view) return;
    // An empty name drops every widget of the guide at once.
    if (name.empty()) {
        view->guideWidget_.erase(bareTag(tag));
    } else {
        view->guideWidget_[bareTag(tag)].erase(std::string(name));
    }
}

Signal<std::string_view, std::string_view>& View_Guide::eventPosted() {
    return appInstance<GuideEvents>().posted;
}

void View_Guide::postGuideEvent(std::string_view tag, std::string_view event) {
    // Listeners get the tag as it was passed, prefix included, and whether or not a guide runs.
    // The guide itself keeps the event only if it belongs to the running tag.
    eventPosted().emit(tag, event);
    View_Guide* view = accepting();
    if (view && isGuide() && bareTag(tag) == view->runningTag()) view->guideEvent_.emplace(event);
}

bool View_Guide::checkEvent(std::string_view event) {
    // Asking uses the event up: after one post the first call returns true and the next returns
    // false.
    return guideEvent_.erase(std::string(event)) > 0;
}

void View_Guide::onEnter_GuideView(std::string_view screen) {
    if (View_Guide* view = accepting(); view && !screen.empty()) view->viewList_.emplace_back(screen);
}

void View_Guide::onExit_GuideView(std::string_view screen) {
    View_Guide* view = accepting();
    if (!view) return;
    std::vector<std::string>& screens = view->viewList_;
    // Searched from the back, so a screen that was entered twice loses its later entry. For {bag,
    // shop, bag}, std::next(topmost).base() points at index 2, the element just found.
    const auto topmost = std::find(screens.rbegin(), screens.rend(), screen);
    if (topmost != screens.rend()) screens.erase(std::next(topmost).base());
}

Ref<Node> View_Guide::getGuideWidget(std::string_view name, std::string_view tag) const {
    // An empty tag means the running guide. A given one is searched as it stands, so it must come
    // without the prefix, as registration stores it. The common widgets are the fallback.
    if (tag.empty()) tag = runningTag();
    if (tag.empty()) return nullptr;
    Ref<Node> widget = getGuideHitWidget(tag, name);
    if (!widget) widget = getGuideHitWidget(kCommonTag, name);
    if (!widget) Log::debug("guide {} has no widget {}", tag, name);
    return widget;
}

Ref<Node> View_Guide::getGuideHitWidget(std::string_view tag, std::string_view name) const {
    const auto widgets = guideWidget_.find(tag);
    if (widgets == guideWidget_.end()) return nullptr;
    const auto widget = widgets->second.find(name);
    // Null as well when the entry is still there but its widget has been destroyed.
    return widget == widgets->second.end() ? nullptr : widget->second.lock();
}

void View_Guide::setRelayoutCallBack(Node& row, Callback<> relayoutCallBack) {
    View_Guide* view = getInstance();
    if (!view) return;
    // Drops entries of destroyed rows along with the older callback of this row, so a row has at
    // most one.
    std::erase_if(view->relayoutCallBacks_,
                  [&](const auto& entry) { return !entry.first || entry.first.is(row); });
    view->relayoutCallBacks_.emplace_back(row, std::move(relayoutCallBack));
}

void View_Guide::relayoutWidgetByWidget(Node& row) {
    if (const View_Guide* view = getInstance()) {
        for (const auto& [owner, relayoutCallBack] : view->relayoutCallBacks_) {
            // A row's own callback takes the place of the standard relayout below, which also
            // serves when there is no guide view.
            if (owner.is(row)) return relayoutCallBack();
        }
    }
    Model_ModuleSwitch::relayoutRow(row);
}

void View_Guide::setGuideClickHandler(Node& button, Callback<Ref<Node>()> guide_click_handler) {
    View_Guide* view = getInstance();
    if (!view) return;
    // The same cleanup as for the relayout callbacks: one handler per button, and none left from
    // destroyed buttons.
    std::erase_if(view->clickHandlers_,
                  [&](const auto& entry) { return !entry.first || entry.first.is(button); });
    view->clickHandlers_.emplace_back(button, std::move(guide_click_handler));
}

Ref<Node> View_Guide::runGuideClickHandler(const Node& button) {
    if (const View_Guide* view = getInstance()) {
        for (const auto& [owner, handler] : view->clickHandlers_) {
            // The caller gets null both when the handler returns it and when the button has no
            // handler.
            if (owner.is(button)) return handler();
        }
    }
    return nullptr;
}

void View_Guide::bindGuideButton(Node& button) {
    if (View_Guide* view = getInstance()) view->showTapHint(button);
}

void View_Guide::removeAllbindGuideButton() {
    if (View_Guide* view = getInstance()) view->removeTapHints();
}

void View_Guide::registerGuideFloatPanelEntryByPath(Node& widget, std::string_view path) {
    if (View_Guide* view = getInstance(); view && !path.empty())
        view->floatAnchors_[std::string(path)] = widget;
}

void View_Guide::unregisterGuideFloatPanelEntryByPath(std::string_view path) {
    if (View_Guide* view = getInstance()) view->floatAnchors_.erase(std::string(path));
}

void View_Guide::unregisterAllGuideFloatPanelEntry() {
    if (View_Guide* view = getInstance()) view->floatAnchors_.clear();
}

Ref<Node> View_Guide::getGuideFloatPanelEntryByPath(std::string_view path) {
    const View_Guide* view = getInstance();
    if (!view) return nullptr;
    const auto anchor = view->floatAnchors_.find(path);
    return anchor == view->floatAnchors_.end() ? nullptr : anchor->second.lock();
}

void View_Guide::addGuideFloatPanelByPath(std::string_view path, std::string_view text,
                                          FloatTipOptions options) {
    if (const Ref<Node> anchor = getGuideFloatPanelEntryByPath(path)) {
        addGuideFloatPanel(*anchor, path, text, options);
    } else {
        // With the anchor gone, a tip still shown for this path is taken down instead of being
        // left without its widget.
        removeGuideFloatPanelByPath(path);
    }
}

void View_Guide::addGuideFloatPanel(Node& anchor, std::string_view path, std::string_view text,
                                    FloatTipOptions options) {
    // Removing first makes a repeated call replace the tip, so new text or options take effect.
    removeGuideFloatPanelByPath(path);
    if (View_Guide* view = getInstance(); view && !path.empty())
        view->showFloatTip(anchor, path, text, options);
}

void View_Guide::removeGuideFloatPanelByPath(std::string_view prefix) {
    if (View_Guide* view = getInstance()) view->removeFloatTips(prefix);
}

bool View_Guide::isShowGuideFloatPanelByPath(std::string_view prefix) {
    const View_Guide* view = getInstance();
    return view && view->hasFloatTip(prefix);
}
