#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/stage/Window.h"
#include "engine/Geometry.h"

struct SnsMenuInfo {
    /// Codes of the action table, top to bottom.
    std::vector<std::string> action;
    /// The tapped name's box on the screen, beside which the menu opens; without one it is centred.
    std::optional<Rect> sender;
    /// What the chosen action is given: the player's role name.
    std::string senderID;
};

/// The pop-up list of actions on another player, beside the name it was opened from. It dims nothing, so
/// the HUD stays as it is around it; any touch outside its entries only closes it.
///
///     Features::getInstance().run("snsDialog_open", Json::object({{"name", name},
///         {"actions", Json::array({"gc", "sl"})}, {"x", box.origin.x}, {"y", box.origin.y},
///         {"width", box.size.width}, {"height", box.size.height}}));
class Dlg_SNS_Action : public Window {
public:
    /// Reads {name, actions, x, y, width, height}.
    static void snsDialog_open(const Json& with);
    /// Codes that the action table lacks are left out.
    static void snsDialog_open(SnsMenuInfo info);
    /// Removes the menu that entered last, if it is still there.
    static void snsDialog_close();
    static Dlg_SNS_Action* instance();

    /// Where a menu of `menu`'s size stands beside `sender`, on a screen of `screen`'s size: right of the
    /// name, or left where the right has no room; centred on it vertically, and kept on the screen.
    static Vec2 placeBeside(const Rect& sender, Size menu, Size screen);

    explicit Dlg_SNS_Action(SnsMenuInfo info)
        : Window({.underGuide = UnderGuide::Stay, .backdrop = Backdrop::None}), info_(std::move(info)) {}

    /// Runs the action of the entry at that 1-based index, if there is one, and closes the menu.
    void onAction(int index);

protected:
    void onOpen() override;
    void onClose() override;

private:
    SnsMenuInfo info_;
};
