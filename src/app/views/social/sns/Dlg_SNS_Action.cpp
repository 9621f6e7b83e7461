/*
 * Opens a menu of action codes for one player and passes the chosen code on with his name. Both
 * ways of opening meet in the SnsMenuInfo overload, which drops unknown codes before the window is
 * made, so info_.action and the entries drawn in onOpen match one to one. The entries carry
 * 1-based indices, which onAction turns back into codes. OpenScreen holds the open menu, for
 * instance and snsDialog_close.
 */
#include "app/views/social/sns/Dlg_SNS_Action.h"

#include "app/views/social/sns/SnsActions.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace {

constexpr float kMarginY = 5;
constexpr float kMarginX = 10;

}  // namespace

void Dlg_SNS_Action::snsDialog_open(const Json& with) {
    SnsMenuInfo info;
    for (const Json& code : with["actions"]) info.action.push_back(code.asText());
    // Both coordinates are needed for a box; with one missing, sender stays empty and onOpen
    // centres the menu.
    if (with.has("x") && with.has("y")) {
        const auto length = [&with](std::string_view key) { return static_cast<float>(with[key].asReal()); };
        info.sender = Rect{{length("x"), length("y")}, {length("width"), length("height")}};
    }
    info.senderID = with["name"].asText();
    snsDialog_open(std::move(info));
}

void Dlg_SNS_Action::snsDialog_open(SnsMenuInfo info) {
    std::erase_if(info.action, [](const std::string& code) { return snsActionName(code).empty(); });
    UIRootView::addQuickHelperDialog(make<Dlg_SNS_Action>(std::move(info)));
}

void Dlg_SNS_Action::snsDialog_close() {
    if (Dlg_SNS_Action* menu = instance()) menu->close();
}

Dlg_SNS_Action* Dlg_SNS_Action::instance() {
    return OpenScreen<Dlg_SNS_Action>::find();
}

// Returns the menu's lower left corner. On a screen 1000 by 640, a name at x 900 and 60 wide has
// its right edge at 960; a menu 120 wide would reach 1080, so it goes left, to 780. A centre at y
// 600 with a menu 200 high would reach 700, so the centre drops to 540 and the corner to 440.
Vec2 Dlg_SNS_Action::placeBeside(const Rect& sender, Size menu, Size screen) {
    const float right = sender.origin.x + sender.size.width;
    const float x = right + menu.width < screen.width ? right : sender.origin.x - menu.width;
    float centre = sender.origin.y + sender.size.height / 2;
    if (centre + menu.height / 2 > screen.height) {
        centre = screen.height - menu.height / 2;
    } else if (centre - menu.height / 2 < 0) {
        centre = menu.height / 2;
    }
    return {x, centre - menu.height / 2};
}

void Dlg_SNS_Action::onOpen() {
    OpenScreen<Dlg_SNS_Action>::opened(*this);
    // Loaded ahead of the page because its size decides the menu's; it then serves as the first
    // entry.
    const Ref<Node> sample = loadLayout("sns/actionEntry");
    const Size entry = sample->getContentSize();
    const auto count = static_cast<float>(info_.action.size());
    const Size menu{entry.width + 2 * kMarginX, 2 * kMarginY + count * entry.height};
    const Size screen = Director::getInstance().getVisibleSize();
    const Vec2 corner = info_.sender
                            ? placeBeside(*info_.sender, menu, screen)
                            : Vec2{(screen.width - menu.width) / 2, (screen.height - menu.height) / 2};

    Node& page = addLayout("sns/actionMenu");
    // A touch anywhere but on an entry closes the menu once it ends.
    page.find("panel_touch").onTouch(guarded([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) close();
    }));
    Node& frame = page.find("panel_menu");
    frame.setContentSize(menu);
    frame.setPosition(frame.getParent()->convertToNodeSpace(corner));
    // A click on the margins around the entries closes the menu as well.
    frame.onClick(guarded(&View::close));
    for (size_t i = 0; i < info_.action.size(); ++i) {
        const Ref<Node> button = i == 0 ? sample : loadLayout("sns/actionEntry");
        auto& entryButton = dynamic_cast<Button&>(*button);
        entryButton.setTitleText(snsActionName(info_.action[i]));
        entryButton.setTag(static_cast<int64_t>(i + 1));
        // Entries run downwards from the top margin: with a menu 130 high and entries of 40, the
        // centres lie at 105, 65 and 25.
        entryButton.setPosition({menu.width / 2, menu.height - kMarginY - entry.height / 2 -
                                                     static_cast<float>(i) * entry.height});
        entryButton.onClick(Sound::Click,
                            guarded([this, index = static_cast<int>(i + 1)] { onAction(index); }));
        frame.addChild(button);
    }
}

void Dlg_SNS_Action::onClose() {
    OpenScreen<Dlg_SNS_Action>::closed(*this);
}

void Dlg_SNS_Action::onAction(int index) {
    if (index >= 1 && index <= static_cast<int>(info_.action.size())) {
        // Posted before close, while the window and its info_ are certainly still there.
        sns_msg_post(info_.action[static_cast<size_t>(index - 1)], Json(info_.senderID));
    }
    close();
}
