/*
 * Turns the rows of a button table into working buttons: taps, red dots, module switches, guide
 * names and offer bubbles. A group's layout is added first with addButtonGroup, because
 * wireButtons finds each row's button by name inside it. Callers that show or hide a button
 * themselves go through showInRow, so that its neighbours close up. Bubbles are popped and hidden
 * here too, and a tap on a button or on its bubble hides the bubble.
 */
#include "app/views/hud/buttons/HudButton.h"

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/hud/PanelOpening.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/View_Guide.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"

namespace {

constexpr double kBubbleFadeSeconds = 1;
constexpr double kBubbleStaySeconds = 10;
// The bubble is held weakly and may be empty, as it is for a row without one; then the tap hides
// nothing.
void openOnTap(Node& widget, PanelID panel, PanelRequest request, Weak<Node> bubble, std::string_view trace) {
    widget.onClick(Sound::Tab, unowned([panel, request, bubble, trace] {
                       PanelOpening::doAction_gotoView(panel, request);
                       if (const Ref<Node> shown = bubble.lock()) hideBubble(*shown);
                       if (!trace.empty()) PanelOpening::traceAction(trace);
                   }));
}

}  // namespace

// Only the pointer to the name is kept, and it is read at each test, so the name must outlive the
// dot; the tables pass literals.
RedDot::RedDot(PanelID dotPanel, const char* feature)
    : RedDot(dotPanel, unowned([feature] { return Features::getInstance().test(feature); })) {}

Node& addButtonGroup(Node& slot, std::string_view layout) {
    const Ref<Node> file = loadLayout(layout);
    const Ref<Node> group = file->find("panel");
    group->removeFromParent();
    slot.addChild(group);
    slot.doLayout();
    return *group;
}

void registerRedDots(Node& button, const std::vector<RedDot>& redDots) {
    for (const RedDot& dot : redDots)
        HotPoints::getInstance().registerHotPointWidget(dot.panel, button, dot.test);
}

void wireButtons(const Node& group, const std::vector<HudButton>& rows, const Callback<>& repack) {
    for (const HudButton& row : rows) {
        Node& button = group.find(row.name);
        Weak<Node> bubble;
        if (row.bubble) {
            Node& offer = button.find(row.bubble->name);
            bubble = offer;
            openOnTap(offer, row.bubble->opens, row.bubble->request, bubble, {});
        }
        if (row.opens) openOnTap(button, *row.opens, {}, bubble, row.trace);
        registerRedDots(button, row.redDots);
        for (const Module_Switch_ID id : row.switches) {
            Model_ModuleSwitch::registerModuleButton(id, button, true, repack);
        }
        for (const GuideName& guide : row.guides) {
            View_Guide::registerGuideWidget_click(button, guide.tag, guide.name);
        }
        // A row whose buttons follow no switch must be packed too.
        if (!repack) Model_ModuleSwitch::relayoutGroupWidgetsByModuleBtn(button);
    }
}

void showInRow(Node& button, bool shown) {
    button.setVisible(shown);
    Model_ModuleSwitch::relayoutGroupWidgetsByModuleBtn(button);
}

void popBubble(Node& bubble) {
    if (const Node* button = bubble.getParent()) {
        if (MainUIView* hud = MainUIView::getInstance()) {
            hud->makeRoomFor(bubble, *button);
        } else {
            HudLanes::pointBubble(bubble, *button);
        }
    }
    // Ends a showing still in progress, whose closing hide would otherwise cut the new one short.
    // A full showing lasts 1 + 10 + 1 = 12 seconds.
    bubble.stopAllActions();
    // Transparent before visible, so that the fade starts from nothing.
    bubble.setOpacity(0);
    bubble.setVisible(true);
    bubble.runAction(act::sequence({act::fadeIn(kBubbleFadeSeconds), act::delay(kBubbleStaySeconds),
                                    act::fadeOut(kBubbleFadeSeconds), act::hide()}));
}

void hideBubble(Node& bubble) {
    bubble.stopAllActions();
    bubble.setVisible(false);
}
