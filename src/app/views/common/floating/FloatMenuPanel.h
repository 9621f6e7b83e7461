#pragma once

#include <vector>

#include "app/views/common/floating/FloatingStrip.h"

/// Shows the sub-buttons of a HUD button, its hidden child "buttonGroups", in a row beside it. They keep
/// their own handlers, and go back to the button when the menu goes.
class FloatMenuPanel : public FloatingStrip {
public:
    /// Opens below the button, or above it. Null without the HUD, or when the button has no group.
    static Ref<FloatMenuPanel> showFloatMenuPanel(Node& button, bool isToTop = false);

    FloatMenuPanel(Node& button, Node& group, bool isToTop);

    /// The sub-button of that name, or null.
    Node* findChildByName(std::string_view name) const;

protected:
    void onEnter() override;
    void onExit() override {
        giveGroupBack();
        FloatingStrip::onExit();
    }
    void onClick_didOpen() override;
    void onClick_willClose() override;
    void dismiss() override;

private:
    void lineUpButtons();
    void addCatcher(const Node& button);
    void giveGroupBack();

    Weak<Node> targetBtn_;
    Ref<Node> group_;
    bool isToTop_;
    /// One over each sub-button, so that a press also closes the menu.
    std::vector<Ref<Node>> catchers_;
};
